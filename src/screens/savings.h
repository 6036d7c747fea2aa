// The savings window: what repaying a sum early on one loan saves, lowering the instalment or the
// term, net of the fee; and what an extra amount every month does to every debt in either order.
// Our own names in the screens' style: FrmEstalvis (frmEstalvis), cboPrestec, GridAvancament...
// Everything else is in English.
#pragma once

#include "core/app.h"
#include "savings_model.h"
#include "savings_names.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace screens {

// One line of the plan's chart: a loan's debt month by month under one plan, and what it pays.
struct SavingsChartLine {
    std::string name; // "Hipoteca · Sense extra"
    std::vector<double> balances;
    double total = 0;
};

class FrmEstalvis : public core::Window {
public:
    static constexpr int kRepaymentColumns = 8; // the way, then seven figures
    static constexpr int kPlanColumns = 6;      // the loan, outstanding, rate, three end months
    static constexpr int kPlanTotalsColumns = 5;
    static constexpr const char* kLoanChoice = frmEstalvis::cboPrestec;
    static constexpr const char* kRepaymentGrid = frmEstalvis::GridAvancament;
    static constexpr const char* kPlanGrid = frmEstalvis::GridPla;
    static constexpr const char* kPlanTotalsGrid = frmEstalvis::GridPlaTotals;
    static constexpr const char* kRepaymentSummary = frmEstalvis::lblAvancament;
    static constexpr const char* kPlanSummary = frmEstalvis::lblPla;
    // The boxes the household file keeps, in the order they are restored.
    static constexpr const char* kBoxes[] = {frmEstalvis::txtImport, frmEstalvis::txtDespres,
                                             frmEstalvis::txtComissio, frmEstalvis::txtExtra};

    explicit FrmEstalvis(core::App& application);
    void load() override;
    void activate() override;

    // The loan picked, named the same in every language: "frmPaso1/Text7" (a Step 1 row by its
    // outstanding capital's box) or a simulation panel's key ("frmPaso2/Image9"); empty for none.
    std::string chosenLoan() const;
    // Picks the loan so named when the list has it (a restored household file); false otherwise.
    bool chooseLoan(const std::string& key);
    // Whether the fee box holds what the user typed rather than the legal maximum.
    bool feeTyped() const { return m_feeTyped; }
    void setFeeTyped(bool typed) { m_feeTyped = typed; }

    void calculateRepayment();
    void calculatePlan();

    // Every loan the list may name (chosenLoan), whatever the screens hold now: what a household
    // file may keep of the list.
    static std::vector<std::string> possibleLoans();
    // A new household's window: empty boxes, nothing calculated, the legal fee.
    void reset();
    // After a household's boxes and loan were written back: the fee counts as typed when it is
    // not the legal maximum, and what the boxes allow is worked out again.
    void restored();

    // The figures behind the grids as last calculated (chart, print, workbook).
    const std::optional<HouseholdPlan>& plan() const { return m_plan; }
    double planExtra() const { return m_planExtra; }
    // Each loan's debt month by month without extra and under the better order, from the plan
    // last calculated; none before it, or when no order ends. A loan that never ends has no line.
    std::vector<SavingsChartLine> chartLines() const;
    // Told after each calculation and each change of the out-of-date marks (the open chart).
    std::function<void()> onRefresh;

private:
    void listLoans();
    void loanChanged();
    void prefillFee();
    const SavingsLoan* loan() const;
    std::string repaymentInputs() const;
    std::string planInputs() const;
    void markOutOfDate();
    void writeRepaymentHeadings();
    void writePlanHeadings();
    void paper(core::App::PaperCommand command);

    std::vector<SavingsLoan> m_loans;             // the list's loans, in its order
    std::vector<std::string> m_keys;              // their keys (chosenLoan)
    bool m_feeTyped = false;                      // the user typed the fee for this loan
    bool m_writingFee = false;                    // the window itself writes the fee box
    std::optional<std::string> m_repaymentInputs; // what the shown repayment was calculated from
    std::optional<std::string> m_planInputs;      // and the shown plan
    std::optional<HouseholdPlan> m_plan;
    double m_planExtra = 0;
};

} // namespace screens
