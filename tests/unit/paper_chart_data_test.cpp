// The charts' arithmetic: which samples a long line keeps, axis ticks and labels, and the
// schedule summed by year.
#include "calc/loan.h"
#include "shell/paper/chart_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

namespace {

using shell::paper::axisAmount;
using shell::paper::extremeIndices;
using shell::paper::niceTicks;

// Passes both results of CuotaMensual straight into CuadroAmortizacion for the same principal and
// number of terms.
calc::Schedule schedule(double P, double r, int n) {
    const calc::Instalment c = calc::CuotaMensual(P, r, n);
    return calc::CuadroAmortizacion(P, c.i, c.q, n);
}

// Each value is the previous one plus a standard normal step, and the first value is one step from
// zero. A fixed seed makes each series repeatable, while the wandering walk puts its extremes
// anywhere.
std::vector<double> randomWalk(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> step(0, 1);
    std::vector<double> values(n);
    double v = 0;
    for (double& value : values)
        value = v += step(random);
    return values;
}

// ---------------------------------------------------------------------------------------------
// extremeIndices

struct Budget {
    std::size_t samples;
    std::size_t maxPoints;
};

class ExtremeIndicesBudget : public ::testing::TestWithParam<Budget> {};

TEST_P(ExtremeIndicesBudget, KeepsBothEndsTheExtremesAndNoMoreThanThePixels) {
    // The seed is derived from the case itself; for example, {361, 360} gives 361·31 + 360 =
    // 11551.
    const auto [n, maxPoints] = GetParam();
    const std::vector<double> values = randomWalk(n, unsigned(n * 31 + maxPoints));
    const std::vector<std::size_t> kept = extremeIndices(values, maxPoints);

    // The bound is never below 4, so the {1000, 3} case may keep 4 samples.
    EXPECT_LE(kept.size(), std::max<std::size_t>(maxPoints, 4));
    if (n <= std::max<std::size_t>(maxPoints, 4)) {
        EXPECT_EQ(kept.size(), n) << "a series that fits is whole";
    }
    // An empty result has no front or back to check.
    if (n == 0) return;
    EXPECT_EQ(kept.front(), 0u);
    EXPECT_EQ(kept.back(), n - 1);
    // adjacent_find with greater_equal finds the first pair where a ≥ b. Finding none means no
    // index repeats or goes backwards.
    EXPECT_TRUE(std::adjacent_find(kept.begin(), kept.end(), std::greater_equal<>()) == kept.end())
        << "indices strictly increasing";
    // minmax_element returns the first smallest and the last largest element. Those are the
    // indices that must be kept.
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), std::size_t(low - values.begin())), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), std::size_t(high - values.begin())), kept.end());
}

// The sizes cover empty, one sample, exactly fitting, one over, 361 against 360, tiny budgets, and
// budgets of 600 and 601 on one long series.
INSTANTIATE_TEST_SUITE_P(Sizes, ExtremeIndicesBudget,
                         ::testing::Values(Budget{0, 10}, Budget{1, 10}, Budget{10, 10}, Budget{11, 10},
                                           Budget{361, 360}, Budget{1000, 3}, Budget{1000, 5},
                                           Budget{32768, 600}, Budget{32768, 601}, Budget{32768, 1280}));

// Every two-pixel bucket is drawn at its full height: a lone spike or dip anywhere is kept, in a
// flat series and on a falling one, whichever bucket it falls in.
TEST(ExtremeIndices, KeepsALoneSpikeOrDipWherever) {
    const std::size_t n = 32768, maxPoints = 500;
    for (std::size_t at : {std::size_t(1), std::size_t(65), std::size_t(66), std::size_t(16384), n - 2})
        for (double bump : {+1000.0, -1000.0})
            for (double slope : {0.0, -1.0}) {
                std::vector<double> values(n);
                for (std::size_t k = 0; k < n; ++k)
                    values[k] = 40000 + slope * double(k);
                values[at] += bump;
                const std::vector<std::size_t> kept = extremeIndices(values, maxPoints);
                EXPECT_NE(std::find(kept.begin(), kept.end(), at), kept.end())
                    << "bump " << bump << " at " << at << " slope " << slope;
            }
}

