// What a household pays in total: remaining payments of a current loan, the effective annual cost
// of a simulated one, and the texts the comparison shows them with.
//
// The expected figures of the two tables were computed independently, in exact decimals and by
// bisection with 100-digit arithmetic, by tests/unit/total_cost_cases.py (run it to rebuild them).
#include "calc/figure_text.h"
#include "calc/total_cost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// ---------------------------------------------------------------------------------------------
// RemainingPayments

struct RemainingCase {
    // Label of the case; the suite names each generated test after it and prints it on failure.
    const char* name;
    // Annual rate in percent, charged monthly at a twelfth: at 12 the first month on 1000 costs
    // 10.00.
    double rate;
    double instalment;
    double outstanding;
    // Whether RemainingPayments should give a value at all; total and months are 0 and unchecked
    // when it should not.
    bool repaid;
    // Sum of all payments still to make, in whole cents.
    double total;
    int months;
};

// Lets gtest print the case by its name rather than as raw bytes when a check fails.
std::ostream& operator<<(std::ostream& os, const RemainingCase& c) {
    return os << c.name;
}

class RemainingPaymentsTest : public ::testing::TestWithParam<RemainingCase> {};

TEST_P(RemainingPaymentsTest, MatchesTheExactDecimalReckoning) {
    const RemainingCase& c = GetParam();
    const std::optional<calc::Payoff> payoff = calc::RemainingPayments(c.rate, c.instalment, c.outstanding);
    // A mismatch stops the test here, so the dereferences below only run on a payoff the case
    // expects.
    ASSERT_EQ(payoff.has_value(), c.repaid);
    if (!payoff) return;
    EXPECT_EQ(payoff->months, c.months);
    // Payments are whole cents: any slip of a rounding shows as a cent or more.
    EXPECT_NEAR(payoff->total, c.total, 1e-6);
}

// The month-by-month debt ends where the payments do: the outstanding capital first, falling
// every month, nothing after the last payment.
TEST_P(RemainingPaymentsTest, BalancesFollowThePayments) {
    const RemainingCase& c = GetParam();
    const auto balances = calc::RemainingBalances(c.rate, c.instalment, c.outstanding);
    ASSERT_EQ(balances.has_value(), c.repaid);
    if (!balances) return;
    // One balance before any payment plus one after each month, so a loan of 4 months gives 5
    // entries and one owing nothing gives just the single 0.
    ASSERT_EQ(balances->size(), std::size_t(c.months) + 1);
    EXPECT_EQ(balances->front(), c.outstanding);
    // Exactly 0, not merely close: the last payment clears the debt to the cent.
    EXPECT_EQ(balances->back(), 0);
    // Strictly falling, so a month whose interest eats the whole instalment would fail here;
    // ASSERT stops at the first such month.
    for (std::size_t m = 1; m < balances->size(); ++m)
        ASSERT_LT((*balances)[m], (*balances)[m - 1]) << "month " << m;
}

