// A loan's figures if its rate rose: the panels' instalment, a current loan revised from its next
// payment and a simulated one after its fixed months.
//
// The expected figures were computed independently, in exact decimals, by
// tests/unit/figures/stress_cases.py (run it to see them all).
#include "calc/loan.h"
#include "calc/stress.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr std::optional<double> kNone = std::nullopt;

// ---------------------------------------------------------------------------------------------
// PanelInstalment

TEST(PanelInstalment, WorkedCasesAndRefusals) {
    struct Case {
        const char* name;
        double amount;
        double rate;
        int terms;
        std::optional<double> instalment;
    };
    const Case cases[] = {
        // The published stress table (150.000 € over 300 months) with the panels' six-decimal
        // monthly rate; a lender's unrounded rate gives 635,78 and 791,76.
        {"TwoPercent", 150000, 2, 300, 635.81},
        {"ThreePercent", 150000, 3, 300, 711.32},
        {"FourPercent", 150000, 4, 300, 791.72},
        {"RateBelowAHalfRoundsDown", 150000, 2.004, 300, 635.81},
        {"RateOnAHalfRoundsUp", 150000, 2.005, 300, 636.51},
        {"WorkedExampleThousandAtTwelve", 1000, 12, 3, 340.02},
        {"NothingOwed", 0, 3, 12, 0},
        {"LongestTermsStillCalculate", 100000, 25, calc::kMaxTerms, 2083.30},
        {"LongestTermsOverflow", 100000, 28, calc::kMaxTerms, kNone},
        {"RateRoundingToZero", 1000, 0.004, 12, kNone},
        {"NoTerms", 1000, 1, 0, kNone},
        {"TooManyTerms", 1000, 1, calc::kMaxTerms + 1, kNone},
        {"NegativeAmount", -1, 1, 12, kNone},
    };
    for (const Case& c : cases) {
        const std::optional<double> q = calc::PanelInstalment(c.amount, c.rate, c.terms);
        ASSERT_EQ(q.has_value(), c.instalment.has_value()) << c.name;
        if (q) {
            EXPECT_NEAR(*q, *c.instalment, 1e-9) << c.name;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// StressCurrentLoan

TEST(StressCurrentLoan, WorkedCases) {
    struct Case {
        const char* name;
        double rate;
        double instalment;
        double outstanding;
        bool variable;
        double rise;
        std::optional<double> newInstalment;
        std::optional<double> total; // empty: never repaid
        int months;
    };
    const Case cases[] = {
        // A mortgage repaid in 300 months at its own rate, revised on those 300 months.
        {"VariableMortgagePlusOne", 3, 711.32, 150000, true, 1, 791.72, 237516.93, 301},
        {"VariableMortgagePlusTwo", 3, 711.32, 150000, true, 2, 876.92, 263076.12, 301},
        {"VariableMortgagePlusThree", 3, 711.32, 150000, true, 3, 966.45, 289936.71, 301},
        {"ShorterVariableLoan", 3.5, 500, 60000, true, 2, 559.21, 82763.85, 149},
        {"VariablePersonalLoan", 7.5, 250, 8000, true, 3, 260.02, 9360.66, 36},
        // Nothing changes: fixed-rate, no rise, nothing owed.
        {"FixedRateMortgage", 3, 711.32, 150000, false, 2, 711.32, 213394.69, 300},
        {"NoRise", 3, 711.32, 150000, true, 0, 711.32, 213394.69, 300},
        {"FixedPersonalLoan", 7.5, 250, 8000, false, 3, 250, 8953.70, 36},
        {"NothingOwed", 3, 100, 0, true, 2, 100, 0, 0},
        // Never repaid at its own rate: a variable one has no figures, a fixed one keeps its
        // instalment and still has no total.
        {"VariableNeverRepaid", 12, 10, 1000, true, 1, kNone, kNone, 0},
        {"FixedNeverRepaid", 12, 10, 1000, false, 1, 10, kNone, 0},
        // Revised to the cent over 32.767 months, the interest then eats the whole instalment.
        {"RevisedWalkNeverEnds", 0, 0.01, 327.67, true, 1, 0.27, kNone, 0},
        // A rise to a rate of 0 % is no rate a panel calculates with.
        {"RiseToNoRate", -1, 100, 1000, true, 1, kNone, kNone, 0},
    };
    for (const Case& c : cases) {
        const std::optional<calc::Payoff> own = calc::RemainingPayments(c.rate, c.instalment, c.outstanding);
        const calc::StressedCurrentLoan s =
            calc::StressCurrentLoan(c.rate, c.instalment, c.outstanding, own, c.variable, c.rise);
        ASSERT_EQ(s.instalment.has_value(), c.newInstalment.has_value()) << c.name;
        if (s.instalment) {
            EXPECT_NEAR(*s.instalment, *c.newInstalment, 1e-9) << c.name;
        }
        ASSERT_EQ(s.rest.has_value(), c.total.has_value()) << c.name;
        if (!s.rest) continue;
        EXPECT_NEAR(s.rest->total, *c.total, 1e-6) << c.name;
        EXPECT_EQ(s.rest->months, c.months) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// StressSimulatedLoan

TEST(StressSimulatedLoan, WorkedCases) {
    struct Case {
        const char* name;
        double amount;
        double rate;
        int terms;
        int fixedMonths;
        double rise;
        std::optional<double> newInstalment; // empty: no figures
        double total;
    };
    const Case cases[] = {
        {"VariableRevisedAfterAYear", 150000, 3, 300, 12, 2, 870.96, 259372.32},
        {"MixedTenYearsFixed", 150000, 3, 300, 120, 1, 761.87, 222495.00},
        {"RevisedFromTheFirstPayment", 150000, 3, 300, 0, 3, 966.45, 289935.00},
        {"RevisedForTheLastPaymentOnly", 150000, 3, 300, 299, 1, 710.60, 213395.28},
        // Nothing changes.
        {"FixedPeriodIsTheWholeTerm", 150000, 3, 300, 300, 3, 711.32, 213396.00},
        {"FixedPeriodBeyondTheTerm", 150000, 3, 300, 360, 3, 711.32, 213396.00},
        {"NoRise", 150000, 3, 300, 12, 0, 711.32, 213396.00},
        // At the longest terms +1 point still calculates, +3 overflows as a panel would.
        {"LongestTermsPlusOne", 100000, 25, calc::kMaxTerms, 12, 1, 2166.70, 70995258.10},
        {"LongestTermsOverflow", 100000, 25, calc::kMaxTerms, 12, 3, kNone, 0},
    };
    for (const Case& c : cases) {
        // The panel's own calculation, as it keeps it.
        const calc::Instalment own = calc::CuotaMensual(c.amount, c.rate, c.terms);
        const calc::Schedule schedule = calc::CuadroAmortizacion(c.amount, own.i, own.q, c.terms);
        const auto s =
            calc::StressSimulatedLoan(schedule, c.amount, c.rate, c.terms, own.q, c.fixedMonths, c.rise);
        ASSERT_EQ(s.has_value(), c.newInstalment.has_value()) << c.name;
        if (!s) continue;
        EXPECT_NEAR(s->instalment, *c.newInstalment, 1e-9) << c.name;
        EXPECT_NEAR(s->total, c.total, 1e-6) << c.name;
    }
}

} // namespace
