#!/usr/bin/python3
"""The include-layer check against a small tree: each case is one include in
one file, and whether the check must name it."""

import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "includelayers.py")

# (file, include line, offends)
CASES = [
    ("core/a.cpp", '#include "core/b.h"', False),
    ("core/a.cpp", '#include "catv/levels/c.h"', False),
    ("core/a.cpp", "#include <vector>", False),
    ("core/a.cpp", "#include <QString>", True),
    ("core/a.cpp", "#include <QtCore/qglobal.h>", True),
    ("core/a.cpp", '#include "pagekit/p.h"', True),
    ("core/kvstruct/a.cpp", '#include "app/m.h"', True),
    ("catv/levels/a.cpp", '#include "core/b.h"', False),
    ("catv/levels/a.cpp", "  #  include <QLocale>", True),
    ("catv/levels/a.cpp", '#include "catv/s.h"', True),
    ("pagekit/a.cpp", "#include <QWidget>", False),
    ("pagekit/a.cpp", '#include "pages/q.h"', True),
    ("pagekit/a.cpp", '#include "app/m.h"', True),
    ("pagekit/a.cpp", '#include "ui_kvipv4analyzer.h"', True),
    ("pages/a.cpp", '#include "pagekit/p.h"', False),
    ("pages/a.cpp", '#include "ui_kvipv4analyzer.h"', False),
    ("pages/a.cpp", '#include "app/m.h"', True),
    ("pages/a.cpp", '#include "ui_kvmain.h"', True),
    ("pages/a.cpp", '#include "catv/s.h"', True),
    ("catv/a.cpp", '#include "catv/levels/c.h"', False),
    ("catv/a.cpp", '#include "pagekit/p.h"', False),
    ("catv/a.cpp", '#include "pages/q.h"', True),
    ("catv/a.cpp", '#include "ui_kvmain.h"', True),
    ("app/a.cpp", '#include "pages/q.h"', False),
    ("app/a.cpp", '#include "catv/s.h"', False),
    ("cli/a.cpp", '#include "core/b.h"', False),
    ("cli/a.cpp", "#include <QCoreApplication>", True),
    ("cli/a.cpp", '#include "pagekit/p.h"', True),
    ("tests/core/a.cpp", '#include "tests/reference/r.h"', False),
    ("tests/core/a.cpp", "#include <QString>", True),
    ("tests/gui/a.cpp", '#include "app/m.h"', False),
    ("tests/gui/a.cpp", '#include "b.h"', False),
    # Beside the including file: "s.h" in catv/levels/ is catv/levels/s.h.
    ("catv/levels/b.cpp", '#include "s.h"', False),
    ("catv/b.cpp", '#include "../pages/q.h"', True),
    ("core/a.cpp", '// #include "app/m.h" is no include', False),
]


def main():
    with tempfile.TemporaryDirectory() as root:
        lines = {}
        for path, include, _ in CASES:
            lines.setdefault(path, []).append(include)
        for path, includes in lines.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as source:
                source.write("\n".join(includes) + "\n")
        # The headers that relative includes find.
        for header in ("catv/levels/s.h", "pages/q.h"):
            open(os.path.join(root, header), "w").close()

        result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        named = {line.split("  (")[0] for line in result.stdout.splitlines()}
        expected = {
            f"{path}:{lines[path].index(include) + 1}: {include.strip()}"
            for path, include, offends in CASES
            if offends
        }

    failures = [f"not named: {line}" for line in sorted(expected - named)]
    failures += [f"named wrongly: {line}" for line in sorted(named - expected)]
    if result.returncode != 1:
        failures.append(f"exit status {result.returncode}, not 1")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
