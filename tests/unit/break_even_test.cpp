// When an option's expenses pay back: the household's position month by month and the first
// month from which an option stays no worse than things as they are.
//
// The worked cases' expected figures were computed independently, in exact decimals, by
// tests/unit/figures/break_even.py (run it to rebuild the table); the series cases by hand.
#include "calc/break_even.h"
#include "calc/loan.h"
#include "calc/total_cost.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// From the loans: current loans walked, the simulated loan's schedule, positions compared

struct CurrentLoanFigures {
    double rate;
    double instalment;
    double outstanding;
};

struct SimulatedLoanFigures {
    double newAmount;
    double baseAmount;
    double rate;
    int terms;
};

struct WorkedCase {
    const char* name;
    std::vector<CurrentLoanFigures> current;
    std::vector<std::size_t> kept; // the current loans the option keeps paying
    SimulatedLoanFigures simulated;
    std::optional<int> month;
    std::vector<calc::MonthRange> ahead;
    int lastMonth;
    calc::Cents finalGap;
};

std::ostream& operator<<(std::ostream& os, const WorkedCase& c) {
    return os << c.name;
}

class BreakEvenWorkedTest : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(BreakEvenWorkedTest, MatchesTheExactDecimalReckoning) {
    const WorkedCase& c = GetParam();
    std::vector<calc::LoanMonths> current;
    for (const CurrentLoanFigures& loan : c.current) {
        const std::optional<calc::LoanMonths> months =
            calc::RemainingMonths(loan.rate, loan.instalment, loan.outstanding);
        ASSERT_TRUE(months.has_value());
        current.push_back(*months);
    }
    std::vector<calc::LoanMonths> option;
    for (std::size_t k : c.kept)
        option.push_back(current[k]);
    const SimulatedLoanFigures& s = c.simulated;
    const calc::Instalment q = calc::CuotaMensual(s.newAmount, s.rate, s.terms);
    option.push_back(
        calc::ScheduledMonths(s.newAmount, calc::CuadroAmortizacion(s.newAmount, q.i, q.q, s.terms)));

    const calc::BreakEven b = calc::FindBreakEven(calc::PositionByMonth(option, s.newAmount - s.baseAmount),
                                                  calc::PositionByMonth(current, 0));
    EXPECT_EQ(b.month, c.month);
    EXPECT_EQ(b.ahead, c.ahead);
    EXPECT_EQ(b.lastMonth, c.lastMonth);
    EXPECT_EQ(b.finalGap, c.finalGap);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, BreakEvenWorkedTest,
    ::testing::Values<WorkedCase>(
        // name, current loans {rate, instalment, outstanding}, kept, simulated {N, base, rate, n},
        // month, stretches ahead, last month, final gap in cents
        WorkedCase{"RenewalPaysBack", {{3, 700, 100000}, {7, 300, 10000}}, {1}, {100600, 100600, 2, 160}, 8, {{8, 177}}, 177, -917344},
        WorkedCase{"LongerRenewalAheadForAWhile", {{3, 700, 100000}}, {}, {100600, 100600, 2.5, 240}, std::nullopt, {{17, 139}}, 240, 406656},
        WorkedCase{"SameRateNeverPaysBack", {{3, 700, 100000}}, {}, {101500, 101500, 3, 200}, std::nullopt, {}, 200, 523816},
        WorkedCase{"NoExpensesLowerRate", {{3, 700, 100000}, {9, 250, 8000}}, {0}, {8000, 8000, 6, 36}, 1, {{1, 177}}, 177, -42072},
        WorkedCase{"TieEveryMonth", {{6, 205.54, 2000}}, {}, {2000, 2000, 6, 10}, 1, {{1, 10}}, 10, 0},
        WorkedCase{"AdditionalAmountTakenOff", {{9, 250, 8000}}, {}, {10300, 8300, 6, 36}, std::nullopt, {}, 37, 9820},
        WorkedCase{"RegroupOverManyYears", {{3, 700, 100000}, {8, 300, 10000}, {20, 50, 100}}, {}, {111300, 111300, 2, 300}, std::nullopt, {{10, 169}}, 300, 621353}),
    [](const ::testing::TestParamInfo<WorkedCase>& p) { return std::string(p.param.name); });
// clang-format on

// ---------------------------------------------------------------------------------------------
// From position series: runs of months ahead, ties, series of different lengths

