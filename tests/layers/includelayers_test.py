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
    ("core/numbers/a.cpp", '#include "core/numbers/b.h"', False),
    ("core/numbers/a.cpp", '#include "core/i18n/m.h"', True),
    ("core/numbers/a.cpp", '#include "core/catv/c.h"', True),
    ("core/i18n/a.cpp", '#include "core/numbers/b.h"', False),
    ("core/i18n/a.cpp", '#include "core/net/n.h"', True),
    ("core/net/a.cpp", '#include "core/i18n/m.h"', False),
    ("core/net/a.cpp", '#include "core/catv/c.h"', True),
    ("core/net/a.cpp", '#include "core/analysis/r.h"', True),
    ("core/net/a.cpp", '#include "gui/app/m.h"', True),
    ("core/catv/a.cpp", '#include "core/numbers/b.h"', False),
    ("core/catv/a.cpp", '#include "core/net/n.h"', True),
    ("core/catv/a.cpp", "  #  include <QLocale>", True),
    ("core/catv/a.cpp", '#include "gui/pages/s.h"', True),
    ("core/analysis/a.cpp", '#include "core/net/n.h"', False),
    ("core/analysis/a.cpp", '#include "core/catv/c.h"', False),
    ("core/analysis/a.cpp", "#include <vector>", False),
    ("core/analysis/a.cpp", "#include <QString>", True),
    ("core/analysis/a.cpp", "#include <QtCore/qglobal.h>", True),
    ("core/analysis/a.cpp", '#include "gui/kit/p.h"', True),
    ("core/analysis/a.cpp", '#include "cli/c.h"', True),
    ("gui/kit/a.cpp", "#include <QWidget>", False),
    ("gui/kit/a.cpp", '#include "core/numbers/b.h"', False),
    ("gui/kit/a.cpp", '#include "gui/pages/q.h"', True),
    ("gui/kit/a.cpp", '#include "gui/app/m.h"', True),
    ("gui/kit/a.cpp", '#include "ui_kvipv4analyzer.h"', True),
    ("gui/pages/a.cpp", '#include "gui/kit/p.h"', False),
    ("gui/pages/a.cpp", '#include "ui_kvipv4analyzer.h"', False),
    ("gui/pages/a.cpp", '#include "gui/app/m.h"', True),
    ("gui/pages/a.cpp", '#include "ui_kvmain.h"', True),
    ("gui/pages/a.cpp", '#include "cli/c.h"', True),
    ("gui/app/a.cpp", '#include "gui/pages/q.h"', False),
    ("gui/app/a.cpp", '#include "ui_kvmain.h"', False),
    ("gui/app/a.cpp", '#include "cli/c.h"', True),
    ("cli/a.cpp", '#include "core/analysis/r.h"', False),
    ("cli/commands/a.cpp", '#include "cli/output/w.h"', False),
    ("cli/a.cpp", "#include <QCoreApplication>", True),
    ("cli/a.cpp", '#include "gui/kit/p.h"', True),
    ("tests/core/a.cpp", '#include "tests/reference/r.h"', False),
    ("tests/core/a.cpp", "#include <QString>", True),
    ("tests/core/a.cpp", '#include "gui/kit/p.h"', True),
    ("tests/gui/a.cpp", '#include "gui/app/m.h"', False),
    ("tests/gui/a.cpp", '#include "b.h"', False),
    # Beside the including file: "s.h" in core/catv/ is core/catv/s.h.
    ("core/catv/b.cpp", '#include "s.h"', False),
    ("gui/kit/b.cpp", '#include "../pages/q.h"', True),
    ("core/net/b.cpp", '// #include "gui/app/m.h" is no include', False),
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
        for header in ("core/catv/s.h", "gui/pages/q.h"):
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
