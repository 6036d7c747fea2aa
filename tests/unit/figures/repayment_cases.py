#!/usr/bin/python3
"""Expected figures for the early-repayment and extra-plan tables of repayment_test.cpp.

Run with `python3 tests/unit/figures/repayment_cases.py`; it prints the C++ tables pasted as they are into
repayment_test.cpp, then (on stderr) the published worked case recomputed with an unrounded monthly
rate, to show where those figures and ours part. It shares no code with the program and uses no
doubles: exact decimals (decimal.Decimal, the figures as typed), every rounding half away from zero,
the monthly rate round(round(R, 2) / 1200, 6), every interest round(owed x rate, 2), a schedule's
instalment round(P i (1 + i)^n / ((1 + i)^n - 1), 2) and its rows without adjustment at the end;
a walk's last payment is owed + interest.
"""
import sys
from decimal import ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 60
D = Decimal


def rhu(x, places):
    return x.quantize(D(1).scaleb(-places), rounding=ROUND_HALF_UP)


def monthly(R):
    return rhu(rhu(D(R), 2) / 1200, 6)


def instalment(P, i, n):
    if i == 0:
        return rhu(P / n, 2)
    f = (1 + i) ** n
    return rhu(P * i * f / (f - 1), 2)


def schedule(P, i, q, n):
    """(interest, outstanding) of terms 1..n."""
    rows, owed = [], P
    for _ in range(n):
        interest = rhu(owed * i, 2)
        owed = rhu(owed - (q - interest), 2)
        rows.append((interest, owed))
    return rows


def walk(R, Q, O):
    """(payments, months, interest, balances) or None when never repaid."""
    i, owed = monthly(R), O
    if owed == 0:
        return (D(0), 0, D(0), [D(0)])
    total, paid_interest, balances = D(0), D(0), [owed]
    for month in range(1, 32768):
        interest = rhu(owed * i, 2)
        if month == 1 and interest >= Q:
            return None
        paid_interest += interest
        if owed + interest <= Q:
            balances.append(D(0))
            return (total + owed + interest, month, paid_interest, balances)
        total += Q
        owed = rhu(owed - (Q - interest), 2)
        balances.append(owed)
    return None


def ways(R, Q, O, X, f, months, without):
    """without: (instalment, months, payments, interest). Returns the figures of the C++ case."""
    X = rhu(D(X), 2)
    paid_off = X >= O
    X = O if paid_off else X
    left = O - X
    if paid_off:
        lower = shorter = (D(0), 0, D(0), D(0))
    else:
        i = monthly(R)
        q2 = instalment(left, i, months)
        lower = (q2, months, months * q2, sum(r[0] for r in schedule(left, i, q2, months)))
        w = walk(R, Q, left)
        shorter = (Q, w[1], w[0], w[2])
    fee = rhu(X * D(f) / 100, 2)
    saved_lower = without[2] - (X + lower[2])
    saved_shorter = without[2] - (X + shorter[2])
    return dict(owed=O, repaid=X, paid_off=paid_off, without=without, lower=lower, shorter=shorter, fee=fee,
                saved_lower=saved_lower, saved_shorter=saved_shorter, net_lower=saved_lower - fee,
                net_shorter=saved_shorter - fee)


def repay_current(R, Q, P, k, X, f):
    Q, P = D(Q), D(P)
    w = walk(R, Q, P)
    O = w[3][k]
    rest = walk(R, Q, O)
    return ways(R, Q, O, X, f, rest[1], (Q, rest[1], rest[0], rest[2]))


def repay_simulated(P, R, n, k, X, f):
    P = D(P)
    i = monthly(R)
    q = instalment(P, i, n)
    rows = schedule(P, i, q, n)
    O = P if k == 0 else rows[k - 1][1]
    without = (q, n - k, (n - k) * q, sum(r[0] for r in rows[k:]))
    return q, ways(R, q, O, X, f, n - k, without)


def plan(loans, E, order):
    """loans: (rate, instalment, outstanding). Returns (end months, months, interest, total)."""
    if order == "none":
        # Without extra every loan is on its own walk.
        walks = [walk(r, D(q), D(p)) for r, q, p in loans]
        if any(w is None for w in walks):
            return [None if w is None else w[1] for w in walks], None, None, None
        return ([w[1] for w in walks], max([w[1] for w in walks] + [0]), sum(w[2] for w in walks),
                sum(w[0] for w in walks))
    loans = [(D(r), D(q), D(p)) for r, q, p in loans]
    E = D(E)
    n = len(loans)
    rates = [monthly(r) for r, _, _ in loans]
    owed = [p for _, _, p in loans]
    end = [None if p > 0 else 0 for p in owed]
    if order == "rate":
        ranked = sorted(range(n), key=lambda l: (-rhu(loans[l][0], 2), l))
    elif order == "debt":
        ranked = sorted(range(n), key=lambda l: (loans[l][2], l))
    else:
        ranked = []
    freed = interest_paid = total = D(0)
    month = 0
    history = [list(owed)]
    while any(e is None for e in end) and month < 32767:
        month += 1
        pool = E + freed if ranked else D(0)
        ending = D(0)
        for l in range(n):
            if end[l] is not None:
                continue
            q = loans[l][1]
            interest = rhu(owed[l] * rates[l], 2)
            interest_paid += interest
            if owed[l] + interest <= q:
                total += owed[l] + interest
                pool += q - (owed[l] + interest)
                owed[l] = D(0)
                end[l] = month
                ending += q
            else:
                total += q
                owed[l] = rhu(owed[l] - (q - interest), 2)
        for l in ranked:
            if end[l] is not None or pool <= 0:
                continue
            paid = min(pool, owed[l])
            total += paid
            pool -= paid
            owed[l] -= paid
            if owed[l] == 0:
                end[l] = month
                ending += loans[l][1]
        freed += ending
        history.append(list(owed))
    plan.history = history
    if any(e is None for e in end):
        return end, None, None, None
    return end, month, interest_paid, total