struct SeriesCase {
    const char* name;
    std::vector<calc::Cents> option;
    std::vector<calc::Cents> current;
    std::optional<int> month;
    std::vector<calc::MonthRange> ahead;
    int lastMonth;
    calc::Cents finalGap;
};

std::ostream& operator<<(std::ostream& os, const SeriesCase& c) {
    return os << c.name;
}

class BreakEvenSeriesTest : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(BreakEvenSeriesTest, FindsTheMonthAndTheStretches) {
    const SeriesCase& c = GetParam();
    const calc::BreakEven b = calc::FindBreakEven(c.option, c.current);
    EXPECT_EQ(b.month, c.month);
    EXPECT_EQ(b.ahead, c.ahead);
    EXPECT_EQ(b.lastMonth, c.lastMonth);
    EXPECT_EQ(b.finalGap, c.finalGap);
}

INSTANTIATE_TEST_SUITE_P(
    Series, BreakEvenSeriesTest,
    ::testing::Values<SeriesCase>(
        // Month 0 is never compared: the expenses are there from the start.
        SeriesCase{"AheadFromTheFirstMonth", {9, 1, 1}, {0, 5, 5}, 1, {{1, 2}}, 2, -4},
        SeriesCase{"BehindThenAheadForGood", {0, 9, 1, 1}, {0, 5, 5, 5}, 2, {{2, 3}}, 3, -4},
        SeriesCase{"SeveralStretchesNoneToTheEnd",
                   {0, 5, 3, 5, 2, 9},
                   {0, 4, 4, 4, 4, 4},
                   std::nullopt,
                   {{2, 2}, {4, 4}},
                   5,
                   5},
        SeriesCase{
            "AheadAgainOnlyInTheLastMonth", {0, 1, 9, 9, 10}, {0, 5, 5, 8, 10}, 4, {{1, 1}, {4, 4}}, 4, 0},
        SeriesCase{"EqualPositionsCountAsPaidBack", {0, 7, 7}, {0, 7, 7}, 1, {{1, 2}}, 2, 0},
        SeriesCase{"ACentBehindAtTheEndIsBehind", {0, 1, 101}, {0, 5, 100}, std::nullopt, {{1, 1}}, 2, 1},
        // A series that has ended stays where it ended while the other runs on.
        SeriesCase{"ShorterOptionWaitsForTheOther", {0, 6}, {0, 5, 6, 7}, 2, {{2, 3}}, 3, -1},
        SeriesCase{"LongerOptionFallsBehindAfterTheOtherEnds",
                   {0, 1, 2, 3, 9},
                   {0, 5, 5},
                   std::nullopt,
                   {{1, 3}},
                   4,
                   4},
        SeriesCase{"NeverAhead", {0, 6, 7}, {0, 5, 6}, std::nullopt, {}, 2, 1}),
    [](const ::testing::TestParamInfo<SeriesCase>& p) { return std::string(p.param.name); });

// Positions are whole cents: a payment of 0,29 and a balance of 0,57 add to 86 cents exactly, and
// a loan that has ended keeps what it paid and owes nothing.
TEST(PositionByMonth, AddsLoansInWholeCentsAndKeepsEndedLoansPaid) {
    const calc::LoanMonths shortLoan{{0.29, 0.29}, {0.58, 0.29, 0}};
    const calc::LoanMonths longLoan{{0.1, 0.1, 0.1}, {0.3, 0.2, 0.1, 0}};
    EXPECT_EQ(calc::PositionByMonth({shortLoan, longLoan}, 0.07), (std::vector<calc::Cents>{81, 81, 81, 81}));
    EXPECT_EQ(calc::PositionByMonth({}, 0), (std::vector<calc::Cents>{0}));
}

// A schedule's last row may leave a cent or two in its outstanding column; once its last payment
// is made the loan owes nothing.
TEST(ScheduledMonths, OwesNothingAfterTheLastPayment) {
    calc::Schedule schedule;
    schedule.rows = {
        {340.02, 330.02, 10, 669.98}, {340.02, 333.32, 6.70, 336.66}, {340.02, 336.65, 3.37, 0.01}};
    const calc::LoanMonths months = calc::ScheduledMonths(1000, schedule);
    EXPECT_EQ(months.paid, (std::vector<double>{340.02, 340.02, 340.02}));
    EXPECT_EQ(months.owed, (std::vector<double>{1000, 669.98, 336.66, 0}));
}

} // namespace
