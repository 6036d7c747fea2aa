/*
 * Pure arithmetic for the chart widgets: which samples of a long series to draw, round tick
 * values, amount labels for axes, and a loan schedule summed into bars of whole years. Nothing is
 * shared between calls; yearlyTotals takes its grouping from yearsPerBar.
 */
#include "chart_data.h"

#include "calc/figure_text.h"
#include "calc/loan.h"

#include <algorithm>
#include <cmath>

namespace shell::paper {

std::vector<std::size_t> extremeIndices(std::span<const double> values, std::size_t maxPoints) {
    const std::size_t n = values.size();
    // A floor of 4 leaves room for the two ends plus one bucket of two samples.
    maxPoints = std::max<std::size_t>(maxPoints, 4);
    std::vector<std::size_t> kept;
    if (n <= maxPoints) {
        kept.resize(n);
        for (std::size_t k = 0; k < n; ++k)
            kept[k] = k;
        return kept;
    }
    // The ends are kept apart; the inner samples share what is left, two per bucket.
    const std::size_t inner = n - 2;
    // With n = 1000 and maxPoints = 100: inner 998, 49 buckets of about 20 samples, at most 2 + 98
    // = 100 kept. An odd maxPoints leaves one slot unused. As n > maxPoints, inner exceeds
    // buckets, so no bucket is empty.
    const std::size_t buckets = (maxPoints - 2) / 2;
    kept.reserve(maxPoints);
    kept.push_back(0);
    for (std::size_t b = 0; b < buckets; ++b) {
        const std::size_t from = 1 + b * inner / buckets;
        const std::size_t to = 1 + (b + 1) * inner / buckets;
        std::size_t low = from, high = from;
        for (std::size_t k = from + 1; k < to; ++k) {
            if (values[k] < values[low]) low = k;
            if (values[k] > values[high]) high = k;
        }
        // Low and high are pushed in index order so the line never runs backwards; a flat or
        // one-sample bucket adds one index.
        const std::size_t first = std::min(low, high), second = std::max(low, high);
        kept.push_back(first);
        if (second != first) kept.push_back(second);
    }
    kept.push_back(n - 1);
    return kept;
}

std::vector<double> niceTicks(double lo, double hi, int maxTicks) {
    // A non-finite end gives the fixed axis 0 to 1.
    if (!std::isfinite(lo) || !std::isfinite(hi)) return {0, 1};
    if (hi < lo) std::swap(lo, hi);
    maxTicks = std::max(maxTicks, 2);
    double span = hi - lo;
    // Equal ends get a span from their size: lo = hi = 0 uses 1.
    if (span <= 0) span = std::max(std::abs(lo), 1.0);
    const double rough = span / (maxTicks - 1);
    // With lo 0, hi 950 and 6 ticks: rough 190, power 100, the first factor reaching it is 2, so
    // step 200 and ticks 0, 200, ..., 1000.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough) break;
    }
    double first = std::floor(lo / step) * step;
    double last = std::ceil(hi / step) * step;
    // For lo = hi = 500 (step 100), first and last meet at 500 and widen to 400 and 600.
    if (last <= first) {
        first -= step;
        last += step;
    }
    // Rounding up both ends can leave one tick too many: a step up then.
    while ((last - first) / step + 1 > maxTicks + 1e-9) {
        step *= 2;
        first = std::floor(lo / step) * step;
        last = std::ceil(hi / step) * step;
    }
    std::vector<double> ticks;
    // Rounded, so floating error in the quotient cannot drop the last tick.
    const auto count = static_cast<int>(std::lround((last - first) / step));
    for (int k = 0; k <= count; ++k) {
        const double tick = first + k * step;
        ticks.push_back(tick == 0 ? 0.0 : tick); // no "-0"
    }
    return ticks;
}

QString euros(double value) {
    return QString::fromStdString(calc::WriteAmount(value)) + QStringLiteral(" €");
}

std::string axisAmount(double value, bool whole) {
    std::string text = calc::WriteAmount(value);
    // Only a text ending in ",00" loses it: "150.000,00" becomes "150.000".
    if (whole && text.size() > 3 && text.compare(text.size() - 3, 3, ",00") == 0)
        text.resize(text.size() - 3);
    return text;
}

int yearsPerBar(int terms, int maxBars) {
    // Terms round up to whole years, and a negative count counts as none. With 360 terms and 20
    // bars: 30 years; one per bar gives 30, two give 15, so 2. No years returns 1 at once.
    const int years = (std::max(terms, 0) + 11) / 12;
    maxBars = std::max(maxBars, 1);
    for (int power = 1;; power *= 10)
        for (int factor : {1, 2, 5})
            if ((years + factor * power - 1) / (factor * power) <= maxBars) return factor * power;
}

std::vector<PeriodTotals> yearlyTotals(const calc::Schedule& schedule, int maxBars) {
    const int terms = int(schedule.rows.size());
    const int termsPerBar = 12 * yearsPerBar(terms, maxBars);
    std::vector<PeriodTotals> bars;
    bars.reserve(std::size_t((terms + termsPerBar - 1) / termsPerBar));
    for (int t = 1; t <= terms; ++t) {
        // A bar opens at term 1 and every termsPerBar terms after: 30 terms by single years give
        // 1–12, 13–24 and 25–30. An empty schedule gives no bars.
        if ((t - 1) % termsPerBar == 0) bars.push_back({t, t, 0, 0});
        const calc::ScheduleRow& row = schedule.rows[std::size_t(t) - 1];
        PeriodTotals& bar = bars.back();
        bar.lastTerm = t;
        bar.interest += row.interest;
        bar.repaid += row.repaid;
    }
    return bars;
}

} // namespace shell::paper
