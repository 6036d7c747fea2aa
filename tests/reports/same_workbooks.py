#!/usr/bin/python3
"""Checks that workbooks written under different locales are the same.

    same_workbooks.py DIR1 DIR2 [DIR...]

Every .xlsx file of DIR1 must exist in each other folder with the same parts, and every part
the same bytes. The creation time in docProps/core.xml is the one thing allowed to differ.

Exit status: 0 when all are the same, 1 when one differs (each difference printed), 2 for a
folder or file that cannot be read.
"""

import re
import sys
import zipfile
from pathlib import Path

CREATED = re.compile(rb"<dcterms:(created|modified)[^>]*>[^<]*</dcterms:\1>")


def parts(path):
    with zipfile.ZipFile(path) as z:
        result = {name: z.read(name) for name in z.namelist()}
    if "docProps/core.xml" in result:
        result["docProps/core.xml"] = CREATED.sub(b"", result["docProps/core.xml"])
    return result


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    first, others = Path(argv[1]), [Path(a) for a in argv[2:]]
    names = sorted(p.name for p in first.glob("*.xlsx"))
    if not names:
        print(f"no workbooks in {first}", file=sys.stderr)
        return 2
    failures = []
    try:
        for name in names:
            reference = parts(first / name)
            for other in others:
                if not (other / name).exists():
                    failures.append(f"{other / name}: missing")
                    continue
                compared = parts(other / name)
                if sorted(compared) != sorted(reference):
                    failures.append(f"{other / name}: parts {sorted(compared)}, expected {sorted(reference)}")
                    continue
                for part, data in reference.items():
                    if compared[part] != data:
                        failures.append(f"{other / name}: {part} differs from {first / name}")
    except (OSError, zipfile.BadZipFile) as e:
        print(e, file=sys.stderr)
        return 2
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
