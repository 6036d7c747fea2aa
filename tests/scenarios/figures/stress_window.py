#!/usr/bin/env python3
"""Expected figures of tests/scenarios/stress.scn, worked out in exact decimals from the
definitions of the rate stress table, not read back from the program.

The household is the comparison scenario's (tests/scenarios/comparison.scn): mortgage 100 000 at 3 %
paying 700, personal loan 10 000 at 7 % paying 300, card 100 at 20 % paying 50, every option
simulated, income 3 000. Rounding as the program defines it: half away from zero to the cent (or
to six decimals for the monthly rate).

Prints the scenario's expect lines for each set of choices; run it and compare with the file.
"""
from decimal import Decimal as D, ROUND_HALF_UP, getcontext

getcontext().prec = 60
CENT = D("0.01")


def r2(x):
    return x.quantize(CENT, rounding=ROUND_HALF_UP)


def monthly_rate(rate):
    """A rate box in percent -> the panels' monthly rate, six decimals."""
    return (r2(rate) / 12 / 100).quantize(D("0.000001"), rounding=ROUND_HALF_UP)


def instalment(P, rate, n):
    """What a panel gives for base amount P, rate box `rate`, n terms."""
    i = monthly_rate(rate)
    f = (1 + i) ** n
    return r2(f * i / (f - 1) * P)


def schedule_outstanding(P, rate, q, n):
    """Outstanding after each term of a panel's schedule: [0] = P."""
    i = monthly_rate(rate)
    owed = [P]
    o = P
    for _ in range(n):
        interest = r2(o * i)
        o = r2(o - (q - interest))
        owed.append(o)
    return owed


def remaining(rate, q, P, limit=32767):
    """The comparison's remaining-payments walk: (total, months) or None when never repaid."""
    if P == 0:
        return D(0), 0
    i = monthly_rate(rate)
    total, owed = D(0), P
    for m in range(1, limit + 1):
        interest = r2(owed * i)
        if m == 1 and interest >= q:
            return None
        if owed + interest <= q:
            return total + owed + interest, m
        total += q
        owed = r2(owed - (q - interest))
    return None


def stress_current(rate, q, P, variable, d):
    """(instalment, total) of a Step 1 row under a rise of d points."""
    own = remaining(rate, q, P)
    if own is None:
        return None
    if not variable or d == 0 or P == 0:
        return q, own[0]
    q2 = instalment(P, rate + d, own[1])
    rest = remaining(rate + d, q2, P)
    return None if rest is None else (q2, rest[0])


def stress_simulated(N, rate, q, n, F, d):
    """(instalment after the fixed months, total) of a panel's loan under a rise of d points."""
    if F >= n or d == 0:
        return q, n * q
    O = schedule_outstanding(N, rate, q, n)[F]
    q2 = instalment(O, rate + d, n - F)
    return q2, F * q + (n - F) * q2


CURRENT = [(D(3), D(700), D(100000)), (D(7), D(300), D(10000)), (D(20), D(50), D(100))]
CURRENT_ROWS = [0, 1, 5]  # the card is Step 1's row 5 (Targeta 1)
PANELS = {  # option: (new amount, rate, terms, instalment as the panel shows it)
    1: (D(100600), D("2.5"), 240, D("533.06")),
    2: (D(101000), D(2), 300, D("428.11")),
    3: (D(11450), D(6), 60, D("221.36")),
    4: (D(110900), D(3), 360, D("467.56")),
    5: (D(116300), D("2.75"), 300, D("536.53")),
}
KEPT = {0: [0, 1, 5], 1: [1, 5], 2: [1, 5], 3: [0], 4: [], 5: []}
INCOME = D(3000)
NAMES = ["Situació actual", "Renovar hipoteca (pantalla 2)", "Hipoteca nova (pantalla 2)",
         "Préstec personal nou (pantalla 3)", "Reagrupar renovant (pantalla 4)",
         "Reagrupar amb hipoteca nova (pantalla 4)"]


