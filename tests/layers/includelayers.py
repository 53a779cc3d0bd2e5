#!/usr/bin/python3
"""Fails when a file includes from a layer above its own.

From the ground up: the core (no Qt), itself numbers, then i18n, then net and
catv side by side, then the analyses; the page kit, the pages, the program;
beside the window and on the core alone, the command line. Tests,
benchmarks and tools stand on top; those of the core stay without Qt, since
they build without it. Prints each offending line as file:line: text, and
why.

usage: includelayers.py [SOURCE_ROOT]
"""

import os
import re
import sys

CORE = {"numbers", "i18n", "net", "catv", "analysis", "core"}
# Layer: the folders it holds, the layers it may include from (its own
# always), and whether it may use Qt. A folder matches by its longest prefix.
LAYERS = {
    "numbers": (("core/numbers",), set(), False),
    "i18n": (("core/i18n",), {"numbers"}, False),
    "net": (("core/net",), {"numbers", "i18n"}, False),
    "catv": (("core/catv",), {"numbers", "i18n"}, False),
    "analysis": (("core/analysis",), {"numbers", "i18n", "net", "catv"}, False),
    # Files of the core outside its folders stand on all of them.
    "core": (("core",), CORE, False),
    "kit": (("gui/kit",), CORE, True),
    "pages": (("gui/pages",), CORE | {"kit"}, True),
    "app": (("gui/app",), CORE | {"kit", "pages"}, True),
    "cli": (("cli",), CORE, False),
    "coretests": (("tests/core", "tests/reference", "bench/core"), CORE | {"tests", "bench"}, False),
    "tests": (("tests", "bench", "tools"), set(), True),
}
TOP = "tests"  # may include from every layer

SOURCE_SUFFIXES = (".cpp", ".h")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
# A Qt header: <QWidget>, <QtCore/qglobal.h>, <qglobal.h>.
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9]*|Qt[A-Za-z]+/.*|q[a-z0-9_]*\.h)$")


def layer_of(path):
    """The layer a root-relative path belongs to, or None outside them all."""
    best, best_length = None, -1
    for name, (folders, _, _) in LAYERS.items():
        for folder in folders:
            if (path == folder or path.startswith(folder + "/")) and len(folder) > best_length:
                best, best_length = name, len(folder)
    return best


def included_layer(root, including, kind, target):
    """The layer an include reaches, "qt" for Qt, or None for anything else."""
    if kind == "<":
        return "qt" if QT_HEADER.match(target) else None
    # Generated from a design: the main window's belongs to the program.
    base = os.path.basename(target)
    if base.startswith("ui_") and base.endswith(".h"):
        return "app" if base == "ui_kvmain.h" else "pages"
    beside = os.path.normpath(os.path.join(os.path.dirname(including), target))
    if os.path.exists(os.path.join(root, beside)):
        return layer_of(beside)
    return layer_of(os.path.normpath(target))


def offences(root, path):
    layer = layer_of(path)
    if layer is None:
        return
    _, may_include, qt_allowed = LAYERS[layer]
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            reached = included_layer(root, path, match.group(1), match.group(2))
            if reached is None or reached == layer or layer == TOP:
                continue
            if reached == "qt":
                if qt_allowed:
                    continue
                why = f"{layer} builds without Qt"
            elif reached in may_include:
                continue
            else:
                why = f"{layer} may not include from {reached}"
            yield f"{path}:{number}: {line.strip()}  ({why})"


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
    found = []
    for folder in sorted({folder.split("/")[0] for folders, _, _ in LAYERS.values() for folder in folders}):
        for directory, subdirectories, files in os.walk(os.path.join(root, folder)):
            subdirectories.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    found.extend(offences(root, os.path.relpath(os.path.join(directory, name), root)))
    for offence in found:
        print(offence)
    if found:
        print(f"{len(found)} include(s) from a layer above their own", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
