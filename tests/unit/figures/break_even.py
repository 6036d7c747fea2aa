#!/usr/bin/python3
"""Expected figures for the break-even table of break_even_test.cpp.

Run with `python3 tests/unit/figures/break_even.py`; it prints the C++ table of cases, pasted as it
is into the test. It shares no code with the program and reckons in exact decimals
(decimal.Decimal, every rounding half away from zero):
  - a current loan: monthly rate round(round(R, 2) / 1200, 6); each month interest =
    round(owed x rate, 2); the last month pays owed + interest, the others the instalment, and
    owed = round(owed - (instalment - interest), 2);
  - a simulated loan of N at rate r over n terms: rate round(r / 1200, 6), instalment
    round(N x i (1 + i)^n / ((1 + i)^n - 1), 2), the schedule row by row with the same rounding,
    and nothing owed after the n-th payment;
  - a position: paid in months 1..m + owed after month m, less the additional amount N - base;
    the break-even month is the first m >= 1 from which the option's position is no more than
    the current one's at every month up to the last payment of either.
"""
from decimal import ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 60


def r2(x, places=2):
    return x.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)


def current_months(rate, instalment, outstanding):
    R, Q, P = Decimal(rate), Decimal(instalment), Decimal(outstanding)
    i = r2(r2(R) / 1200, 6)
    paid, owed = [], [P]
    while owed[-1] > 0:
        interest = r2(owed[-1] * i)
        if not paid and interest >= Q:
            raise ValueError("never repaid")
        if owed[-1] + interest <= Q:
            paid.append(owed[-1] + interest)
            owed.append(Decimal(0))
        else:
            paid.append(Q)
            owed.append(r2(owed[-1] - (Q - interest)))
    return paid, owed


def simulated_months(amount, rate, terms):
    N = Decimal(amount)
    i = r2(r2(Decimal(rate)) / 1200, 6)
    f = (1 + i) ** terms
    q = r2(f * i / (f - 1) * N) if i else r2(N / terms)
    paid, owed = [], [N]
    for _ in range(terms):
        interest = r2(owed[-1] * i)
        paid.append(q)
        owed.append(r2(owed[-1] - (q - interest)))
    owed[-1] = Decimal(0)
    return paid, owed, q


def positions(loans, received):
    length = max([len(o) for _, o in loans] + [1])
    out = []
    for m in range(length):
        total = -Decimal(received)
        for paid, owed in loans:
            total += sum(paid[:m]) + (owed[m] if m < len(owed) else 0)
        out.append(total)
    return out


def break_even(option, current):
    last = max(len(option), len(current), 2) - 1
    at = lambda s, m: s[min(m, len(s) - 1)]
    ahead = []
    for m in range(1, last + 1):
        if at(option, m) <= at(current, m):
            if ahead and ahead[-1][1] == m - 1:
                ahead[-1][1] = m
            else:
                ahead.append([m, m])
    month = ahead[-1][0] if ahead and ahead[-1][1] == last else None
    return month, ahead, last, at(option, last) - at(current, last)


# name, current loans (rate, instalment, outstanding), the indexes of those the option keeps,
# the simulated loan (new amount, base amount, rate, terms)
CASES = [
    # A mortgage renewed a point lower over the months it had left: 600 of expenses pay back.
    ("RenewalPaysBack", [("3", "700", "100000"), ("7", "300", "10000")], [1], ("100600", "100600", "2", "160")),
    # The same renewal over 240 months: ahead while the old mortgage would still run, then its
    # longer interest takes it behind for good.
    ("LongerRenewalAheadForAWhile", [("3", "700", "100000")], [], ("100600", "100600", "2,5", "240")),
    # Renewing at the rate it already pays: the expenses never come back.
    ("SameRateNeverPaysBack", [("3", "700", "100000")], [], ("101500", "101500", "3", "200")),
    # A personal loan replaced at a lower rate, no expenses: ahead from the first month.
    ("NoExpensesLowerRate", [("3", "700", "100000"), ("9", "250", "8000")], [0], ("8000", "8000", "6", "36")),
    # The same loan again at no cost, one whose schedule ends on the cent: equal positions every
    # month, and a tie counts as paid back.
    ("TieEveryMonth", [("6", "205,54", "2000")], [], ("2000", "2000", "6", "10")),
    # An additional amount received is taken off the position: 2000 more borrowed at a lower rate.
    ("AdditionalAmountTakenOff", [("9", "250", "8000")], [], ("10300", "8300", "6", "36")),
    # Regrouping short debts into a long loan: ahead while they run, behind once they would have ended.
    ("RegroupOverManyYears", [("3", "700", "100000"), ("8", "300", "10000"), ("20", "50", "100")], [],
     ("111300", "111300", "2", "300")),
]