def amount(x):
    s = f"{r2(abs(x)):,.2f}".replace(",", " ").replace(".", ",").replace(" ", ".")
    return ("-" if x < 0 else "") + s


def difference(x):
    x = r2(x)
    return ("+" if x > 0 else "") + amount(x)


def band(share):
    return "Situació de risc" if share > 40 else "Precaució" if share >= 30 else "Tranquil·litat"


def table(variable_rows, kinds, years):
    """Rows of (monthly[0..3], share[0..3], total[0..3]) for options 0..5."""
    rows = []
    for k in range(6):
        monthly, totals = [], []
        for d in range(4):
            m, t = D(0), D(0)
            for row in KEPT[k]:
                rate, q, P = CURRENT[CURRENT_ROWS.index(row)]
                qq, tt = stress_current(rate, q, P, row in variable_rows, d)
                m, t = m + qq, t + tt
            if k:
                N, rate, n, q = PANELS[k]
                F = n if kinds[k] == "Fix" else 12 * years[k]
                qq, tt = stress_simulated(N, rate, q, n, F, d)
                m, t = m + qq, t + tt
            monthly.append(m)
            totals.append(t)
        shares = [r2(r2(m) * 100 / INCOME) for m in monthly]
        rows.append((monthly, shares, totals))
    return rows


def expects(rows):
    for k, (monthly, shares, totals) in enumerate(rows):
        cells = []
        for d in range(4):
            cells += [amount(monthly[d]), amount(shares[d]) + " %"]
        cells += [amount(totals[2]), difference(r2(totals[2]) - r2(totals[0]))]
        for c, text in enumerate(cells, start=1):
            print(f"expect frmEstres.GridEstres[{k + 1},{c}] = {text}")


def sentences(rows):
    out = []
    for k, (monthly, shares, totals) in enumerate(rows):
        rank = lambda s: 2 if s > 40 else 1 if s >= 30 else 0
        for d in (1, 2, 3):
            if rank(shares[d]) > rank(shares[0]):
                unit = "punt" if d == 1 else "punts"
                out.append(f"Amb +{d} {unit}, «{NAMES[k]}» passaria de {band(shares[0])} a {band(shares[d])}: "
                           f"{amount(monthly[d])} € al mes, el {amount(shares[d])} % dels ingressos.")
                break
        else:
            out.append(f"Fins a +3 punts, «{NAMES[k]}» es manté a {band(shares[0])}: amb +3 punts, "
                       f"{amount(monthly[3])} € al mes, el {amount(shares[3])} % dels ingressos.")
    best = min(range(6), key=lambda k: (rows[k][1][3], k))
    out.append(f"Amb +3 punts, l'opció que manté la llar més lluny de la situació de risc és «{NAMES[best]}»: "
               f"{amount(rows[best][0][3])} € al mes, el {amount(rows[best][1][3])} % dels ingressos.")
    print("expect frmEstres.lblResum = " + " ".join(out))


if __name__ == "__main__":
    # The panels' instalments as the comparison scenario checks them.
    for k, (N, rate, n, q) in PANELS.items():
        assert instalment(N, rate, n) == q, (k, instalment(N, rate, n))
    defaults = {1: "Variable", 2: "Variable", 3: "Fix", 4: "Variable", 5: "Variable"}
    years = {1: 1, 2: 1, 3: 1, 4: 1, 5: 1}
    print("# defaults")
    rows = table({0}, defaults, years)
    expects(rows)
    sentences(rows)
    print("# the personal loan variable too")
    rows = table({0, 1}, defaults, years)
    expects(rows)
    sentences(rows)
    print("# the new mortgage mixed, 10 years fixed; the renewal fixed")
    kinds = {**defaults, 1: "Fix", 2: "Mixt"}
    rows = table({0, 1}, kinds, {**years, 2: 10})
    expects(rows)
    print("# the current mortgage not variable; regrouping with a new mortgage revised from payment 1")
    rows = table({1}, kinds, {**years, 2: 10, 5: 0})
    expects(rows)