def num(x):
    s = format(x, "f")
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return s


def way(w):
    return "{%s, %d, %s, %s}" % (num(w[0]), w[1], num(w[2]), num(w[3]))


def repayment_row(name, inputs, e):
    return "    {%s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s}," % (
        '"%s"' % name, inputs, num(e["owed"]), num(e["repaid"]), "true" if e["paid_off"] else "false",
        way(e["without"]), way(e["lower"]), way(e["shorter"]), num(e["fee"]), num(e["saved_lower"]),
        num(e["saved_shorter"]), num(e["net_lower"]), num(e["net_shorter"]))


CURRENT = [
    # name, rate, instalment, outstanding, k, X, f
    ("mortgage_as_step1_row", "2.5", "794.83", "150000", 13, "10000", "0.25"),
    ("personal_loan_fixed", "7.5", "240.46", "12000", 30, "2000", "1"),
    ("car_loan_last_year", "6", "300", "4000", 5, "500", "0.5"),
    ("repaid_whole", "5", "200", "3000", 2, "100000", "1"),
    ("interest_free", "0", "100", "6000", 0, "1500", "0"),
    ("fraction_of_a_cent", "3", "500", "20000", 1, "1000.005", "1.5"),
]
SIMULATED = [
    # name, new amount, rate, terms, k, X, f
    ("published_mortgage", "150000", "2.5", 240, 13, "10000", "0.25"),
    ("before_first_payment", "60000", "3.75", 120, 0, "5000", "2"),
    ("before_last_payment", "12000", "7", 48, 47, "50", "0.5"),
    ("larger_than_owed", "30000", "4", 120, 60, "40000", "2"),
]
PLANS = [
    # name, loans (rate, instalment, outstanding), extra
    ("ending_loan_frees_its_instalment", [("3", "100", "250"), ("6", "150", "5000")], "50"),
    ("highest_rate_is_largest_debt",
     [("4", "600", "100000"), ("3", "200", "8000"), ("2", "50", "1500")], "200"),
    ("equal_rates_in_row_order", [("5", "100", "3000"), ("5", "100", "2000"), ("5", "100", "2500")], "300"),
    ("never_repaid_without_extra", [("12", "15", "2000"), ("6", "120", "4000")], "100"),
    ("extra_larger_than_all_debt", [("3", "100", "800"), ("9", "60", "400")], "5000"),
    ("nothing_extra_still_pools", [("8", "100", "500"), ("4", "100", "3000")], "0"),
]


def main():
    print("// name, rate, instalment, outstanding, k, X, f -> figures")
    for name, R, Q, P, k, X, f in CURRENT:
        print(repayment_row(name, "%s, %s, %s, %d, %s, %s" % (R, Q, P, k, num(D(X)), f),
                            repay_current(R, Q, P, k, X, f)))
    print("// name, new amount, rate, terms, k, X, f -> figures")
    for name, P, R, n, k, X, f in SIMULATED:
        q, e = repay_simulated(P, R, n, k, X, f)
        print(repayment_row(name, "%s, %s, %d, %s, %d, %s, %s" % (P, R, n, num(q), k, num(D(X)), f), e))
    print("// name, loans, extra, then per order (none, rate, debt): end months, months, interest, total")
    for name, loans, E in PLANS:
        parts = []
        for order in ("none", "rate", "debt"):
            end, months, interest, total = plan(loans, E, order)
            ends = ", ".join("std::nullopt" if e is None else str(e) for e in end)
            if months is None:
                parts.append("{{%s}, std::nullopt, std::nullopt, std::nullopt}" % ends)
            else:
                parts.append("{{%s}, %d, %s, %s}" % (ends, months, num(interest), num(total)))
        loan_text = ", ".join("{%s, %s, %s}" % l for l in loans)
        print("    {\"%s\", {%s}, %s, %s}," % (name, loan_text, E, ", ".join(parts)))

    plan([("3", "100", "250"), ("6", "150", "5000")], "50", "rate")
    print("// ending_loan_frees_its_instalment, highest rate first: owed after months 0 to 4")
    for m in range(5):
        print("    {%s}," % ", ".join(num(o) for o in plan.history[m]))

    # The published worked case, made with an unrounded monthly rate.
    i = D("0.025") / 12
    P, n, k, X = D(150000), 240, 13, D(10000)
    f = (1 + i) ** n
    q = P * i * f / (f - 1)
    owed = P
    for _ in range(k):
        owed = owed * (1 + i) - rhu(q, 2)
    left = owed - X
    m = n - k
    q2 = left * i * (1 + i) ** m / ((1 + i) ** m - 1)
    saved_lower = m * rhu(q, 2) - X - m * q2
    # shorter term: months at the same instalment until what is left is paid
    o, months, paid = left, 0, D(0)
    while o > 0:
        months += 1
        o = o * (1 + i)
        pay = min(o, rhu(q, 2))
        paid += pay
        o -= pay
    saved_shorter = m * rhu(q, 2) - X - paid
    print("published (unrounded rate): instalment %s, owed after %d %s, lower %s saving %s, shorter %d months "
          "saving %s" % (rhu(q, 2), k, rhu(owed, 2), rhu(q2, 2), rhu(saved_lower, 2), months,
                         rhu(saved_shorter, 2)), file=sys.stderr)


if __name__ == "__main__":
    main()
