#!/usr/bin/python3
"""The Step 2 workbook with two 32 762-term schedules written with openpyxl, for comparison with
quotamira_bench_reports: the same merged titles, header styles, alignments, widths and cells
(numbers with the same number formats). Prints the seconds per workbook (wall clock and CPU,
the latter comparable on a busy machine) and the peak memory.

    bench_reports_openpyxl.py [TERMS] [REPEATS]
"""

import os
import resource
import sys
import tempfile
import time

import openpyxl
from openpyxl.styles import Alignment, Font, PatternFill

HEADERS = ["TERMINI", "QUOTA", "CAP. AMORTITZAT", "INTERESSOS", "CAP. PENDT."]


def round_half_up(v, d):
    s = 10 ** d
    return (int(abs(v) * s + 0.5) / s) * (1 if v >= 0 else -1)


def schedule(P, rate, n):
    """Rows of (term, instalment, repaid, interest, outstanding) as numbers and their decimals."""
    i = round_half_up(rate / 12 / 100, 6)
    f = (1 + i) ** n
    q = round_half_up(f * i / (f - 1) * P, 2)
    rows = []
    out = P
    for t in range(1, n + 1):
        interest = round_half_up(out * i, 2)
        repaid = q - interest
        out = round_half_up(out - repaid, 2)
        rows.append((t, q, round(repaid, 2), interest, out))
    return rows


def fmt(v):
    """The number format that shows v as the screen writes it (no trailing zeros)."""
    if isinstance(v, int) or v == int(v):
        return "0"
    text = repr(round(v, 2))
    return "0." + "0" * len(text.split(".")[1])


def write(path, left, right):
    wb = openpyxl.Workbook()
    ws = wb.active
    header_fill = PatternFill("solid", fgColor="C00000")
    header_font = Font(color="FFFFFF", bold=True, size=8)
    for first, title, rows in ((1, "DETALLS RENOVAR HIPOTECA", left), (7, "DETALLS DEMANANDAR NOVA HIPOTECA", right)):
        ws.merge_cells(start_row=1, start_column=first, end_row=1, end_column=first + 4)
        title_cell = ws.cell(1, first, title)
        title_cell.font = Font(bold=True)
        title_cell.alignment = Alignment(horizontal="center" if first == 1 else "right")
        for k, h in enumerate(HEADERS):
            c = ws.cell(2, first + k, h)
            c.fill = header_fill
            c.font = header_font
            c.alignment = Alignment(horizontal="center")
        letter = openpyxl.utils.get_column_letter
        ws.column_dimensions[letter(first)].width = 10
        for k in range(1, 5):
            ws.column_dimensions[letter(first + k)].width = 15
        right_align = Alignment(horizontal="right")
        for r, row in enumerate(rows, start=5):
            for k, v in enumerate(row):
                c = ws.cell(r, first + k, v)
                c.number_format = fmt(v)
                c.alignment = right_align
    ws.column_dimensions["F"].width = 2
    wb.save(path)


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 32762
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    left = schedule(150000, 4.5, n)
    right = schedule(98765.43, 3.15, n)
    rest = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    times = []
    cpu = []
    with tempfile.TemporaryDirectory() as d:
        for k in range(repeats):
            path = os.path.join(d, f"{k}.xlsx")
            start, start_cpu = time.perf_counter(), time.process_time()
            write(path, left, right)
            times.append(time.perf_counter() - start)
            cpu.append(time.process_time() - start_cpu)
            size = os.path.getsize(path)
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    print(f"openpyxl {openpyxl.__version__}: {n} terms x 2, {size / 1024:.0f} KiB")
    print(f"seconds per workbook: best {min(times):.3f}, mean {sum(times) / len(times):.3f} ({repeats} runs)")
    print(f"CPU seconds per workbook: best {min(cpu):.3f}, mean {sum(cpu) / len(cpu):.3f}")
    print(f"peak memory: {peak / 1024:.1f} MiB ({(peak - rest) / 1024:.1f} MiB above the data at rest)")


if __name__ == "__main__":
    main()
