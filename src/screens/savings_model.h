// The figures of the savings window (frmEstalvis) from the screens as they are: the loans a
// household can repay early (Step 1's rows with an outstanding capital, then the calculated
// simulations), one early repayment of any of them, and the extra-every-month plan over Step 1's
// loans. Boxes are read as the comparison reads them: an unreadable box counts 0.
#pragma once

#include "calc/repayment.h"
#include "core/app.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace screens {

// A loan of the window's list.
struct SavingsLoan {
    std::string caption;    // Step 1's row caption, or the comparison's option name
    int row = -1;           // Step 1 row (0 the mortgage), -1 for a simulation
    std::size_t option = 0; // the comparison's option (1 to 5) of a simulation, 0 for a Step 1 row
    bool outOfDate = false; // a simulation whose panel changed since its calculation
    bool mortgage = false;  // Step 1 row 0 and options 1, 2, 4 and 5
    bool variable = false;  // as the stress window's choices say (the mortgage variable by default)
    // A simulation at a mixed rate: how many payments it makes at its fixed rate. It counts as
    // fixed for a repayment made before then and as variable after (0 for any other loan).
    int fixedRateMonths = 0;
    double rate = 0; // annual, in percent as read (a simulation's to two decimals)
    double instalment = 0;
    double outstanding = 0; // a simulation's new amount
    // Step 1: the walk's months, empty when it "no s'amortitza"; a simulation: its terms.
    std::optional<int> months;
    // Payments made before now: Step 1's "Terminis" less its months (at least 0); 0 for a
    // simulation, whose age at a repayment is k.
    int age = 0;
};

// Step 1's rows with an outstanding capital above 0 in row order, then the simulations whose
// panel has been calculated, in the comparison's order. Creates Step 1 hidden if needed.
std::vector<SavingsLoan> savingsLoans(core::App& app);

// The fee the window pre-fills for a repayment after payment k: the legal maximum at the loan's
// age then (age + k) with the months the contract still has after payment k.
double defaultFeePercent(const SavingsLoan& loan, int k);

// One early repayment of X after payment k with a fee of f % on the loan as the screens hold it now.
calc::EarlyRepayment repaymentFigures(core::App& app, const SavingsLoan& loan, int k, double amount,
                                      double feePercent);

// The three plans the window compares: "Sense extra", "Primer el tipus més alt", "Primer el deute
// més petit".
inline constexpr std::array<calc::PlanOrder, 3> kPlanOrders = {
    calc::PlanOrder::None, calc::PlanOrder::HighestRate, calc::PlanOrder::SmallestDebt};

struct HouseholdPlan {
    std::vector<SavingsLoan> loans;        // Step 1's rows with an outstanding capital, in row order
    std::array<calc::PlanResult, 3> plans; // in kPlanOrders' order, with the balances for the chart
    // The order that pays less interest (1 or 2 in kPlanOrders); on a tie the one that ends sooner,
    // then the highest rate first. Empty when neither plan ends.
    std::optional<std::size_t> better;
    // Interest saved by plans 1 and 2 against "Sense extra"; empty when either has no interest.
    std::array<std::optional<double>, 3> saved;
};

// The plan for an extra amount each month over Step 1's loans with an outstanding capital.
HouseholdPlan householdPlan(core::App& app, double extra);

} // namespace screens
