// The savings window's figures read from the screens: which loans it lists, the fee it pre-fills,
// a repayment of a simulated loan and the household's plan.
//
// The expected figures were computed independently, in exact decimals, by
// tests/unit/figures/repayment_cases.py (the cases named below).
#include "support/model_platform.h"

#include "screens/comparison.h"
#include "screens/savings_model.h"
#include "screens/step1.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/stress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using testsupport::ModelApp;

namespace {

using screens::FrmPaso1;

// Step 1: a mortgage at 4 % (ends at its 244th payment, 274 terms: 30 paid), a loan at 3 % (43
// left of 60: 17 paid), a card at 2 % (31 left, no terms typed) and a row with an instalment but
// nothing outstanding. Simulated: the renewal 150 000 at 2,50 % over 240 months and a new
// personal loan of 8 000 at 7,50 % over 36.
struct SavingsModelTest : ::testing::Test {
    ModelApp m;

    void SetUp() override {
        m.currentLoan(0, "4", "600", "100000", "274");
        m.currentLoan(1, "3", "200", "8.000", "60");
        m.currentLoan(2, "2", "50", "1500");
        m.currentLoan(3, "5", "90", "", "24");
        m.simulate(1, "150000", "240", "2,5"); // the renewal, Step 2's first panel
        m.simulate(3, "8000", "36", "7,5");    // the new personal loan, Step 3
        ASSERT_TRUE(m.platform.messages.empty());
    }
    const std::string& caption(int row) { return screens::rowCaption(m.app.window(frmPaso1::kWindow), row); }
};

TEST_F(SavingsModelTest, RowsWithSomethingOwedThenCalculatedOptions) {
    const std::vector<screens::SavingsLoan> loans = screens::savingsLoans(m.app);
    struct Expected {
        std::string caption;
        int row;
        std::size_t option;
        bool mortgage, variable;
        std::optional<int> months;
        int age;
    } const expected[] = {
        {caption(0), 0, 0, true, true, 244, 30},
        {caption(1), 1, 0, false, false, 43, 17},
        {caption(2), 2, 0, false, false, 31, 0},
        {screens::optionName(1), -1, 1, true, true, 240, 0},
        {screens::optionName(3), -1, 3, false, false, 36, 0},
    };
    ASSERT_EQ(loans.size(), std::size(expected));
    for (std::size_t l = 0; l < loans.size(); ++l) {
        const Expected& x = expected[l];
        SCOPED_TRACE(x.caption);
        EXPECT_EQ(loans[l].caption, x.caption);
        EXPECT_EQ(loans[l].row, x.row);
        EXPECT_EQ(loans[l].option, x.option);
        EXPECT_EQ(loans[l].mortgage, x.mortgage);
        EXPECT_EQ(loans[l].variable, x.variable);
        EXPECT_EQ(loans[l].months, x.months);
        EXPECT_EQ(loans[l].age, x.age);
    }
}

// Which loans are variable is the stress window's choice: a personal loan marked variable owes no
// fee, and a renewal at a mixed rate is fixed for its fixed years.
TEST_F(SavingsModelTest, VariableRatesAsTheStressWindowChose) {
    screens::StressChoices choices = screens::defaultStressChoices();
    choices.variable[0] = false;
    choices.variable[1] = true;
    choices.kinds[0] = screens::RateKind::Mixed;
    choices.fixedYears[0] = 5;
    m.app.window<screens::FrmEstres>(frmEstres::kWindow).setChoices(choices);
    const std::vector<screens::SavingsLoan> loans = screens::savingsLoans(m.app);
    ASSERT_EQ(loans.size(), 5u);
    EXPECT_FALSE(loans[0].variable);
    EXPECT_EQ(screens::defaultFeePercent(loans[0], 0), 2); // a fixed mortgage in its first ten years
    EXPECT_TRUE(loans[1].variable);
    EXPECT_EQ(screens::defaultFeePercent(loans[1], 0), 0);
    EXPECT_FALSE(loans[3].variable);
    EXPECT_EQ(loans[3].fixedRateMonths, 60);
    EXPECT_EQ(screens::defaultFeePercent(loans[3], 59), 2);
    EXPECT_EQ(screens::defaultFeePercent(loans[3], 60), 0);
}

// The loan is as old at the repayment as its payments made by then: its age plus k.
TEST_F(SavingsModelTest, PrefilledFeeAtTheLoansAgeThen) {
    const std::vector<screens::SavingsLoan> loans = screens::savingsLoans(m.app);
    ASSERT_EQ(loans.size(), 5u);
    struct Case {
        std::size_t loan;
        int k;
        double percent;
    } const cases[] = {
        {0, 5, 0.25},  {0, 6, 0.15},  {0, 29, 0.15}, {0, 30, 0}, // variable mortgage aged 30
        {1, 30, 1},    {1, 31, 0.5},                             // fixed loan, 43 months left
        {2, 0, 1},     {2, 18, 1},    {2, 19, 0.5},              // fixed card, 31 months left
        {3, 35, 0.25}, {3, 36, 0.15}, {3, 60, 0},                // the renewal, variable
        {4, 23, 1},    {4, 24, 0.5},                             // the new personal loan, fixed
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::defaultFeePercent(loans[c.loan], c.k), c.percent)
            << loans[c.loan].caption << " after payment " << c.k;
}

// A mixed-rate mortgage is fixed for its first years and variable after: the fee follows the rate
// it has when the repayment is made.
TEST(SavingsFee, MixedRateMortgageTurnsVariable) {
    screens::SavingsLoan mixed;
    mixed.option = 2;
    mixed.mortgage = true;
    mixed.fixedRateMonths = 120;
    mixed.months = 360;
    struct Case {
        int k;
        double percent;
    } const cases[] = {{0, 2}, {119, 2}, {120, 0}, {359, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(screens::defaultFeePercent(mixed, c.k), c.percent) << "after payment " << c.k;
    mixed.fixedRateMonths = 24;
    EXPECT_EQ(screens::defaultFeePercent(mixed, 24), 0.25);
    EXPECT_EQ(screens::defaultFeePercent(mixed, 36), 0.15);
}

// published_mortgage: 10 000 after payment 13 of the renewal, at the pre-filled 0,25 %.
TEST_F(SavingsModelTest, RepaymentOfASimulatedLoanUsesItsSchedule) {
    const std::vector<screens::SavingsLoan> loans = screens::savingsLoans(m.app);
    ASSERT_EQ(loans.size(), 5u);
    const screens::SavingsLoan& renewal = loans[3];
    const calc::EarlyRepayment e =
        screens::repaymentFigures(m.app, renewal, 13, 10000, screens::defaultFeePercent(renewal, 13));
    ASSERT_EQ(e.error, calc::RepaymentError::None);
    EXPECT_NEAR(e.owed, 143650.09, 1e-6);
    EXPECT_NEAR(e.without.payments, 180426.41, 1e-6);
    EXPECT_NEAR(e.lowerInstalment.instalment, 739.49, 1e-6);
    EXPECT_EQ(e.shorterTerm.months, 208);
    EXPECT_NEAR(e.fee, 25, 1e-6);
    EXPECT_NEAR(e.netLower, 2537.18, 1e-6);
    EXPECT_NEAR(e.netShorter, 5702.43, 1e-6);
}

// highest_rate_is_largest_debt with 200 € a month: the plan is over Step 1's rows alone, and
// paying the dearest (and largest) debt first saves more.
TEST_F(SavingsModelTest, PlanOverStep1AndTheBetterOrder) {
    const screens::HouseholdPlan plan = screens::householdPlan(m.app, 200);
    ASSERT_EQ(plan.loans.size(), 3u);
    using Ends = std::vector<std::optional<int>>;
    EXPECT_EQ(plan.plans[0].endMonth, (Ends{244, 43, 31}));
    EXPECT_EQ(plan.plans[1].endMonth, (Ends{129, 43, 31}));
    EXPECT_EQ(plan.plans[2].endMonth, (Ends{129, 22, 7}));
    ASSERT_EQ(plan.better, std::optional<std::size_t>(1));
    ASSERT_TRUE(plan.saved[1] && plan.saved[2]);
    EXPECT_NEAR(*plan.saved[1], 46682.31 - 24992.43, 1e-6);
    EXPECT_NEAR(*plan.saved[2], 46682.31 - 25123.76, 1e-6);
    EXPECT_FALSE(plan.saved[0]);
}

} // namespace