// The capital outstanding of a long loan: the drawn line falls where the schedule falls, and the
// last figure (a few cents below zero) is the line's end.
TEST(ExtremeIndices, ALongScheduleKeepsItsShape) {
    const calc::Schedule q = schedule(150000, 4.5, 3000);
    // The opening principal comes first, then each row's outstanding balance, giving 3001 values
    // for 3000 terms.
    std::vector<double> balances{150000};
    for (const calc::ScheduleRow& row : q.rows)
        balances.push_back(row.outstanding);
    const std::vector<std::size_t> kept = extremeIndices(balances, 640);
    // This is an assertion rather than an expectation because the loop below indexes through the
    // kept samples.
    ASSERT_LE(kept.size(), 640u);
    // Between two kept samples the original never leaves the band they span by more than the
    // bucket's own change: a monotone stretch stays monotone.
    for (std::size_t k = 1; k < kept.size(); ++k) {
        const auto from = balances.begin() + std::ptrdiff_t(kept[k - 1]);
        // One past kept[k], so the range includes both kept samples.
        const auto to = balances.begin() + std::ptrdiff_t(kept[k]) + 1;
        const auto [low, high] = std::minmax_element(from, to);
        // Both the range's maximum and its minimum must be one of its two ends: no sample between
        // two kept ones lies outside their span.
        EXPECT_EQ(*high, std::max(*from, *(to - 1))) << "kept " << kept[k - 1] << ".." << kept[k];
        EXPECT_EQ(*low, std::min(*from, *(to - 1))) << "kept " << kept[k - 1] << ".." << kept[k];
    }
}

// ---------------------------------------------------------------------------------------------
// niceTicks

struct TickCase {
    const char* name;
    double lo, hi;
    int maxTicks;
    std::vector<double> expected; // empty: only the general rules
};

// Lets gtest print the case's name in its failure messages.
std::ostream& operator<<(std::ostream& os, const TickCase& c) {
    return os << c.name;
}

class NiceTicks : public ::testing::TestWithParam<TickCase> {};

