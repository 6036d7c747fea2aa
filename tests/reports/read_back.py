#!/usr/bin/python3
"""Reads a workbook written by Quotamira back with openpyxl and checks its layout.

    read_back.py KIND FILE.xlsx [--terms N | --left N --right M] [--expect CELLS.json]

KIND is pas1 (Step 1), pas2 or pas4 (Steps 2 and 4: two schedules, --left N --right M terms),
pas3 (Step 3: one schedule, --terms N), comparativa (the comparison table), estalvis (the savings
window's tables) or estres (the rate stress window's choices and table). The fixed part of each sheet is checked always:
merged titles, headers and their style, alignments (the later of a row's and a column's
setting), column widths, the rows and columns that stay empty, and that nothing lies beyond the
sheet's columns or below the schedules. --expect names a JSON file {"cells": {"B3": "2,5", ...}}
with the text each cell must show as the screen showed it ("" for an empty cell); figures must
be numbers whose format shows them with the same decimals and grouping in a Catalan locale.

Exit status: 0 when every check held, 1 when one failed (each failure printed), 2 for bad
arguments or a file that cannot be read.
"""

import argparse
import json
import re
import sys

import openpyxl
from openpyxl.utils import get_column_letter

DARK_RED = "FFC00000"
WHITE = "FFFFFFFF"
SCHEDULE_HEADERS = ["TERMINI", "QUOTA", "CAP. AMORTITZAT", "INTERESSOS", "CAP. PENDT."]
STEP1_HEADERS = ["% TIPUS", "CAP. INICIAL", "TERMINIS", "INTERESSOS ACTUAL", "CAP. AMORTITZAT.",
                 "QUOTA ACTUAL", "CAP. PENDENT"]
STEP1_CAPTIONS = ["Hipoteca", "Préstec  Personal 1", "Préstec  Personal 2", "Préstec Personal 3",
                  "Finançament cotxe", "Targeta 1", "Targeta 2", "Altres 1", "Altres 2"]
TITLES = {
    "pas2": ("DETALLS RENOVAR HIPOTECA", "DETALLS DEMANANDAR NOVA HIPOTECA"),
    "pas4": ("RENOVANT HIPOTECA ACTUAL", "DEMANANT NOVA HIPOTECA"),
}
NUMBER_FORMAT = re.compile(r"(#,##)?0(?:\.(0+))?")
# A leading zero (0240) is not a figure: no number format would show it back.
FIGURE = re.compile(r"-?(0|[1-9]\d*)(,\d+)?|-?[1-9]\d{0,2}(\.\d{3})+(,\d+)?")


