// Paying debts off sooner: one early repayment each way with its legal fee, and the plan that pays
// an extra amount each month across a household's debts.
//
// The expected figures were computed independently, in exact decimals with every rounding half
// away from zero, by tests/unit/figures/repayment_cases.py (run it to rebuild the tables).
#include "calc/loan.h"
#include "calc/repayment.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace {

// Amounts are whole cents: a slip of any rounding shows as a cent or more.
constexpr double kCent = 1e-6;

void expectWay(const calc::RepaymentWay& actual, const calc::RepaymentWay& expected, const char* way) {
    SCOPED_TRACE(way);
    EXPECT_NEAR(actual.instalment, expected.instalment, kCent);
    EXPECT_EQ(actual.months, expected.months);
    EXPECT_NEAR(actual.payments, expected.payments, kCent);
    EXPECT_NEAR(actual.interest, expected.interest, kCent);
}

struct Expected {
    double owed;
    double repaid;
    bool paidOff;
    calc::RepaymentWay without, lower, shorter;
    double fee, savedLower, savedShorter, netLower, netShorter;
};

void expectRepayment(const calc::EarlyRepayment& e, const Expected& x) {
    ASSERT_EQ(e.error, calc::RepaymentError::None);
    EXPECT_NEAR(e.owed, x.owed, kCent);
    EXPECT_NEAR(e.repaid, x.repaid, kCent);
    EXPECT_EQ(e.paidOff, x.paidOff);
    expectWay(e.without, x.without, "without repaying");
    expectWay(e.lowerInstalment, x.lower, "lower instalment");
    expectWay(e.shorterTerm, x.shorter, "shorter term");
    EXPECT_NEAR(e.fee, x.fee, kCent);
    EXPECT_NEAR(e.savedLower, x.savedLower, kCent);
    EXPECT_NEAR(e.savedShorter, x.savedShorter, kCent);
    EXPECT_NEAR(e.netLower, x.netLower, kCent);
    EXPECT_NEAR(e.netShorter, x.netShorter, kCent);
    // What the window's "Total a pagar" shows: the payments, and the repayment and its fee.
    EXPECT_NEAR(e.totalLower(), x.repaid + x.fee + x.lower.payments, kCent);
    EXPECT_NEAR(e.totalShorter(), x.repaid + x.fee + x.shorter.payments, kCent);
}

// ---------------------------------------------------------------------------------------------
// One repayment of a current loan (a Step 1 row): its balances are the comparison's walk.
//
// mortgage_as_step1_row is the published case (150 000 at 2,50 % over 240 months, 10 000 after
// payment 13) as a household would copy it into Step 1: with the walk's last payment owed +
// interest, "without repaying" pays 1,57 less than the panel's schedule does.

struct CurrentCase {
    const char* name;
    double rate, instalment, outstanding;
    int k;
    double amount, fee;
    Expected expected;
};

std::ostream& operator<<(std::ostream& os, const CurrentCase& c) {
    return os << c.name;
}

class CurrentLoanRepayment : public ::testing::TestWithParam<CurrentCase> {};

TEST_P(CurrentLoanRepayment, MatchesTheExactDecimalReckoning) {
    const CurrentCase& c = GetParam();
    expectRepayment(calc::RepayCurrentLoan(c.rate, c.instalment, c.outstanding, c.k, c.amount, c.fee),
                    c.expected);
}

