// What a household pays in total: the remaining payments of a loan it already has, and the
// effective annual cost of a simulated one. Pure functions over the figures as the screens read
// them; the comparison window turns the results into text with figure_text.h.
#pragma once

#include "loan.h"

#include <optional>
#include <vector>

namespace calc {

// The longest a current loan may still run before it counts as never repaid: as long as the
// longest loan simulated.
inline constexpr int kMaxRemainingMonths = kMaxTerms;

struct Payoff {
    double total = 0; // sum of the monthly payments, in the order they are made, not rounded again
    int months = 0;   // number of payments, 1..kMaxRemainingMonths (0 when nothing is owed)
};

// The rest of a current loan: annual rate `rate` in percent as read from its rate box, instalment
// `instalment`, outstanding capital `outstanding`. The monthly rate is the one a simulation panel
// takes from its rate box (MonthlyRate(Redondear(rate, 2))). Month after month: interest =
// Redondear(owed x rate, 2); when owed + interest <= instalment that month pays owed + interest
// and the loan ends, otherwise it pays the instalment and owed = Redondear(owed - (instalment -
// interest), 2). An outstanding of 0 owes nothing: {0, 0}.
// Empty (the loan is never repaid) when the first month's interest is the instalment or more, or
// when the loan has not ended after kMaxRemainingMonths months; non-finite figures end there too.
std::optional<Payoff> RemainingPayments(double rate, double instalment, double outstanding);
// What is still owed month by month on the same walk: [0] the outstanding capital, [m] after the
// m-th payment, 0 after the last. Empty when RemainingPayments is.
std::optional<std::vector<double>> RemainingBalances(double rate, double instalment, double outstanding);

// One loan month by month: paid[m - 1] is what month m pays, owed[m] what is still owed after it
// (owed[0] now, and 0 after the last payment).
struct LoanMonths {
    std::vector<double> paid;
    std::vector<double> owed;
};
// The same walk, with what each month pays: the instalment, and owed + interest the last month.
// Empty when RemainingPayments is.
std::optional<LoanMonths> RemainingMonths(double rate, double instalment, double outstanding);

// The monthly rate i >= 0 at which `terms` payments of `instalment` are worth `received` today:
// received = instalment x (1 - (1 + i)^-terms) / i. Solved to the double nearest the root (a
// bracket with Newton steps, bisection where Newton would leave it). Exactly 0 when terms x
// instalment and received are the same amount to the cent (their doubles may differ by a hair).
// Empty when received <= 0, terms <= 0, or terms x instalment falls short of received: only a
// negative rate would solve that, and a cost below zero is not given.
std::optional<double> EffectiveMonthlyRate(double received, double instalment, int terms);

// The effective annual cost of a simulated loan of `amount` (the new amount it was calculated
// on), of which `expenses` went to pay expenses, repaid with `terms` payments of `instalment`:
// (1 + i)^12 - 1 as a fraction, with i = EffectiveMonthlyRate(amount - expenses, ...). Empty
// when that rate is, or when the cost is beyond the double range.
std::optional<double> EffectiveAnnualCost(double amount, double expenses, double instalment, int terms);

} // namespace calc
