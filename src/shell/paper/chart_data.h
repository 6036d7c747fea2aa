// The arithmetic behind the charts, free of the widgets: which samples of a long series to draw,
// where an axis puts its ticks and how it labels amounts, and a schedule summed by year; and what
// the comparison's chart is drawn from.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace calc {
struct Schedule;
}

namespace shell::paper {

// One option of the rate stress chart: its monthly instalment now and with +1, +2 and +3 points
// (none where it cannot be given).
struct StressLine {
    QString name;
    std::array<std::optional<double>, 4> monthly;
};
struct StressChartData {
    std::vector<StressLine> options;
    std::optional<double> income; // Step 5's, when there is one: its 30 % and 40 % are drawn
};

// One option of the comparison's chart.
struct ComparisonOption {
    QString name;                 // as the comparison names it ("Situació actual", ...)
    std::vector<double> balances; // debt still owed: balances[0] today, balances[k] after k months
    double totalToPay = 0;
};

// Indices (increasing) of the samples to draw for a line over a plot maxPoints pixels wide: never
// more than maxPoints of them (at least 4 counts). The first and last samples stay, and the rest
// is cut into buckets of about two pixels, each kept by its lowest and its highest sample, so a
// spike or a dip shows at its true height. A series that fits is kept whole.
std::vector<std::size_t> extremeIndices(std::span<const double> values, std::size_t maxPoints);

// At most maxTicks round values (1, 2 or 5 times a power of ten apart) covering lo..hi: the first
// at or below lo, the last at or above hi. Equal or reversed ends widen to one step around them.
std::vector<double> niceTicks(double lo, double hi, int maxTicks);

// An amount as the tables write it, with the euro sign ("150.000,00 €").
QString euros(double value);

// An axis label: the amount as the tables write it ("150.000,00"), without the cents when every
// tick of the axis is whole ("150.000").
std::string axisAmount(double value, bool whole);

// One bar of the schedule chart: the terms it covers (1-based, inclusive) and what they paid.
struct PeriodTotals {
    int firstTerm = 0;
    int lastTerm = 0;
    double interest = 0;
    double repaid = 0;
};

// The schedule summed by year (12 terms; the last year may be shorter), years grouped 1, 2, 5, 10,
// 20, 50... to a bar so that there are at most maxBars bars.
std::vector<PeriodTotals> yearlyTotals(const calc::Schedule& schedule, int maxBars);
// Years per bar that yearlyTotals chooses for a schedule of `terms` terms.
int yearsPerBar(int terms, int maxBars);

} // namespace shell::paper