const CurrentCase kCurrentCases[] = {
    {"mortgage_as_step1_row",
     2.5,
     794.83,
     150000,
     13,
     10000,
     0.25,
     143650.09,
     10000,
     false,
     {794.83, 227, 180424.84, 36774.75},
     {739.49, 227, 167864.23, 34215.32},
     {794.83, 208, 164698.98, 31048.89},
     25,
     2560.61,
     5725.86,
     2535.61,
     5700.86},
    {"personal_loan_fixed",
     7.5,
     240.46,
     12000,
     30,
     2000,
     1,
     6558.95,
     2000,
     false,
     {240.46, 30, 7213.43, 654.48},
     {167.13, 30, 5013.9, 454.94},
     {240.46, 21, 4867.78, 308.83},
     20,
     199.53,
     345.65,
     179.53,
     325.65},
    {"car_loan_last_year",
     6,
     300,
     4000,
     5,
     500,
     0.5,
     2585.93,
     500,
     false,
     {300, 9, 2650.01, 64.08},
     {237.6, 9, 2138.4, 52.49},
     {300, 8, 2128.41, 42.48},
     2.5,
     11.61,
     21.6,
     9.11,
     19.1},
    {"repaid_whole",
     5,
     200,
     3000,
     2,
     100000,
     1,
     2624.22,
     2624.22,
     true,
     {200, 14, 2704.42, 80.2},
     {0, 0, 0, 0},
     {0, 0, 0, 0},
     26.24,
     80.2,
     80.2,
     53.96,
     53.96},
    {"interest_free",
     0,
     100,
     6000,
     0,
     1500,
     0,
     6000,
     1500,
     false,
     {100, 60, 6000, 0},
     {75, 60, 4500, 0},
     {100, 45, 4500, 0},
     0,
     0,
     0,
     0,
     0},
    {"fraction_of_a_cent",
     3,
     500,
     20000,
     1,
     1000.005,
     1.5,
     19550,
     1000.01,
     false,
     {500, 42, 20598.56, 1048.56},
     {465.81, 42, 19564.02, 1014.08},
     {500, 39, 19491.78, 941.79},
     15,
     34.53,
     106.77,
     19.53,
     91.77},
};

