/*
 * Builds the savings window's loan list and figures from the other windows on each call, without
 * caching. savingsLoans lists Step 1's rows, then the calculated simulations. defaultFeePercent
 * and repaymentFigures act on one listed loan at payment k. householdPlan rebuilds the list and
 * keeps only Step 1's rows.
 */
#include "savings_model.h"

#include "calc/amounts.h"
#include "common.h"
#include "comparison.h"
#include "panel.h"
#include "step1.h"
#include "step1_names.h"
#include "stress.h"
#include "stress_model.h"

#include <algorithm>

namespace screens {

namespace {

bool isMortgageOption(std::size_t option) {
    return option != 3; // the personal loan of Step 3 is the one simulation that is no mortgage
}

// Step 1's "Terminis" of a row as a whole number of payments (0 when it reads none).
int contractTerms(const core::Window& step1, int row) {
    // The count is rounded half to even. Anything not above 0, NaN included, gives 0, and a large
    // count is capped at twice kMaxRemainingMonths before it becomes an int.
    const double terms =
        calc::roundHalfEven(readForSum(step1.field(FrmPaso1::boxName(row, FrmPaso1::Terms))));
    if (!(terms > 0)) return 0;
    return int(std::min(terms, double(calc::kMaxRemainingMonths) * 2));
}

} // namespace

std::vector<SavingsLoan> savingsLoans(core::App& app) {
    std::vector<SavingsLoan> list;
    // Which loans follow a variable rate: as the stress window says.
    const StressChoices choices = stressChoices(app);
    std::vector<std::string> unreadable;
    const auto current = currentLoans(app, unreadable);
    const core::Window& step1 = app.window(frmPaso1::kWindow);
    for (int row = 0; row < FrmPaso1::kRows; ++row) {
        const CurrentLoan& c = current[std::size_t(row)];
        if (!(c.outstanding > 0)) continue;
        SavingsLoan loan;
        loan.caption = rowCaption(step1, row);
        loan.row = row;
        loan.mortgage = row == 0;
        loan.variable = choices.variable[std::size_t(row)];
        loan.rate = c.rate;
        loan.instalment = c.instalment;
        loan.outstanding = c.outstanding;
        if (c.rest) {
            loan.months = c.rest->months;
            // Age is the payments already made: a contract of 300 terms with 240 months left gives
            // 60, and a walk longer than the contract gives 0. Without a walk, months stays empty
            // and age stays 0.
            loan.age = std::max(0, contractTerms(step1, row) - c.rest->months);
        }
        list.push_back(std::move(loan));
    }
    for (std::size_t option = 1; option < kOptions; ++option) {
        const SimulationPanel* panel = panelOf(app, option);
        // Option 0 is the current situation, so simulations start at 1, and a panel never
        // calculated is left out.
        if (!panel || !panel->lastCalculation()) continue;
        const PanelFigures& f = *panel->lastCalculation();
        SavingsLoan loan;
        loan.caption = optionName(option);
        loan.option = option;
        loan.outOfDate = f.outOfDate;
        loan.mortgage = isMortgageOption(option);
        loan.variable = choices.kinds[option - 1] == RateKind::Variable;
        if (choices.kinds[option - 1] == RateKind::Mixed)
            loan.fixedRateMonths = std::max(0, choices.fixedYears[option - 1]) * 12;
        loan.rate = f.rate;
        loan.instalment = f.instalment;
        loan.outstanding = f.newAmount;
        loan.months = f.terms;
        list.push_back(std::move(loan));
    }
    return list;
}

double defaultFeePercent(const SavingsLoan& loan, int k) {
    // The contract's months after the repayment are those the loan still has without it.
    const int left = loan.months ? std::max(0, *loan.months - k) : calc::kMaxRemainingMonths;
    const int age = loan.age + k;
    // A mixed loan turns variable once its age reaches its fixed part. With 120 fixed months and
    // age 0, a repayment at k = 120 is charged as variable and one at k = 119 as fixed.
    const bool variable = loan.variable || (loan.fixedRateMonths > 0 && age >= loan.fixedRateMonths);
    return calc::LegalFeePercent(loan.mortgage, variable, age, left);
}

calc::EarlyRepayment repaymentFigures(core::App& app, const SavingsLoan& loan, int k, double amount,
                                      double feePercent) {
    if (loan.option == 0)
        return calc::RepayCurrentLoan(loan.rate, loan.instalment, loan.outstanding, k, amount, feePercent);
    const SimulationPanel* panel = panelOf(app, loan.option);
    if (!panel || !panel->lastCalculation()) {
        calc::EarlyRepayment none;
        none.error = calc::RepaymentError::AfterLastPayment; // the option is gone: nothing to repay
        return none;
    }
    const PanelFigures& f = *panel->lastCalculation();
    return calc::RepaySimulatedLoan(panel->schedule(), f.newAmount, f.rate, f.terms, f.instalment, k, amount,
                                    feePercent);
}

HouseholdPlan householdPlan(core::App& app, double extra) {
    HouseholdPlan plan;
    // Only Step 1's rows (option 0) enter the plan; simulations are dropped.
    for (SavingsLoan& loan : savingsLoans(app))
        if (loan.option == 0) plan.loans.push_back(std::move(loan));
    std::vector<calc::PlanLoan> loans;
    for (const SavingsLoan& loan : plan.loans)
        loans.push_back({loan.rate, loan.instalment, loan.outstanding});
    for (std::size_t p = 0; p < kPlanOrders.size(); ++p)
        plan.plans[p] = calc::ExtraPlan(loans, extra, kPlanOrders[p], true);
    const std::optional<double>& base = plan.plans[0].interest;
    // Savings are measured against plan 0, without extra. saved[0] stays empty, as does any plan
    // when its own interest or the base's is missing.
    for (std::size_t p = 1; p < kPlanOrders.size(); ++p)
        if (base && plan.plans[p].interest)
            plan.saved[p] = calc::NormalizarImporte(*base - *plan.plans[p].interest);

    const calc::PlanResult& rate = plan.plans[1];
    const calc::PlanResult& debt = plan.plans[2];
    if (rate.interest && debt.interest) {
        // Lower interest wins. On equal interest the plan with fewer months wins, and on a full
        // tie plan 1 (highest rate first) is kept. For example, 5,000 of interest against 5,200
        // picks plan 1.
        const bool debtFirst = *debt.interest < *rate.interest ||
                               (*debt.interest == *rate.interest && *debt.months < *rate.months);
        plan.better = debtFirst ? 2 : 1;
    } else if (rate.interest) {
        plan.better = 1;
    } else if (debt.interest) {
        plan.better = 2;
    }
    return plan;
}

} // namespace screens
