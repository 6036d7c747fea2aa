// The household's options under rises of 0 to 3 points, read from the screens.
//
// The expected figures were computed independently, in exact decimals, by
// tests/unit/figures/stress_cases.py (its "household" section).
#include "support/model_platform.h"

#include "screens/comparison.h"
#include "screens/step5.h"
#include "screens/step5_names.h"
#include "screens/stress_model.h"

#include <gtest/gtest.h>

#include <optional>

using testsupport::ModelApp;

namespace {

// A mortgage at 3 % and a fixed personal loan at 7,5 %; the renewal (variable), the new mortgage
// and the new personal loan calculated; an income of 2.500 €.
struct StressModelTest : ::testing::Test {
    ModelApp m;
    screens::StressChoices choices = screens::defaultStressChoices();

    void SetUp() override {
        m.currentLoan(0, "3", "711,32", "150000");
        m.currentLoan(1, "7,5", "250", "8000");
        m.simulate(1, "150000", "300", "3");
        m.simulate(2, "160000", "360", "2,5");
        m.simulate(3, "8000", "36", "7,5");
        m.app.open(frmPaso5::kWindow);
        m.write(frmPaso5::kWindow, frmPaso5::txtIngMensu, "2500");
        choices.kinds[1] = screens::RateKind::Mixed;
        choices.fixedYears[1] = 10;
        ASSERT_TRUE(m.platform.messages.empty());
    }
};

TEST_F(StressModelTest, EachOptionUnderEachRise) {
    struct Figures {
        double monthly;
        double total;
        double share;
        const char* band;
    };
    // [option][rise]: things as they are, renewal, new mortgage, new personal loan.
    const Figures expected[4][screens::kRises] = {
        {{961.32, 222348.39, 38.45, "Precaució"},
         {1041.72, 246470.63, 41.67, "Situació de risc"},
         {1126.92, 272029.82, 45.08, "Situació de risc"},
         {1216.45, 298890.41, 48.66, "Situació de risc"}},
        {{961.32, 222349.70, 38.45, "Precaució"},
         {1038.88, 244686.98, 41.56, "Situació de risc"},
         {1120.96, 268326.02, 44.84, "Situació de risc"},
         {1207.13, 293142.98, 48.29, "Situació de risc"}},
        // Mixed for ten years: a rise moves its band only from +2 points.
        {{882.16, 236531.30, 35.29, "Precaució"},
         {941.93, 250876.10, 37.68, "Precaució"},
         {1004.76, 265955.30, 40.19, "Situació de risc"},
         {1070.63, 281764.10, 42.83, "Situació de risc"}},
        // A fixed personal loan beside the variable mortgage.
        {{960.17, 222353.29, 38.41, "Precaució"},
         {1040.57, 246475.53, 41.62, "Situació de risc"},
         {1125.77, 272034.72, 45.03, "Situació de risc"},
         {1215.30, 298895.31, 48.61, "Situació de risc"}},
    };
    const screens::StressTable table = screens::stressOptions(m.app, choices);
    const screens::Comparison comparison = screens::compareOptions(m.app);
    ASSERT_EQ(table.income, 2500);
    for (std::size_t k = 0; k < 4; ++k) {
        const screens::StressedOption& o = table.options[k];
        EXPECT_TRUE(o.calculated) << k;
        EXPECT_EQ(o.name, comparison.options[k].name);
        // With no rise, the comparison's own figures.
        EXPECT_EQ(o.monthly[0], comparison.options[k].monthly) << k;
        EXPECT_EQ(o.total[0], comparison.options[k].total) << k;
        EXPECT_EQ(o.totalToday, comparison.options[k].total) << k;
        for (std::size_t d = 0; d < std::size_t(screens::kRises); ++d) {
            const Figures& e = expected[k][d];
            ASSERT_TRUE(o.monthly[d] && o.total[d] && o.share[d]) << k << " +" << d;
            EXPECT_NEAR(*o.monthly[d], e.monthly, 1e-6) << k << " +" << d;
            EXPECT_NEAR(*o.total[d], e.total, 1e-6) << k << " +" << d;
            EXPECT_NEAR(*o.share[d], e.share, 1e-9) << k << " +" << d;
            EXPECT_EQ(screens::FrmPaso5::bandName(*o.share[d]), e.band) << k << " +" << d;
        }
    }
    // The regroupings have not been calculated.
    for (std::size_t k = 4; k < screens::kOptions; ++k) {
        const screens::StressedOption& o = table.options[k];
        EXPECT_FALSE(o.calculated) << k;
        for (std::size_t d = 0; d < std::size_t(screens::kRises); ++d)
            EXPECT_FALSE(o.monthly[d] || o.total[d] || o.share[d]) << k << " +" << d;
        EXPECT_FALSE(o.totalToday) << k;
    }
}

// Which loans are variable is the household's choice: a mortgage taken as fixed pays the same
// under every rise, and so does a simulated loan chosen fixed.
TEST_F(StressModelTest, FixedChoicesPayTheSame) {
    choices.variable[0] = false;
    choices.kinds[0] = screens::RateKind::Fixed;
    const screens::StressTable table = screens::stressOptions(m.app, choices);
    for (std::size_t k : {0u, 1u, 3u})
        for (std::size_t d = 1; d < std::size_t(screens::kRises); ++d) {
            EXPECT_EQ(table.options[k].monthly[d], table.options[k].monthly[0]) << k << " +" << d;
            EXPECT_EQ(table.options[k].total[d], table.options[k].total[0]) << k << " +" << d;
        }
}

// A kept loan that is never repaid at its own rate: marked variable, the options that keep it
// have no figure under a rise; marked fixed, they keep its instalment, and no total, as the
// comparison has none. An option that pays it off is not affected.
TEST_F(StressModelTest, KeptLoanNeverRepaid) {
    m.currentLoan(2, "12", "10", "1000");
    for (bool variable : {true, false}) {
        choices.variable[2] = variable;
        const screens::StressTable table = screens::stressOptions(m.app, choices);
        const screens::Comparison comparison = screens::compareOptions(m.app);
        for (std::size_t k : {0u, 1u, 2u}) {
            const screens::StressedOption& o = table.options[k];
            EXPECT_EQ(o.monthly[0], comparison.options[k].monthly) << k;
            ASSERT_TRUE(o.monthly[0]);
            EXPECT_FALSE(o.total[0]) << k;
            for (std::size_t d = 1; d < std::size_t(screens::kRises); ++d) {
                EXPECT_EQ(o.monthly[d].has_value(), !variable) << k << " +" << d;
                EXPECT_EQ(o.share[d].has_value(), !variable) << k << " +" << d;
                EXPECT_FALSE(o.total[d]) << k << " +" << d;
            }
        }
        // The new personal loan keeps only the mortgage.
        EXPECT_NEAR(*table.options[3].monthly[2], 1125.77, 1e-6) << variable;
        EXPECT_NEAR(*table.options[3].total[2], 272034.72, 1e-6) << variable;
    }
}

} // namespace