class Checker:
    def __init__(self, ws):
        self.ws = ws
        self.failures = []

    def fail(self, text):
        self.failures.append(text)

    def cell(self, ref):
        return self.ws[ref]

    def shown(self, ref):
        """The text a cell shows in a Catalan locale."""
        c = self.cell(ref)
        v = c.value
        if v is None:
            return ""
        if isinstance(v, str):
            return v
        fmt = c.number_format
        m = NUMBER_FORMAT.fullmatch(fmt)
        if fmt == "General":
            text = repr(v) if isinstance(v, float) else str(v)
            return text.replace(".", ",")
        if not m:
            self.fail(f"{ref}: unexpected number format {fmt!r}")
            return str(v)
        decimals = len(m.group(2) or "")
        text = f"{v:,.{decimals}f}" if m.group(1) else f"{v:.{decimals}f}"
        return text.translate(str.maketrans({",": ".", ".": ","}))

    def value(self, ref, expected):
        got = self.cell(ref).value
        if got != expected:
            self.fail(f"{ref}: expected value {expected!r}, got {got!r}")

    def empty(self, ref):
        got = self.cell(ref).value
        if got is not None:
            self.fail(f"{ref}: expected empty, got {got!r}")

    def align(self, ref, expected):
        got = self.cell(ref).alignment.horizontal
        if got != expected:
            self.fail(f"{ref}: expected alignment {expected}, got {got}")

    def bold(self, ref, expected=True):
        got = bool(self.cell(ref).font.b)
        if got != expected:
            self.fail(f"{ref}: expected bold {expected}, got {got}")

    def header_style(self, ref):
        c = self.cell(ref)
        font_colour = c.font.color.rgb if c.font.color is not None else None
        got = (c.fill.fill_type, c.fill.fgColor.rgb, font_colour, bool(c.font.b), c.font.sz)
        want = ("solid", DARK_RED, WHITE, True, 8)
        if got != want:
            self.fail(f"{ref}: expected header style {want}, got {got}")

    def plain_style(self, ref):
        c = self.cell(ref)
        if c.fill.fill_type is not None or c.font.b or (c.font.sz not in (None, 11)):
            self.fail(f"{ref}: expected no style, got fill {c.fill.fill_type}, bold {c.font.b}, size {c.font.sz}")

    def width(self, column, expected):
        dim = self.ws.column_dimensions[get_column_letter(column)]
        got = dim.width if dim.customWidth or dim.width else None
        # Writers add the cell padding to the width in characters.
        if got is None or not expected <= got < expected + 1:
            self.fail(f"column {get_column_letter(column)}: expected width {expected}, got {got}")

    def merged(self, expected):
        got = sorted(str(r) for r in self.ws.merged_cells.ranges)
        if got != sorted(expected):
            self.fail(f"expected merged cells {sorted(expected)}, got {got}")

    def nothing_beyond(self, last_column):
        for row in self.ws.iter_rows(min_col=last_column + 1):
            for c in row:
                if c.value is not None:
                    self.fail(f"{c.coordinate}: expected nothing right of column "
                              f"{get_column_letter(last_column)}, got {c.value!r}")
                    return

    def empty_rows(self, rows, last_column):
        for r in rows:
            for col in range(1, last_column + 1):
                self.empty(f"{get_column_letter(col)}{r}")

    def schedule_block(self, first_column, terms):
        """Terms 1..terms in rows 5.., right-aligned, term numbers in place, nothing below."""
        for r in range(5, self.ws.max_row + 1):
            for k in range(5):
                ref = f"{get_column_letter(first_column + k)}{r}"
                c = self.cell(ref)
                if r > terms + 4:
                    self.empty(ref)
                elif c.value is not None:
                    self.align(ref, "right")
                    self.plain_style(ref)
            first = self.cell(f"{get_column_letter(first_column)}{r}").value
            if r <= terms + 4 and first is not None and first != r - 4:
                self.fail(f"{get_column_letter(first_column)}{r}: expected term {r - 4}, got {first!r}")

    def expectations(self, cells):
        for ref, text in sorted(cells.items()):
            got = self.shown(ref)
            if got != text:
                self.fail(f"{ref}: expected to show {text!r}, shows {got!r}")
                continue
            value = self.cell(ref).value
            if FIGURE.fullmatch(text) and not (text.startswith("-0") and value == 0):
                if not isinstance(value, (int, float)):
                    self.fail(f"{ref}: the figure {text!r} is stored as {type(value).__name__}, not a number")
            elif text and not isinstance(value, str):
                self.fail(f"{ref}: the text {text!r} is stored as {type(value).__name__}")


def check_step1(ch):
    ch.merged(["A1:H1"])
    ch.value("A1", "DETALLS SITUACIÓ ACTUAL")
    ch.bold("A1")
    ch.align("A1", "left")  # column A's setting came after row 1's
    ch.empty("A2")
    for k, text in enumerate(STEP1_HEADERS):
        ref = f"{get_column_letter(2 + k)}2"
        ch.value(ref, text)
        ch.header_style(ref)
        ch.align(ref, "center")
    for k, caption in enumerate(STEP1_CAPTIONS + ["Total"]):
        ref = f"A{3 + k if k < 9 else 14}"
        ch.value(ref, caption)
        ch.header_style(ref)
        ch.align(ref, "left")
    for r in list(range(3, 12)) + [14]:
        for col in range(2, 9):
            ref = f"{get_column_letter(col)}{r}"
            if ch.cell(ref).value is not None:
                ch.align(ref, "right")
                ch.plain_style(ref)
    ch.empty_rows([12, 13], 8)
    ch.empty("B14")
    ch.empty("D14")
    for r in range(15, ch.ws.max_row + 1):
        ch.empty_rows([r], 8)
    for col, w in zip(range(1, 9), [20, 10, 20, 20, 20, 20, 20, 20]):
        ch.width(col, w)
    ch.nothing_beyond(8)


def check_titles_and_headers(ch, blocks):
    for first, title, align in blocks:
        ref = f"{get_column_letter(first)}1"
        ch.value(ref, title)
        ch.bold(ref)
        ch.align(ref, align)
        for k, text in enumerate(SCHEDULE_HEADERS):
            ref = f"{get_column_letter(first + k)}2"
            ch.value(ref, text)
            ch.header_style(ref)
            ch.align(ref, "center")
        ch.width(first, 10)
        for k in range(1, 5):
            ch.width(first + k, 15)


def check_step2or4(ch, kind, left, right):
    left_title, right_title = TITLES[kind]
    ch.merged(["A1:E1", "G1:K1"])
    # The left title is centred (row 1 again after columns A-E), the right one right-aligned.
    check_titles_and_headers(ch, [(1, left_title, "center"), (7, right_title, "right")])
    ch.empty_rows([3, 4], 11)
    for r in range(1, ch.ws.max_row + 1):
        ch.empty(f"F{r}")
    ch.width(6, 2)
    ch.schedule_block(1, left)
    ch.schedule_block(7, right)
    ch.nothing_beyond(11)