// First case traced at 1 % a month: interest 10.00, 6.70 and 3.37 leave 0.01 after three
// instalments of 340.02, paid in a fourth month for 1020.07. The 0.15 % case charges 0.125 on 1000
// in its first month, an exact half cent. With no interest, 327.67 at 0.01 takes 32767 months and
// is repaid; one cent more needs 32768 and gives no value. At 12 % on 1000 the interest is 10.00,
// so an instalment of 10 or 5 never lowers the debt. Owing nothing is repaid at once, with no
// instalment needed.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, RemainingPaymentsTest,
    ::testing::Values<RemainingCase>(
        // name, rate, instalment, outstanding, repaid, total, months
        RemainingCase{"WorkedExampleOwesACentAfterItsTerms", 12, 340.02, 1000, true, 1020.07, 4},
        RemainingCase{"SixPercentExample", 6, 336.67, 1000, true, 1010.02, 4},
        RemainingCase{"MortgageOfThirtyYears", 4.5, 760.03, 150000, true, 273609.26, 360},
        RemainingCase{"RateBelowAHalfRoundsDown", 4.554, 760.03, 150000, true, 277093.72, 365},
        RemainingCase{"RateOnAHalfRoundsUp", 4.555, 760.03, 150000, true, 277772.87, 366},
        RemainingCase{"InterestOnAnExactHalfCent", 0.15, 100, 1000, true, 1000.70, 11},
        RemainingCase{"CarFinance", 7.5, 250, 8000, true, 8953.70, 36},
        RemainingCase{"CardAtHighRate", 21, 60, 1500, true, 1989.96, 34},
        RemainingCase{"ZeroRate", 0, 100, 1000, true, 1000.00, 10},
        RemainingCase{"ZeroRateLastMonthSmaller", 0, 100, 1050, true, 1050.00, 11},
        RemainingCase{"OneMonthPaysCapitalAndInterest", 5, 2000, 1000, true, 1004.17, 1},
        // The last month's capital and interest add up to the instalment to the cent, though
        // their doubles' sum lands a hair above it: the loan ends there, with no month of 0 after.
        RemainingCase{"LastMonthIsTheInstalmentExactly", 6, 205.54, 2000, true, 2055.40, 10},
        RemainingCase{"VeryLongLoanStillEnds", 0.01, 5, 100000, true, 108971.38, 21795},
        RemainingCase{"EndsInTheLastMonthAllowed", 0, 0.01, 327.67, true, 327.67, 32767},
        RemainingCase{"OneMonthTooMany", 0, 0.01, 327.68, false, 0, 0},
        RemainingCase{"InstalmentBarelyAboveInterest", 0.01, 8.01, 1000000, false, 0, 0},
        RemainingCase{"InterestEqualsInstalment", 12, 10, 1000, false, 0, 0},
        RemainingCase{"InterestAboveInstalment", 12, 5, 1000, false, 0, 0},
        RemainingCase{"NoInstalment", 0, 0, 1000, false, 0, 0},
        RemainingCase{"NothingOwed", 12, 0, 0, true, 0.00, 0}),
    [](const auto& instance) { return std::string(instance.param.name); });

// NaN or infinite rate, instalment or debt gives no value rather than a count or a total.
TEST(RemainingPayments, FiguresThatAreNotNumbersNeverEnd) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(calc::RemainingPayments(nan, 100, 1000));
    EXPECT_FALSE(calc::RemainingPayments(5, nan, 1000));
    EXPECT_FALSE(calc::RemainingPayments(5, 100, inf));
    // With no interest, an infinite debt still never ends.
    EXPECT_FALSE(calc::RemainingPayments(0, 100, inf));
    EXPECT_FALSE(calc::RemainingPayments(inf, 100, 1000));
}

// ---------------------------------------------------------------------------------------------
// EffectiveMonthlyRate and EffectiveAnnualCost

struct CostCase {
    const char* name;
    // What is lent; the expenses come off it before the rate is sought, as the call below shows.
    double amount;
    double expenses;
    double instalment;
    int terms;
    bool solvable;
    // Monthly rate as a fraction, and cost the annual one derived from it: at 0.01 a month the
    // cost is 1.01^12 − 1 = 0.126825…, written "12,68 %".
    double monthlyRate;
    double cost;
    // Expected text of WritePercent on the cost; empty and unchecked for cases with no solution.
    const char* costText;
};

std::ostream& operator<<(std::ostream& os, const CostCase& c) {
    return os << c.name;
}

// Distance between two doubles in units of the last place of the expected one.
double ulpsApart(double actual, double expected) {
    // One step up from the expected value; for an expected 0 this is the smallest subnormal, which
    // is why zero rates are compared exactly instead.
    const double ulp = std::nextafter(expected, std::numeric_limits<double>::infinity()) - expected;
    return std::fabs(actual - expected) / ulp;
}

class EffectiveCostTest : public ::testing::TestWithParam<CostCase> {};

TEST_P(EffectiveCostTest, MatchesTheReferenceRoot) {
    const CostCase& c = GetParam();
    // The rate is sought for the net amount received against the instalments, while the annual
    // cost takes amount and expenses apart.
    const std::optional<double> i = calc::EffectiveMonthlyRate(c.amount - c.expenses, c.instalment, c.terms);
    const std::optional<double> cost = calc::EffectiveAnnualCost(c.amount, c.expenses, c.instalment, c.terms);
    ASSERT_EQ(i.has_value(), c.solvable);
    ASSERT_EQ(cost.has_value(), c.solvable);
    if (!i) return;
    // An exact zero rate must give an exact zero cost too, not a tiny residue of the search.
    if (c.monthlyRate == 0) {
        EXPECT_EQ(*i, 0);
        EXPECT_EQ(*cost, 0);
    } else {
        // The root to the last bit the double holds: the reference is rounded to the nearest.
        EXPECT_LE(ulpsApart(*i, c.monthlyRate), 1.0) << *i;
        // The cost is allowed four units in the last place, against the rate's one.
        EXPECT_LE(ulpsApart(*cost, c.cost), 4.0) << *cost;
    }
    // WritePercent takes a percentage, so the fraction is scaled by 100 first.
    EXPECT_EQ(calc::WritePercent(*cost * 100), c.costText);
}