INSTANTIATE_TEST_SUITE_P(Cases, CurrentLoanRepayment, ::testing::ValuesIn(kCurrentCases),
                         [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------------------------------------
// One repayment of a simulated loan: its schedule as a panel makes it (the instalment in the
// table is the panel's, with the monthly rate rounded to six decimals).
//
// published_mortgage: the published figures, made with an unrounded monthly rate, are an
// instalment of 794,85, 143 650,41 owed after payment 13, 739,52 a month and about 2 560 saved
// lowering the instalment, 208 months and about 5 727 saved shortening the term. With the rate
// rounded to 0,002083 the panel's instalment is 794,83, 143 650,09 is owed, the lower instalment is
// 739,49 and the savings 2 562,18 and 5 727,43 over the same 208 months.

struct SimulatedCase {
    const char* name;
    double newAmount, rate;
    int terms;
    double instalment;
    int k;
    double amount, fee;
    Expected expected;
};

std::ostream& operator<<(std::ostream& os, const SimulatedCase& c) {
    return os << c.name;
}

class SimulatedLoanRepayment : public ::testing::TestWithParam<SimulatedCase> {};

TEST_P(SimulatedLoanRepayment, MatchesTheExactDecimalReckoning) {
    const SimulatedCase& c = GetParam();
    const calc::Instalment q = calc::CuotaMensual(c.newAmount, c.rate, c.terms);
    ASSERT_NEAR(q.q, c.instalment, kCent);
    const calc::Schedule schedule = calc::CuadroAmortizacion(c.newAmount, q.i, q.q, c.terms);
    expectRepayment(
        calc::RepaySimulatedLoan(schedule, c.newAmount, c.rate, c.terms, q.q, c.k, c.amount, c.fee),
        c.expected);
}

const SimulatedCase kSimulatedCases[] = {
    {"published_mortgage",
     150000,
     2.5,
     240,
     794.83,
     13,
     10000,
     0.25,
     143650.09,
     10000,
     false,
     {794.83, 227, 180426.41, 36774.75},
     {739.49, 227, 167864.23, 34215.32},
     {794.83, 208, 164698.98, 31048.89},
     25,
     2562.18,
     5727.43,
     2537.18,
     5702.43},
    {"before_first_payment",
     60000,
     3.75,
     120,
     600.37,
     0,
     5000,
     2,
     60000,
     5000,
     false,
     {600.37, 120, 72044.4, 12044.06},
     {550.34, 120, 66040.8, 11040.36},
     {600.37, 109, 64896.5, 9896.5},
     100,
     1003.6,
     2147.9,
     903.6,
     2047.9},
    {"before_last_payment",
     12000,
     7,
     48,
     287.35,
     47,
     50,
     0.5,
     285.83,
     50,
     false,
     {287.35, 1, 287.35, 1.67},
     {237.21, 1, 237.21, 1.38},
     {287.35, 1, 237.21, 1.38},
     0.25,
     0.14,
     0.14,
     -0.11,
     -0.11},
    {"larger_than_owed",
     30000,
     4,
     120,
     303.73,
     60,
     40000,
     2,
     16492.4,
     16492.4,
     true,
     {303.73, 60, 18223.8, 1731.41},
     {0, 0, 0, 0},
     {0, 0, 0, 0},
     329.85,
     1731.4,
     1731.4,
     1401.55,
     1401.55},
};

INSTANTIATE_TEST_SUITE_P(Cases, SimulatedLoanRepayment, ::testing::ValuesIn(kSimulatedCases),
                         [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------------------------------------
// What stops a repayment, each told at its own box.

TEST(RepaymentErrors, EachInputHasItsOwn) {
    using calc::RepaymentError;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double rate, instalment, outstanding;
        int k;
        double amount, fee;
        RepaymentError error;
    } const cases[] = {
        {"interest above the instalment", 12, 15, 2000, 0, 100, 1, RepaymentError::NeverRepaid},
        {"after the last payment", 6, 300, 4000, 14, 100, 1, RepaymentError::AfterLastPayment},
        {"before the next payment is 0", 6, 300, 4000, -1, 100, 1, RepaymentError::AfterLastPayment},
        {"nothing owed", 6, 300, 0, 0, 100, 1, RepaymentError::AfterLastPayment},
        {"no amount", 6, 300, 4000, 0, 0, 1, RepaymentError::AmountNotPositive},
        {"half a cent rounds to none", 6, 300, 4000, 0, 0.004, 1, RepaymentError::AmountNotPositive},
        {"negative amount", 6, 300, 4000, 0, -50, 1, RepaymentError::AmountNotPositive},
        {"amount not a number", 6, 300, 4000, 0, nan, 1, RepaymentError::AmountNotPositive},
        {"negative fee", 6, 300, 4000, 0, 100, -0.5, RepaymentError::NegativeFee},
        {"fee not a number", 6, 300, 4000, 0, 100, nan, RepaymentError::NegativeFee},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calc::RepayCurrentLoan(c.rate, c.instalment, c.outstanding, c.k, c.amount, c.fee).error,
                  c.error)
            << c.name;
    // 4 000 at 6 % with 300 a month ends at its 14th payment: the 13th still leaves something.
    EXPECT_EQ(calc::RepayCurrentLoan(6, 300, 4000, 13, 100, 1).error, RepaymentError::None);

    const calc::Instalment q = calc::CuotaMensual(12000, 7, 48);
    const calc::Schedule s = calc::CuadroAmortizacion(12000, q.i, q.q, 48);
    EXPECT_EQ(calc::RepaySimulatedLoan(s, 12000, 7, 48, q.q, 48, 50, 1).error,
              RepaymentError::AfterLastPayment);
    EXPECT_EQ(calc::RepaySimulatedLoan(s, 12000, 7, 48, q.q, -1, 50, 1).error,
              RepaymentError::AfterLastPayment);
    EXPECT_EQ(calc::RepaySimulatedLoan(s, 12000, 7, 48, q.q, 47, 50, 1).error, RepaymentError::None);
}

// ---------------------------------------------------------------------------------------------
// The legal maximum fee at each boundary of the table.

TEST(LegalFeePercent, EachBoundaryOfTheTable) {
    struct Case {
        bool mortgage, variable;
        int age, monthsLeft;
        double percent;
    } const cases[] = {
        // Variable-rate mortgage: 0,25 % in the first 3 years, 0,15 % in years 4 and 5, then 0.
        {true, true, 0, 300, 0.25},
        {true, true, 35, 300, 0.25},
        {true, true, 36, 300, 0.15},
        {true, true, 59, 300, 0.15},
        {true, true, 60, 300, 0},
        {true, true, 400, 2, 0},
        // Fixed-rate mortgage: 2 % in the first 10 years, 1,5 % after.
        {true, false, 0, 360, 2},
        {true, false, 119, 240, 2},
        {true, false, 120, 240, 1.5},
        {true, false, 359, 1, 1.5},
        // Other fixed-rate loans: 1 % with more than 12 months left after the repayment, else 0,5 %.
        {false, false, 0, 13, 1},
        {false, false, 0, 12, 0.5},
        {false, false, 50, 0, 0.5},
        // Other variable-rate loans: none.
        {false, true, 0, 13, 0},
        {false, true, 0, 12, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calc::LegalFeePercent(c.mortgage, c.variable, c.age, c.monthsLeft), c.percent)
            << (c.mortgage ? "mortgage" : "loan") << (c.variable ? " variable" : " fixed") << " age " << c.age
            << " left " << c.monthsLeft;
}

// ---------------------------------------------------------------------------------------------
// The extra-every-month plan.

struct PlanExpected {
    std::vector<std::optional<int>> endMonth;
    std::optional<int> months;
    std::optional<double> interest;
    std::optional<double> total;
};

struct PlanCase {
    const char* name;
    std::vector<calc::PlanLoan> loans;
    double extra;
    PlanExpected none, highestRate, smallestDebt; // "Sense extra" and the two orders
};

std::ostream& operator<<(std::ostream& os, const PlanCase& c) {
    return os << c.name;
}

// ending_loan_frees_its_instalment: the 3 % loan ends on its own at its 3rd payment, and what it
// leaves of that instalment goes to the other loan that same month.
// highest_rate_is_largest_debt: the two orders part, and paying the dearest first costs less.
// never_repaid_without_extra: a loan that "no s'amortitza" never ends without extra ("—").
const PlanCase kPlanCases[] = {
    {"ending_loan_frees_its_instalment",
     {{3, 100, 250}, {6, 150, 5000}},
     50,
     {{3, 37}, 37, 484.59, 5734.59},
     {{3, 19}, 19, 256.73, 5506.73},
     {{2, 19}, 19, 256.98, 5506.98}},
    {"highest_rate_is_largest_debt",
     {{4, 600, 100000}, {3, 200, 8000}, {2, 50, 1500}},
     200,
     {{244, 43, 31}, 244, 46682.31, 156182.31},
     {{129, 43, 31}, 129, 24992.43, 134492.43},
     {{129, 22, 7}, 129, 25123.76, 134623.76}},
    {"equal_rates_in_row_order",
     {{5, 100, 3000}, {5, 100, 2000}, {5, 100, 2500}},
     300,
     {{33, 21, 27}, 33, 449.67, 7949.67},
     {{8, 11, 13}, 13, 218.56, 7718.56},
     {{13, 6, 10}, 13, 218.54, 7718.54}},
    {"never_repaid_without_extra",
     {{12, 15, 2000}, {6, 120, 4000}},
     100,
     {{std::nullopt, 37}, std::nullopt, std::nullopt, std::nullopt},
     {{20, 28}, 28, 550.75, 6550.75},
     {{20, 28}, 28, 550.75, 6550.75}},
    {"extra_larger_than_all_debt",
     {{3, 100, 800}, {9, 60, 400}},
     5000,
     {{9, 7}, 9, 21.04, 1221.04},
     {{1, 1}, 1, 5, 1205},
     {{1, 1}, 1, 5, 1205}},
    {"nothing_extra_still_pools",
     {{8, 100, 500}, {4, 100, 3000}},
     0,
     {{6, 32}, 32, 176.35, 3676.35},
     {{6, 19}, 19, 117.65, 3617.65},
     {{6, 19}, 19, 117.65, 3617.65}},
};

void expectPlan(const calc::PlanResult& r, const PlanExpected& x, const char* order) {
    SCOPED_TRACE(order);
    EXPECT_EQ(r.endMonth, x.endMonth);
    EXPECT_EQ(r.months, x.months);
    ASSERT_EQ(r.interest.has_value(), x.interest.has_value());
    ASSERT_EQ(r.total.has_value(), x.total.has_value());
    if (x.interest) {
        EXPECT_NEAR(*r.interest, *x.interest, kCent);
    }
    if (x.total) {
        EXPECT_NEAR(*r.total, *x.total, kCent);
    }
}

class ExtraPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(ExtraPlan, MatchesTheExactDecimalReckoning) {
    const PlanCase& c = GetParam();
    expectPlan(calc::ExtraPlan(c.loans, c.extra, calc::PlanOrder::None), c.none, "Sense extra");
    expectPlan(calc::ExtraPlan(c.loans, c.extra, calc::PlanOrder::HighestRate), c.highestRate,
               "highest rate");
    expectPlan(calc::ExtraPlan(c.loans, c.extra, calc::PlanOrder::SmallestDebt), c.smallestDebt,
               "smallest debt");
}

// The balances the chart draws end where the plan says each loan does.
TEST_P(ExtraPlan, BalancesEndWithEachLoan) {
    const PlanCase& c = GetParam();
    for (calc::PlanOrder order :
         {calc::PlanOrder::None, calc::PlanOrder::HighestRate, calc::PlanOrder::SmallestDebt}) {
        const calc::PlanResult r = calc::ExtraPlan(c.loans, c.extra, order, true);
        ASSERT_EQ(r.balances.size(), c.loans.size());
        for (std::size_t l = 0; l < c.loans.size(); ++l) {
            const std::vector<double>& b = r.balances[l];
            if (!r.endMonth[l]) {
                EXPECT_TRUE(b.empty()) << c.name << " loan " << l;
                continue;
            }
            ASSERT_GT(b.size(), std::size_t(*r.endMonth[l])) << c.name << " loan " << l;
            EXPECT_EQ(b.front(), c.loans[l].outstanding);
            EXPECT_GT(b[std::size_t(*r.endMonth[l]) - 1], 0) << c.name << " loan " << l;
            for (std::size_t m = std::size_t(*r.endMonth[l]); m < b.size(); ++m)
                EXPECT_EQ(b[m], 0) << c.name << " loan " << l << " month " << m;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtraPlan, ::testing::ValuesIn(kPlanCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Month by month: the 3 % loan's leftover of its last instalment reaches the 6 % loan in the
// month it ends (month 3), and its whole instalment joins the pool from the next.
TEST(ExtraPlanMonths, AnEndingLoanFreesItsInstalmentTheSameMonth) {
    const std::vector<calc::PlanLoan> loans = {{3, 100, 250}, {6, 150, 5000}};
    const std::vector<std::vector<double>> owed = {
        {250, 5000}, {150.63, 4825}, {51.01, 4649.13}, {0, 4423.52}, {0, 4145.64},
    };
    const calc::PlanResult r = calc::ExtraPlan(loans, 50, calc::PlanOrder::HighestRate, true);
    for (std::size_t m = 0; m < owed.size(); ++m)
        for (std::size_t l = 0; l < loans.size(); ++l)
            EXPECT_NEAR(r.balances[l][m], owed[m][l], kCent) << "month " << m << " loan " << l;
}

} // namespace
