#!/usr/bin/python3
"""Checks that workbooks written in different languages hold the same numbers.

    same_numbers.py DIR1 DIR2 [DIR...]

Every .xlsx file of DIR1 must exist in each other folder with the same sheets, a cell in the same
places, and every cell that holds a number the same number; the cells that hold text are the
language's own and may differ.

Exit status: 0 when all are the same, 1 when one differs (each difference printed), 2 for a
folder or file that cannot be read.
"""

import re
import sys
import zipfile
from pathlib import Path

SHEET = re.compile(r"xl/worksheets/[^/]+\.xml$")
CELL = re.compile(rb"<c\b([^>]*?)(?:/>|>(.*?)</c>)", re.S)
REF = re.compile(rb'\br="([A-Z]+[0-9]+)"')
TYPE = re.compile(rb'\bt="([^"]*)"')
VALUE = re.compile(rb"<v>([^<]*)</v>")


def cells(path):
    """{sheet: {ref: number or None for text}} of a workbook."""
    result = {}
    with zipfile.ZipFile(path) as z:
        for name in z.namelist():
            if not SHEET.match(name):
                continue
            sheet = {}
            for attributes, body in CELL.findall(z.read(name)):
                ref = REF.search(attributes)
                if not ref:
                    continue
                kind = TYPE.search(attributes)
                value = VALUE.search(body or b"")
                numeric = (not kind or kind.group(1) == b"n") and value
                sheet[ref.group(1).decode()] = value.group(1).decode() if numeric else None
            result[name] = sheet
    return result


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    first, others = Path(argv[1]), [Path(a) for a in argv[2:]]
    try:
        books = sorted(first.glob("*.xlsx"))
        if not books:
            print(f"{first}: no workbook", file=sys.stderr)
            return 2
        differences = 0
        for book in books:
            want = cells(book)
            for other in others:
                got = cells(other / book.name)
                if set(got) != set(want):
                    print(f"{other / book.name}: sheets {sorted(got)}, not {sorted(want)}")
                    differences += 1
                    continue
                for sheet, expected in want.items():
                    for ref in sorted(set(expected) | set(got[sheet])):
                        a, b = expected.get(ref, "missing"), got[sheet].get(ref, "missing")
                        if a != b:
                            print(f"{other / book.name} {sheet} {ref}: {b!r}, not {a!r}")
                            differences += 1
    except (OSError, zipfile.BadZipFile) as e:
        print(e, file=sys.stderr)
        return 2
    if differences:
        return 1
    print(f"Same numbers in {len(books)} workbook(s) of {len(argv) - 1} folders.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
