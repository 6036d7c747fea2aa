/*
 * Turns loan schedules into the household's position per month in whole cents and compares an
 * option's positions with the current ones. ScheduledMonths gives each loan's payments and
 * balances, PositionByMonth sums every loan into one cent position per month, and FindBreakEven
 * reads two such series.
 */
#include "break_even.h"

#include "amounts.h"

#include <algorithm>
#include <cmath>

namespace calc {

Cents ToCents(double amount) {
    // Rounded to the cent before scaling, so llround only removes representation noise from the
    // product.
    return Cents(std::llround(Redondear(amount, 2) * 100));
}

LoanMonths ScheduledMonths(double amount, const Schedule& schedule) {
    LoanMonths months;
    months.paid.reserve(schedule.rows.size());
    months.owed.reserve(schedule.rows.size() + 1);
    // owed has one entry more than paid: owed[0] is the amount before any payment.
    months.owed.push_back(amount);
    for (const ScheduleRow& row : schedule.rows) {
        months.paid.push_back(row.instalment);
        months.owed.push_back(row.outstanding);
    }
    if (!schedule.rows.empty()) months.owed.back() = 0;
    return months;
}

std::vector<Cents> PositionByMonth(const std::vector<LoanMonths>& loans, double received) {
    std::size_t length = 1;
    for (const LoanMonths& loan : loans)
        length = std::max(length, loan.owed.size());
    // Every month starts at minus the received amount; length is at least 1, so month 0 always
    // exists.
    std::vector<Cents> positions(length, -ToCents(received));
    for (const LoanMonths& loan : loans) {
        Cents paid = 0;
        for (std::size_t m = 0; m < length; ++m) {
            // paid accumulates, so past a loan's last row it stays fixed while owed counts as 0.
            if (m > 0 && m - 1 < loan.paid.size()) paid += ToCents(loan.paid[m - 1]);
            positions[m] += paid + (m < loan.owed.size() ? ToCents(loan.owed[m]) : 0);
        }
    }
    return positions;
}

BreakEven FindBreakEven(const std::vector<Cents>& option, const std::vector<Cents>& current) {
    BreakEven result;
    const std::size_t length = std::max(option.size(), current.size());
    result.lastMonth = std::max(int(length) - 1, 1);
    // A shorter series keeps its final position; an empty one reads 0.
    auto at = [](const std::vector<Cents>& positions, int m) {
        if (positions.empty()) return Cents(0);
        return positions[std::min(std::size_t(m), positions.size() - 1)];
    };
    for (int m = 1; m <= result.lastMonth; ++m) {
        if (at(option, m) > at(current, m)) continue;
        if (!result.ahead.empty() && result.ahead.back().last == m - 1)
            result.ahead.back().last = m;
        else
            result.ahead.push_back({m, m});
    }
    // Only a run reaching lastMonth gives the month: runs {2,3} and {5,6} with lastMonth 6 give
    // month 5.
    if (!result.ahead.empty() && result.ahead.back().last == result.lastMonth)
        result.month = result.ahead.back().first;
    result.finalGap = at(option, result.lastMonth) - at(current, result.lastMonth);
    return result;
}

} // namespace calc