TEST_P(NiceTicks, CoverTheRangeWithRoundEvenSteps) {
    const TickCase& c = GetParam();
    const std::vector<double> ticks = niceTicks(c.lo, c.hi, c.maxTicks);
    if (!c.expected.empty()) {
        EXPECT_EQ(ticks, c.expected);
    }
    // At least two ticks are required even for a single value such as 0..0, because the step is
    // taken from the first pair.
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_LE(int(ticks.size()), std::max(c.maxTicks, 2));
    // min and max are used because the reversed case passes lo above hi.
    EXPECT_LE(ticks.front(), std::min(c.lo, c.hi));
    EXPECT_GE(ticks.back(), std::max(c.lo, c.hi));
    const double step = ticks[1] - ticks[0];
    // The step is divided by its power of ten; for example, 50000 / 10^4 = 5, an allowed mantissa.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                std::abs(mantissa - 5) < 1e-9)
        << "step " << step;
    // The tolerance is relative to the step, so it scales from cents to tens of thousands.
    for (std::size_t k = 1; k < ticks.size(); ++k)
        EXPECT_NEAR(ticks[k] - ticks[k - 1], step, step * 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, NiceTicks,
    ::testing::Values(TickCase{"mortgage", 0, 150000, 6, {0, 50000, 100000, 150000}},
                      TickCase{"endsBelowZero", -1.54, 150000, 6, {-50000, 0, 50000, 100000, 150000}},
                      TickCase{"months360", 0, 360, 7, {0, 100, 200, 300, 400}},
                      TickCase{"months32767", 0, 32767, 7, {0, 10000, 20000, 30000, 40000}},
                      TickCase{"cents", 0.01, 0.07, 5, {}}, TickCase{"nothing", 0, 0, 6, {}},
                      TickCase{"oneValue", 5, 5, 6, {}}, TickCase{"reversed", 10, -10, 5, {}},
                      TickCase{"allNegative", -3, -1, 6, {}}, TickCase{"twoTicksOnly", 0, 99, 2, {}}));

// ---------------------------------------------------------------------------------------------
// axisAmount

TEST(AxisAmount, DropsTheCentsOnlyOnAWholeAxis) {
    // Thousands are grouped with a dot and cents follow a comma. A whole axis drops the cents, and
    // zero is shown as "0".
    const struct {
        double value;
        bool whole;
        const char* expected;
    } cases[] = {{150000, true, "150.000"}, {-50000, true, "-50.000"}, {0, true, "0"},
                 {2500, false, "2.500,00"}, {0.05, false, "0,05"},     {-0.02, false, "-0,02"}};
    for (const auto& c : cases)
        EXPECT_EQ(axisAmount(c.value, c.whole), c.expected) << c.value;
}

// ---------------------------------------------------------------------------------------------
// yearlyTotals

TEST(YearlyTotals, YearsPerBarGrowsOneTwoFive) {
    // The value is the years each bar holds, chosen from 1, 2, 5, 10 and so on. For example, 361
    // terms round up to 31 years, more than 30 bars allow, so the answer is 2. 1812 terms round up
    // to 151 years, above the 150 that 5 per bar covers, so the answer is 10.
    const struct {
        int terms, maxBars, expected;
    } cases[] = {{0, 30, 1},   {3, 30, 1},    {360, 30, 1},   {361, 30, 2},     {480, 30, 2},    {720, 30, 2},
                 {732, 30, 5}, {1800, 30, 5}, {1812, 30, 10}, {32767, 30, 100}, {32767, 1, 5000}};
    for (const auto& c : cases)
        EXPECT_EQ(shell::paper::yearsPerBar(c.terms, c.maxBars), c.expected) << c.terms << " terms";
}

TEST(YearlyTotals, BarsAddUpToTheScheduleAndCoverEveryTerm) {
    // 13 terms is one month past a year, and 32762 terms is a very long schedule that still has to
    // fit in 30 bars.
    for (int n : {1, 13, 360, 32762}) {
        const calc::Schedule q = schedule(150000, 4.5, n);
        const auto bars = shell::paper::yearlyTotals(q, 30);
        ASSERT_FALSE(bars.empty());
        EXPECT_LE(bars.size(), 30u);
        EXPECT_EQ(bars.front().firstTerm, 1);
        EXPECT_EQ(bars.back().lastTerm, n);
        double interest = 0, repaid = 0;
        for (std::size_t b = 0; b < bars.size(); ++b) {
            if (b > 0) {
                // Bars must be contiguous, so every term lies in exactly one bar.
                EXPECT_EQ(bars[b].firstTerm, bars[b - 1].lastTerm + 1);
            }
            interest += bars[b].interest;
            repaid += bars[b].repaid;
        }
        // The tolerance is relative, with a floor of 1 so that small totals still get a usable
        // margin.
        EXPECT_NEAR(interest, q.totalInterest, 1e-6 * std::max(1.0, q.totalInterest)) << n << " terms";
        EXPECT_NEAR(repaid, q.totalRepaid, 1e-6 * std::max(1.0, q.totalRepaid)) << n << " terms";
    }
    // The first year of the 360-term mortgage, row by row.
    const calc::Schedule q = schedule(150000, 4.5, 360);
    double firstYear = 0;
    // With 360 terms each bar holds one year (see the cases above), so the first bar is the first
    // 12 rows.
    for (int t = 0; t < 12; ++t)
        firstYear += q.rows[std::size_t(t)].interest;
    EXPECT_DOUBLE_EQ(shell::paper::yearlyTotals(q, 30).front().interest, firstYear);
}

} // namespace