// Paying back 83.33 × 12 = 999.96 on 1000 received has no solution, nor has receiving nothing once
// expenses are taken. In doubles 0.1 three times sums a hair above 0.3, yet the rate must come out
// exactly 0. VeryCostly shows the search reaching a monthly rate above 1.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, EffectiveCostTest,
    ::testing::Values<CostCase>(
        // name, amount, expenses, instalment, terms, solvable, monthly rate, cost, cost text
        CostCase{"MortgageWithoutExpenses", 150000, 0, 760.03, 360, true, 3.75001902966633332276e-3,
                 4.59400629949172219048e-2, "4,59 %"},
        CostCase{"MortgageWithExpenses", 153000, 3000, 775.23, 360, true, 3.89144190629553472944e-3,
                 4.77098406833765884941e-2, "4,77 %"},
        CostCase{"PersonalLoanWithOpeningFee", 12000, 400, 240.46, 60, true, 7.45010809100850853987e-3,
                 9.31570842329671950585e-2, "9,32 %"},
        CostCase{"ExpensesOnAShortLoan", 10000, 2000, 856.08, 12, true, 4.07397193862953825302e-2,
                 6.14750971461413315369e-1, "61,48 %"},
        CostCase{"OneTerm", 1000, 0, 1010, 1, true, 1.00000000000000000000e-2, 1.26825030131969720661e-1,
                 "12,68 %"},
        CostCase{"VeryCostly", 1000, 0, 1500, 2, true, 1.18614066163450716496e+0, 1.19151846683956454856e+4,
                 "1.191.518,47 %"},
        CostCase{"LongestTerm", 150000, 0, 562.5, 32767, true, 3.75000000000000000000e-3,
                 4.59398250405905388374e-2, "4,59 %"},
        CostCase{"LongestTermNearZeroRate", 1000000, 0, 30.52, 32767, true, 2.98090850581067261689e-9,
                 3.57709026561919015510e-8, "0,00 %"},
        CostCase{"NearZeroRateShortLoan", 1000, 0, 83.34, 12, true, 1.23074146099078762798e-5,
                 1.47698972911026509856e-4, "0,01 %"},
        CostCase{"PaysBackExactlyWhatItGot", 1200, 0, 100, 12, true, 0, 0, "0,00 %"},
        CostCase{"PaysBackWhatItGotUpToNoise", 0.3, 0, 0.1, 3, true, 0, 0, "0,00 %"},
        CostCase{"PaysBackLessThanItGot", 1000, 0, 83.33, 12, false, 0, 0, ""},
        CostCase{"ExpensesTakeTheWholeAmount", 3000, 3000, 100, 36, false, 0, 0, ""},
        CostCase{"ExpensesAboveTheAmount", 1000, 2000, 100, 12, false, 0, 0, ""},
        CostCase{"NothingLent", 0, 0, 0, 360, false, 0, 0, ""},
        CostCase{"NoTerms", 1000, 0, 100, 0, false, 0, 0, ""}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Terms run 1, 98, 195, … up to kMaxRemainingMonths in steps of 97.
TEST(EffectiveMonthlyRate, EveryTermCountUpToTheLongestSolves) {
    // 150000 at about 4,5 %: the root moves smoothly with the terms and always brackets.
    for (int terms = 1; terms <= calc::kMaxRemainingMonths; terms += 97) {
        // Annuity instalment at 0.00375 a month, 4,5 % a year: 1 − (1+r)^−n taken through expm1
        // and log1p for accuracy, then rounded up to the cent. Rounding up pays a little more, so
        // the rate found can't fall below 0.00375; at 1 term it is 150000 × 1.00375 = 150562.50.
        const double instalment =
            std::ceil(150000 * 0.00375 / -std::expm1(-terms * std::log1p(0.00375)) * 100) / 100;
        const std::optional<double> i = calc::EffectiveMonthlyRate(150000, instalment, terms);
        ASSERT_TRUE(i) << terms;
        EXPECT_GE(*i, 0.00375) << terms;
        EXPECT_LT(*i, 0.0038) << terms;
    }
}

// ---------------------------------------------------------------------------------------------
// Texts of the comparison

struct TextCase {
    const char* name;
    // One of the writers under test, chosen per case.
    std::string (*write)(double);
    double value;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const TextCase& c) {
    return os << c.name;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

class FigureTextTest : public ::testing::TestWithParam<TextCase> {};
// Each writer takes the value and returns the full text, sign and units included.
TEST_P(FigureTextTest, Writes) {
    EXPECT_EQ(GetParam().write(GetParam().value), GetParam().text);
}

using calc::WriteAmount;
using calc::WriteDifference;
using calc::WritePercent;

// Thousands are grouped with "." and cents follow ","; negative zero and −0.004 print with no
// sign. 1.005 and 999.995 round up though their doubles lie a hair below, so the rounding follows
// the written decimal. NaN and infinities print "—". WriteDifference marks only what rounds to a
// nonzero gain with "+": 0.004 gives "0,00" and 0.005 gives "+0,01". WritePercent adds " %".
INSTANTIATE_TEST_SUITE_P(
    Texts, FigureTextTest,
    ::testing::Values(TextCase{"AmountGrouped", WriteAmount, 152250.66, "152.250,66"},
                      TextCase{"AmountNegative", WriteAmount, -1234.5, "-1.234,50"},
                      TextCase{"AmountZero", WriteAmount, 0, "0,00"},
                      TextCase{"AmountNegativeZero", WriteAmount, -0.0, "0,00"},
                      TextCase{"AmountRoundsToZeroFromBelow", WriteAmount, -0.004, "0,00"},
                      TextCase{"AmountCents", WriteAmount, 0.07, "0,07"},
                      TextCase{"AmountThreeDigits", WriteAmount, 100, "100,00"},
                      TextCase{"AmountFourDigits", WriteAmount, 1000, "1.000,00"},
                      TextCase{"AmountMillions", WriteAmount, 1234567.891, "1.234.567,89"},
                      TextCase{"AmountHalfBelowItsDouble", WriteAmount, 1.005, "1,01"},
                      TextCase{"AmountNegativeHalf", WriteAmount, -1.005, "-1,01"},
                      TextCase{"AmountSumNoise", WriteAmount, 0.1 + 0.2, "0,30"},
                      TextCase{"AmountCarriesIntoAThousand", WriteAmount, 999.995, "1.000,00"},
                      TextCase{"AmountLargest", WriteAmount, 999999999999.99, "999.999.999.999,99"},
                      TextCase{"AmountNotANumber", WriteAmount, kNaN, "—"},
                      TextCase{"AmountInfinite", WriteAmount, -kInfinity, "—"},
                      TextCase{"DifferenceMore", WriteDifference, 1234.5, "+1.234,50"},
                      TextCase{"DifferenceLess", WriteDifference, -0.5, "-0,50"},
                      TextCase{"DifferenceEqual", WriteDifference, 0, "0,00"},
                      TextCase{"DifferenceBelowHalfACent", WriteDifference, 0.004, "0,00"},
                      TextCase{"DifferenceBelowHalfACentLess", WriteDifference, -0.004, "0,00"},
                      TextCase{"DifferenceHalfACent", WriteDifference, 0.005, "+0,01"},
                      TextCase{"DifferenceSubtractionNoise", WriteDifference, (0.1 + 0.2) - 0.3, "0,00"},
                      TextCase{"PercentHalfAwayFromZero", WritePercent, 3.555, "3,56 %"},
                      TextCase{"PercentHalfFromAFractionTimesAHundred", WritePercent, 0.03555 * 100,
                               "3,56 %"},
                      TextCase{"PercentWhole", WritePercent, 40, "40,00 %"},
                      TextCase{"PercentGrouped", WritePercent, 1250, "1.250,00 %"},
                      TextCase{"PercentNegative", WritePercent, -2.5, "-2,50 %"},
                      TextCase{"PercentZero", WritePercent, 0, "0,00 %"},
                      TextCase{"PercentNotANumber", WritePercent, kNaN, "—"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// 32767 stays "32767", not "32.767" as WriteAmount would group it.
TEST(WriteMonths, WholeNumberWithoutGrouping) {
    EXPECT_EQ(calc::WriteMonths(32767), "32767");
    EXPECT_EQ(calc::WriteMonths(0), "0");
}

} // namespace
