#!/usr/bin/env python3
"""Expected figures of savings.scn, worked out in exact decimals from the window's definitions,
apart from the program.

Rounding as the program's Redondear: half away from zero. The monthly rate is Redondear(r / 1200,
6); a panel's instalment Redondear(P i (1+i)^n / ((1+i)^n - 1), 2); a walk's interest
Redondear(owed x i, 2), its last payment owed + interest. Run it to print the figures.
"""
from decimal import Decimal as D, ROUND_HALF_UP, getcontext

getcontext().prec = 60


def r(x, places):
    return x.quantize(D(1).scaleb(-places), rounding=ROUND_HALF_UP)


def monthly(rate):
    return r(r(D(rate), 2) / 1200, 6)


def instalment(P, rate, n):
    i = monthly(rate)
    f = (1 + i) ** n
    return r(f * i / (f - 1) * P, 2)


def walk(owed, rate, Q):
    """Payments, interest, months and balances from owed on, paying Q a month."""
    i, paid, interest, months, balances = monthly(rate), D(0), D(0), 0, [owed]
    while owed > 0:
        months += 1
        it = r(owed * i, 2)
        interest += it
        if owed + it <= Q:
            paid += owed + it
            owed = D(0)
        else:
            paid += Q
            owed = r(owed - (Q - it), 2)
        balances.append(owed)
    return paid, interest, months, balances


def schedule(P, rate, n):
    """A panel's schedule: n payments of Q, interest per row, no adjustment at the end."""
    i, Q = monthly(rate), instalment(P, rate, n)
    owed, interests = P, []
    for _ in range(n):
        it = r(owed * i, 2)
        interests.append(it)
        owed = r(owed - (Q - it), 2)
    return Q, interests


def repayment_step1(rate, Q, P, k, X, fee):
    balances = walk(P, rate, Q)[3]
    owed = balances[k]
    X = min(X, owed)
    without = walk(owed, rate, Q)
    left = without[2]
    Ql, interests = schedule(owed - X, rate, left)
    lower = (Ql, left, Ql * left, sum(interests))
    w = walk(owed - X, rate, Q)
    shorter = (Q, w[2], w[0], w[1])
    f = r(X * D(fee) / 100, 2)
    rows = [("Sense avançar", Q, left, without[0], without[1], None, None, None)]
    for name, way in (("Reduint la quota", lower), ("Reduint el termini", shorter)):
        saved = without[0] - (X + way[2])
        rows.append((name, way[0], way[1], way[2] + X + f, way[3], saved, f, saved - f))
    return owed, X, rows


def plan(loans, extra, order):
    """loans: (rate, Q, P) in Step 1's order; order None, 'rate' or 'debt'."""
    owed = [D(P) for _, _, P in loans]
    end = [None] * len(loans)
    ranked = list(range(len(loans)))
    if order == "rate":
        ranked.sort(key=lambda k: -r(D(loans[k][0]), 2))
    elif order == "debt":
        ranked.sort(key=lambda k: owed[k])
    freed, interest, total, month = D(0), D(0), D(0), 0
    while any(o > 0 for o in owed):
        month += 1
        pool = (D(extra) + freed) if order else D(0)
        ending = D(0)
        for k, (rate, Q, _) in enumerate(loans):
            if owed[k] <= 0:
                continue
            it = r(owed[k] * monthly(rate), 2)
            interest += it
            if owed[k] + it <= Q:
                total += owed[k] + it
                pool += (Q - (owed[k] + it)) if order else 0
                owed[k] = D(0)
                end[k] = month
                ending += Q
            else:
                total += Q
                owed[k] = r(owed[k] - (Q - it), 2)
        for k in ranked if order else []:
            if owed[k] > 0 and pool > 0:
                pay = min(pool, owed[k])
                owed[k] -= pay
                pool -= pay
                total += pay
                if owed[k] == 0:
                    end[k] = month
                    ending += loans[k][1]
        freed += ending
    return end, month, interest, total


def a(x):
    """An amount as the window writes it: 1.234,56."""
    s = f"{r(x, 2):,.2f}"
    return s.replace(",", "_").replace(".", ",").replace("_", ".")


if __name__ == "__main__":
    # A Step 1 mortgage: 150.000 at 2,50 % over 240 months paying 794,83 (a panel's instalment for
    # it), 10.000 repaid after payment 13 with the pre-filled 0,25 % (variable, 13 months old).
    print("panel instalment", a(instalment(D(150000), "2.5", 240)))
    owed, X, rows = repayment_step1("2.5", D("794.83"), D(150000), 13, D(10000), "0.25")
    print("owed after 13", a(owed))
    for row in rows:
        print(" | ".join(str(c) if isinstance(c, (str, int)) else ("" if c is None else a(c)) for c in row))
    # More than is owed on the personal loan (10.000 at 7 % paying 300) before its next payment,
    # with 1 % (fixed, more than 12 months left).
    owed, X, rows = repayment_step1("7", D(300), D(10000), 0, D(20000), "1")
    print("paid off: owed", a(owed), "repaid", a(X))
    for row in rows:
        print(" | ".join(str(c) if isinstance(c, (str, int)) else ("" if c is None else a(c)) for c in row))
    # The plan over the whole household: the mortgage and the personal loan above, a car loan of
    # 20.000 at 9 % paying 400 and a card of 5.000 at 4 % paying 150; 150 extra a month. Then a
    # second card of 1.000 at 20 % paying 10, which never ends on its own.
    loans = [("2.5", D("794.83"), D(150000)), ("7", D(300), D(10000)), ("9", D(400), D(20000)),
             ("4", D(150), D(5000))]
    for household in (loans, loans + [("20", D(10), D(1000))]):
        base = None
        for order in (None, "rate", "debt"):
            if order is None and any(r(D(P) * monthly(rate), 2) >= Q for rate, Q, P in household):
                print(None, "never ends")
                continue
            end, months, interest, total = plan(household, D(150), order)
            if order is None:
                base = interest
            print(order, end, months, a(interest), a(total), a(base - interest) if base else "—")
    # The workbook's household: the mortgage and the personal loan alone, 150 extra a month.
    base = None
    for order in (None, "rate", "debt"):
        end, months, interest, total = plan(loans[:2], D(150), order)
        if order is None:
            base = interest
        print("workbook", order, end, months, a(interest), a(total), a(base - interest))
