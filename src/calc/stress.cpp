#include "stress.h"

#include "amounts.h"

#include <algorithm>
#include <cmath>

namespace calc {

std::optional<double> PanelInstalment(double amount, double rate, int terms) {
    const double r = Redondear(rate, 2);
    // What a panel refuses before calculating, and what it stops at as an overflow.
    if (!(r > 0) || terms < 1 || terms > kMaxTerms || !(amount >= 0)) return std::nullopt;
    const double q = CuotaMensual(amount, r, terms).q;
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

StressedCurrentLoan StressCurrentLoan(double rate, double instalment, double outstanding,
                                      const std::optional<Payoff>& rest, bool variable, double rise) {
    if (!variable || rise == 0 || outstanding == 0) return {instalment, rest};
    if (!rest) return {};
    const std::optional<double> q = PanelInstalment(outstanding, rate + rise, rest->months);
    if (!q) return {};
    return {q, RemainingPayments(rate + rise, *q, outstanding)};
}

std::optional<StressedSimulatedLoan> StressSimulatedLoan(const Schedule& schedule, double amount, double rate,
                                                         int terms, double instalment, int fixedMonths,
                                                         double rise) {
    if (fixedMonths >= terms || rise == 0)
        return StressedSimulatedLoan{instalment, double(terms) * instalment};
    const int fixed = std::max(fixedMonths, 0);
    if (schedule.rows.size() < std::size_t(fixed)) return std::nullopt;
    // The schedule makes no adjustment at its last term, so its last rows may owe a few cents
    // below 0: nothing is owed then.
    const double owed =
        fixed == 0 ? amount : std::max(schedule.rows[std::size_t(fixed) - 1].outstanding, 0.0);
    const std::optional<double> q = PanelInstalment(owed, rate + rise, terms - fixed);
    if (!q) return std::nullopt;
    return StressedSimulatedLoan{*q, double(fixed) * instalment + double(terms - fixed) * *q};
}

} // namespace calc