def check_step3(ch, terms):
    ch.merged(["A1:E1"])
    check_titles_and_headers(ch, [(1, "DEMANAR NOU PRÉSTEC", "right")])
    ch.empty_rows([3, 4], 5)
    ch.schedule_block(1, terms)
    ch.nothing_beyond(5)


COMPARISON_HEADERS = ["Opció", "Quota mensual", "Diferència mensual", "Total a pagar", "Diferència total",
                      "Mesos fins a acabar", "Despeses", "Import addicional", "Cost anual efectiu (%)",
                      "% sobre ingressos (%)", "Recupera el cost al mes"]


def check_comparison(ch):
    """The caption merged over the table, the headings in row 3, six options, nothing beyond K."""
    ch.merged(["A1:K1"])
    ch.value("A1", "Comparativa: quant pagaré en total amb cada opció?")
    ch.bold("A1")
    ch.empty_rows([2], 11)
    for k, text in enumerate(COMPARISON_HEADERS):
        ref = f"{get_column_letter(k + 1)}3"
        ch.value(ref, text)
        ch.header_style(ref)
    ch.width(1, 40)
    for col in range(2, 12):
        ch.width(col, 16)
    ch.nothing_beyond(11)


def check_savings(ch):
    """The caption merged over the repayment table, whose headings are in row 8; nothing beyond H."""
    ch.merged(["A1:H1"])
    ch.value("A1", "Tinc diners per avançar: quin deute pago abans, i com?")
    ch.bold("A1")
    ch.empty_rows([2, 7], 8)
    for k, text in enumerate(["Manera", "Quota mensual", "Mesos que queden", "Total a pagar", "Interessos",
                              "Estalvi d'interessos", "Comissió", "Estalvi net"]):
        ref = f"{get_column_letter(k + 1)}8"
        ch.value(ref, text)
        ch.header_style(ref)
    ch.width(1, 40)
    for col in range(2, 9):
        ch.width(col, 16)
    ch.nothing_beyond(8)


STRESS_HEADERS = ["Opció", "Quota ara", "% ara (%)", "Quota +1 punt", "% +1 (%)", "Quota +2 punts", "% +2 (%)",
                  "Quota +3 punts", "% +3 (%)", "Total a pagar +2 punts", "Cost de la pujada +2"]


def check_stress(ch):
    """The caption merged over the table, the choices in rows 3 to 9, the headings in row 11."""
    ch.merged(["A1:K1"])
    ch.value("A1", "I si pugen els tipus? La quota de cada opció amb l'Euríbor més alt")
    ch.bold("A1")
    ch.empty_rows([2, 10], 11)
    ch.value("A3", "Préstecs actuals amb tipus variable (pantalla 1):")
    ch.value("A4", "Tipus d'interès de cada préstec nou:")
    ch.value("C4", "Anys a tipus fix")
    for k, text in enumerate(STRESS_HEADERS):
        ref = f"{get_column_letter(k + 1)}11"
        ch.value(ref, text)
        ch.header_style(ref)
    ch.width(1, 40)
    for col in range(2, 12):
        ch.width(col, 16)
    ch.nothing_beyond(11)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("kind", choices=["pas1", "pas2", "pas3", "pas4", "comparativa", "estalvis", "estres"])
    parser.add_argument("file")
    parser.add_argument("--terms", type=int, default=0)
    parser.add_argument("--left", type=int, default=0)
    parser.add_argument("--right", type=int, default=0)
    parser.add_argument("--expect")
    args = parser.parse_args()
    try:
        wb = openpyxl.load_workbook(args.file)
        cells = {}
        if args.expect:
            with open(args.expect, encoding="utf-8") as f:
                cells = json.load(f)["cells"]
    except (OSError, ValueError, KeyError) as e:
        print(f"{args.file}: cannot read: {e}", file=sys.stderr)
        return 2

    ch = Checker(wb.worksheets[0])
    if len(wb.worksheets) != 1:
        ch.fail(f"expected one worksheet, got {len(wb.worksheets)}")
    if args.kind == "pas1":
        check_step1(ch)
    elif args.kind == "pas3":
        check_step3(ch, args.terms)
    elif args.kind == "comparativa":
        check_comparison(ch)
    elif args.kind == "estalvis":
        check_savings(ch)
    elif args.kind == "estres":
        check_stress(ch)
    else:
        check_step2or4(ch, args.kind, args.left, args.right)
    ch.expectations(cells)

    for f in ch.failures:
        print(f"{args.file}: {f}")
    return 1 if ch.failures else 0


if __name__ == "__main__":
    sys.exit(main())
