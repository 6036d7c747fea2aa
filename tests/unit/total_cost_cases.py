#!/usr/bin/python3
"""Expected figures for the remaining-payments and effective-annual-cost tables of total_cost_test.cpp.

Run once with `python3 tests/unit/total_cost_cases.py`; it prints the two C++ tables, pasted as
they are into total_cost_test.cpp. It shares no code with the program and uses no doubles where the
figures are decided:
  - remaining payments in exact decimals (decimal.Decimal, the figures as typed): the monthly rate
    is round(round(R, 2) / 1200, 6), every rounding half away from zero, payments summed exactly;
  - the effective monthly rate as the root of  received = Q (1 - (1 + i)^-n) / i  found by
    bisection to 2^-400 of the bracket with 100-digit decimals, on the exact binary values of the
    doubles the program receives (received = N - E computed as a double, as the program does), so
    that the only difference left is the program's own solving; the cost is (1 + i)^12 - 1.
"""
from decimal import ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 100


def round_half_up(x, places):
    return x.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)


def remaining(rate, instalment, outstanding):
    R, Q, P = Decimal(rate), Decimal(instalment), Decimal(outstanding)
    if P == 0:
        return (Decimal(0), 0)
    i = round_half_up(round_half_up(R, 2) / 1200, 6)
    owed, total = P, Decimal(0)
    for month in range(1, 32768):
        interest = round_half_up(owed * i, 2)
        if month == 1 and interest >= Q:
            return None
        if owed + interest <= Q:
            return (total + owed + interest, month)
        total += Q
        owed = round_half_up(owed - (Q - interest), 2)
    return None


def monthly_rate(amount, expenses, instalment, terms):
    received = float(amount) - float(expenses)  # the double the program solves for
    A, Q, n = Decimal(received), Decimal(float(instalment)), terms
    if not A > 0 or n <= 0:
        return None
    if round_half_up(n * Q, 2) == round_half_up(A, 2):
        return Decimal(0)
    if n * Q < A:
        return None

    def gap(i):
        return Q * (1 - (1 + i) ** (-n)) / i - A

    low, high = Decimal(0), Q / A
    for _ in range(400):
        mid = (low + high) / 2
        if gap(mid) > 0:
            low = mid
        else:
            high = mid
    return (low + high) / 2


def percent_text(cost):
    text = f"{round_half_up(cost * 100, 2):,.2f}"
    return text.replace(",", "_").replace(".", ",").replace("_", ".") + " %"


REMAINING = [
    # name, rate, instalment, outstanding (as typed, with decimal points here)
    ("WorkedExampleOwesACentAfterItsTerms", "12", "340.02", "1000"),
    ("SixPercentExample", "6", "336.67", "1000"),
    ("MortgageOfThirtyYears", "4.5", "760.03", "150000"),
    ("RateBelowAHalfRoundsDown", "4.554", "760.03", "150000"),
    ("RateOnAHalfRoundsUp", "4.555", "760.03", "150000"),
    ("InterestOnAnExactHalfCent", "0.15", "100", "1000"),
    ("CarFinance", "7.5", "250", "8000"),
    ("CardAtHighRate", "21", "60", "1500"),
    ("ZeroRate", "0", "100", "1000"),
    ("ZeroRateLastMonthSmaller", "0", "100", "1050"),
    ("OneMonthPaysCapitalAndInterest", "5", "2000", "1000"),
    ("LastMonthIsTheInstalmentExactly", "6", "205.54", "2000"),
    ("VeryLongLoanStillEnds", "0.01", "5", "100000"),
    ("EndsInTheLastMonthAllowed", "0", "0.01", "327.67"),
    ("OneMonthTooMany", "0", "0.01", "327.68"),
    ("InstalmentBarelyAboveInterest", "0.01", "8.01", "1000000"),
    ("InterestEqualsInstalment", "12", "10", "1000"),
    ("InterestAboveInstalment", "12", "5", "1000"),
    ("NoInstalment", "0", "0", "1000"),
    ("NothingOwed", "12", "0", "0"),
]

COST = [
    # name, amount N, expenses E, instalment Q, terms n
    ("MortgageWithoutExpenses", "150000", "0", "760.03", 360),
    ("MortgageWithExpenses", "153000", "3000", "775.23", 360),
    ("PersonalLoanWithOpeningFee", "12000", "400", "240.46", 60),
    ("ExpensesOnAShortLoan", "10000", "2000", "856.08", 12),
    ("OneTerm", "1000", "0", "1010", 1),
    ("VeryCostly", "1000", "0", "1500", 2),
    ("LongestTerm", "150000", "0", "562.5", 32767),
    ("LongestTermNearZeroRate", "1000000", "0", "30.52", 32767),
    ("NearZeroRateShortLoan", "1000", "0", "83.34", 12),
    ("PaysBackExactlyWhatItGot", "1200", "0", "100", 12),
    ("PaysBackWhatItGotUpToNoise", "0.3", "0", "0.1", 3),
    ("PaysBackLessThanItGot", "1000", "0", "83.33", 12),
    ("ExpensesTakeTheWholeAmount", "3000", "3000", "100", 36),
    ("ExpensesAboveTheAmount", "1000", "2000", "100", 12),
    ("NothingLent", "0", "0", "0", 360),
    ("NoTerms", "1000", "0", "100", 0),
]


def main():
    print("// name, rate, instalment, outstanding, repaid, total, months")
    for name, rate, q, p in REMAINING:
        r = remaining(rate, q, p)
        if r is None:
            print(f'    {{"{name}", {rate}, {q}, {p}, false, 0, 0}},')
        else:
            print(f'    {{"{name}", {rate}, {q}, {p}, true, {r[0]:.2f}, {r[1]}}},')
    print()
    print("// name, amount, expenses, instalment, terms, solvable, monthly rate, cost, cost text")
    for name, n_, e, q, terms in COST:
        i = monthly_rate(n_, e, q, terms)
        if i is None:
            print(f'    {{"{name}", {n_}, {e}, {q}, {terms}, false, 0, 0, ""}},')
        else:
            cost = (1 + i) ** 12 - 1
            figures = "0, 0" if i == 0 else f"{i:.20e}, {cost:.20e}"
            print(f'    {{"{name}", {n_}, {e}, {q}, {terms}, true, {figures}, "{percent_text(cost)}"}},')


if __name__ == "__main__":
    main()
