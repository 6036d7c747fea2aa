// A loan's figures if its rate rose by some points: a current loan revised from its next payment,
// a simulated one after its fixed months. Pure functions over the figures as the screens read them.
#pragma once

#include "loan.h"
#include "total_cost.h"

#include <optional>

namespace calc {

// What a simulation panel shows for base amount `amount`, rate box `rate` (in percent, as read)
// and `terms` payments: CuotaMensual(amount, Redondear(rate, 2), terms).q. Empty where a panel
// gives no instalment: a rate that is not above 0 to two decimals, terms outside 1..kMaxTerms, a
// negative amount, or an instalment beyond the double range ("Desbordament").
std::optional<double> PanelInstalment(double amount, double rate, int terms);

// A current loan after a rise: the instalment it pays from its next payment on and the rest of
// it; an empty figure has none ("—").
struct StressedCurrentLoan {
    std::optional<double> instalment;
    std::optional<Payoff> rest;
};

// Step 1's loan at rate `rate`, instalment `instalment`, outstanding `outstanding`, whose
// remaining-payments walk at its own rate is `rest` (RemainingPayments of the same figures, as the
// comparison has it), under a rise of `rise` points. Unchanged (its instalment and `rest`, which
// may be empty) when it is not variable, the rise is 0 or nothing is owed. Otherwise, when it is
// repaid at its own rate in m months, the instalment is PanelInstalment(outstanding, rate + rise,
// m) and the rest the remaining-payments walk at rate + rise with that instalment. No figures
// when the loan is never repaid at its own rate or a panel would give no instalment; no rest
// when the walk at the higher rate does not end within kMaxRemainingMonths.
StressedCurrentLoan StressCurrentLoan(double rate, double instalment, double outstanding,
                                      const std::optional<Payoff>& rest, bool variable, double rise);

// A simulated loan after a rise: the instalment it pays once its fixed months are over (its own
// when nothing changes) and what it pays in all.
struct StressedSimulatedLoan {
    double instalment = 0;
    double total = 0;
};

// A panel's last calculation: `schedule` of `terms` payments of `instalment` at rate `rate` (in
// percent, to two decimals) on `amount`, its first `fixedMonths` payments at a fixed rate (pass
// terms or more for a fixed-rate loan). Unchanged (instalment, terms x instalment) when the
// fixed months cover the term or the rise is 0. Otherwise from payment F + 1 the instalment is
// PanelInstalment(O_F, rate + rise, terms - F), O_F the outstanding after payment F in the
// schedule (`amount` for F = 0; a schedule's last cents owed below 0 count as nothing owed), and
// the total F x instalment + (terms - F) x that. Empty when a panel would give no instalment.
std::optional<StressedSimulatedLoan> StressSimulatedLoan(const Schedule& schedule, double amount, double rate,
                                                         int terms, double instalment, int fixedMonths,
                                                         double rise);

} // namespace calc