def amount(d):
    return str(d).replace(",", ".")


def dec(s):
    return Decimal(s.replace(",", "."))


for name, current, kept, (N, base, rate, terms) in CASES:
    cur = [current_months(dec(r), dec(q), dec(p)) for r, q, p in current]
    paid, owed, q = simulated_months(dec(N), dec(rate), int(terms))
    option = positions([cur[k] for k in kept] + [(paid, owed)], dec(N) - dec(base))
    month, ahead, last, gap = break_even(option, positions(cur, 0))
    loans = ", ".join("{%s, %s, %s}" % (amount(r), amount(q_), amount(p)) for r, q_, p in current)
    kept_s = ", ".join(str(k) for k in kept)
    ahead_s = ", ".join("{%d, %d}" % (a, b) for a, b in ahead)
    print('    {"%s", {%s}, {%s}, {%s, %s, %s, %s}, %s, {%s}, %d, %d}, // Q %s'
          % (name, loans, kept_s, amount(N), amount(base), amount(rate), terms,
             "std::nullopt" if month is None else month, ahead_s, last, int(gap * 100), q))


# The households of the comparison's break-even scenario (tests/scenarios/comparison_break_even.scn):
# Step 1's loans, then each option's simulated loan and the Step 1 rows it keeps (row 0 the mortgage).
HOUSEHOLDS = {
    "comparison": (
        [("3", "700", "100000"), ("7", "300", "10000"), ("20", "50", "100")],
        [
            ("Renovar hipoteca (pantalla 2)", [1, 2], ("100600", "100600", "2,5", "240")),
            ("Hipoteca nova (pantalla 2)", [1, 2], ("101000", "101000", "2", "300")),
            ("Préstec personal nou (pantalla 3)", [0], ("11450", "10450", "6", "60")),
            ("Reagrupar renovant (pantalla 4)", [], ("110900", "110900", "3", "360")),
            ("Reagrupar amb hipoteca nova (pantalla 4)", [], ("116300", "111300", "2,75", "300")),
        ],
    ),
    "break_even": (
        [("3", "700", "100000"), ("9", "300", "10000")],
        [
            ("Renovar hipoteca (pantalla 2)", [1], ("100600", "100600", "2", "160")),
            ("Hipoteca nova (pantalla 2)", [1], ("101500", "101500", "3", "200")),
            ("Préstec personal nou (pantalla 3)", [0], ("10000", "10000", "6", "36")),
            ("Reagrupar renovant (pantalla 4)", [], ("110600", "110600", "2", "300")),
        ],
    ),
}

if __name__ == "__main__":
    for household, (current, options) in HOUSEHOLDS.items():
        print("# %s" % household)
        cur = [current_months(dec(r), dec(q), dec(p)) for r, q, p in current]
        for name, kept, (N, base, rate, terms) in options:
            paid, owed, q = simulated_months(dec(N), dec(rate), int(terms))
            option = positions([cur[k] for k in kept] + [(paid, owed)], dec(N) - dec(base))
            month, ahead, last, gap = break_even(option, positions(cur, 0))
            print("%s: Q %s, month %s, ahead %s, last %d, gap %s" % (name, q, month, ahead, last, gap))
