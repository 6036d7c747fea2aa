// When an option's expenses pay back. The household's position after month m is what it has paid
// in months 1..m plus what it still owes after month m, less the additional amount it received;
// an option has paid back from the first month after which its position never again exceeds
// that of things as they are, until every loan of both has ended.
#pragma once

#include "loan.h"
#include "total_cost.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace calc {

// Positions are kept in whole cents: every payment and balance is a cent amount, so sums and
// comparisons are exact and two equal positions are equal, not a hair apart.
using Cents = std::int64_t;
Cents ToCents(double amount);

// A simulated loan of `amount` as its schedule runs: each row's instalment, the outstanding
// column, and nothing owed once the last payment is made (whatever cent the column leaves).
LoanMonths ScheduledMonths(double amount, const Schedule& schedule);

// The position after month m, for m = 0 to the last payment of any of the loans; after that it
// stays as it is. `received` is the additional amount the household got on top.
std::vector<Cents> PositionByMonth(const std::vector<LoanMonths>& loans, double received);

struct MonthRange {
    int first = 0;
    int last = 0;
    bool operator==(const MonthRange&) const = default;
};

struct BreakEven {
    // The first month m >= 1 from which the option's position is no more than the current one's
    // in every month until both have ended; empty when there is none.
    std::optional<int> month;
    // Every run of months in which the option's position is no more than the current one's (a
    // tie counts, as it does for the month), in order; the last one starts at `month` when there
    // is one.
    std::vector<MonthRange> ahead;
    int lastMonth = 0;  // the month in which both have made their last payment (at least 1)
    Cents finalGap = 0; // the option's position less the current one's from then on
};

// Compares an option's positions with those of things as they are, both from PositionByMonth.
BreakEven FindBreakEven(const std::vector<Cents>& option, const std::vector<Cents>& current);

} // namespace calc
