#!/usr/bin/python3
"""Expected figures for stress_test.cpp and stress_model_test.cpp: loans under a rise of rates.

Run with `python3 tests/unit/figures/stress_cases.py`; it prints every figure the tests expect. It
shares no code with the program and reckons in exact decimals (decimal.Decimal, 100 digits):
  - a panel's instalment for (P, r, n): r rounded to 2 decimals, monthly rate
    round(r / 1200, 6), q = round(P i f / (f - 1), 2) with f = (1 + i)^n; no instalment when the
    rate is not above 0, n is outside 1..32767, P is negative, or f is beyond the largest double
    (the program's pow overflows there and the panel stops at "Desbordament");
  - a panel's schedule: interest = round(owed x i, 2), repaid = q - interest,
    owed = round(owed - repaid, 2), no adjustment at the last term;
  - the remaining-payments walk of a current loan as the comparison defines it;
  - every rounding half away from zero (ROUND_HALF_UP), sums exact.
"""
from decimal import ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 100
D = Decimal
MAX_TERMS = 32767
LARGEST_DOUBLE = D("1.7976931348623157e308")


def rnd(x, places):
    return x.quantize(D(1).scaleb(-places), rounding=ROUND_HALF_UP)


def monthly(rate):
    return rnd(rnd(D(rate), 2) / 1200, 6)


def panel(amount, rate, n):
    r = rnd(D(rate), 2)
    P = D(amount)
    if not r > 0 or n < 1 or n > MAX_TERMS or P < 0:
        return None
    i = monthly(r)
    f = (1 + i) ** n
    if f > LARGEST_DOUBLE:
        return None
    return rnd(P * i * f / (f - 1), 2)


def schedule(amount, rate, n):
    """The outstanding after each payment, [0] the amount, and the instalment."""
    q = panel(amount, rate, n)
    i = monthly(rate)
    owed = D(amount)
    out = [owed]
    for _ in range(n):
        interest = rnd(owed * i, 2)
        owed = rnd(owed - (q - interest), 2)
        out.append(owed)
    return q, out


def walk(rate, instalment, outstanding):
    """(total, months) of the remaining payments, or None when never repaid."""
    Q, P = D(instalment), D(outstanding)
    if P == 0:
        return (D(0), 0)
    i = monthly(rate)
    owed, total = P, D(0)
    for month in range(1, MAX_TERMS + 1):
        interest = rnd(owed * i, 2)
        if month == 1 and interest >= Q:
            return None
        if owed + interest <= Q:
            return (total + owed + interest, month)
        total += Q
        owed = rnd(owed - (Q - interest), 2)
    return None


def stressed_current(rate, instalment, outstanding, variable, rise):
    """(instalment or None, (total, months) or None)."""
    own = walk(rate, instalment, outstanding)
    if not variable or rise == 0 or D(outstanding) == 0:
        return D(instalment), own
    if own is None:
        return None, None
    q = panel(outstanding, D(rate) + rise, own[1])
    if q is None:
        return None, None
    return q, walk(D(rate) + rise, q, outstanding)


def stressed_simulated(amount, rate, n, fixed, rise):
    """(instalment after the fixed months, total) or None."""
    q, owed = schedule(amount, rate, n)
    if fixed >= n or rise == 0:
        return q, n * q
    o = max(owed[fixed], D(0))
    q2 = panel(o, D(rate) + rise, n - fixed)
    if q2 is None:
        return None
    return q2, fixed * q + (n - fixed) * q2


def share(monthly_figure, income):
    return rnd(rnd(monthly_figure, 2) * 100 / D(income), 2)


def band(percent):
    return "risk" if percent > 40 else "caution" if percent >= 30 else "calm"


def show(label, value):
    print(f"{label}: {value}")


print("== panel instalments")
for args in [(150000, 2, 300), (150000, 3, 300), (150000, 4, 300), (150000, "2.004", 300),
             (150000, "2.005", 300), (1000, 12, 3), (100000, 25, MAX_TERMS), (100000, 28, MAX_TERMS),
             (1000, "0.004", 12), (1000, 1, 0), (1000, 1, MAX_TERMS + 1), (-1, 1, 12), (0, 3, 12)]:
    show(args, panel(*args))

print("== current loans (rate, instalment, outstanding, variable, rise)")
for args in [(3, "711.32", 150000, True, 1), (3, "711.32", 150000, True, 2), (3, "711.32", 150000, True, 3),
             (3, "711.32", 150000, False, 2), (3, "711.32", 150000, True, 0),
             ("3.5", 500, 60000, True, 2), ("7.5", 250, 8000, True, 3), ("7.5", 250, 8000, False, 3),
             (3, 100, 0, True, 2), (12, 10, 1000, True, 1), (12, 10, 1000, False, 1),
             (0, "0.01", "327.67", True, 1), (-1, 100, 1000, True, 1)]:
    show(args, stressed_current(*args))

print("== simulated loans (amount, rate, terms, fixed months, rise)")
for args in [(150000, 3, 300, 12, 2), (150000, 3, 300, 120, 1), (150000, 3, 300, 0, 3),
             (150000, 3, 300, 300, 3), (150000, 3, 300, 360, 3), (150000, 3, 300, 12, 0),
             (150000, 3, 300, 299, 1), (100000, 25, MAX_TERMS, 12, 3), (100000, 25, MAX_TERMS, 12, 1)]:
    show(args, stressed_simulated(*args))

print("== household (model test)")
# Step 1: mortgage 3 % / 711,32 / 150.000 (variable), row 1 7,5 % / 250 / 8.000 (fixed).
# Step 2 renewal 150.000 at 3 % over 300 (variable, 1 year), new mortgage 160.000 at 2,5 % over 360
# (mixed, 10 years); Step 3 personal loan 8.000 at 7,5 % over 36 (fixed). Income 2.500.
income = 2500
for d in range(4):
    mq, mrest = stressed_current(3, "711.32", 150000, True, d)
    lq, lrest = stressed_current("7.5", 250, 8000, False, d)
    ren = stressed_simulated(150000, 3, 300, 12, d)
    new = stressed_simulated(160000, "2.5", 360, 120, d)
    per = stressed_simulated(8000, "7.5", 36, 36, d)
    options = {
        "today": (mq + lq, mrest[0] + lrest[0]),
        "renewal": (lq + ren[0], lrest[0] + ren[1]),
        "new mortgage": (lq + new[0], lrest[0] + new[1]),
        "personal loan": (mq + per[0], mrest[0] + per[1]),
    }
    for name, (m, t) in options.items():
        s = share(m, income)
        show(f"+{d} {name}", f"monthly {m} total {t} share {s} {band(s)}")
