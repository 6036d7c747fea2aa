// The comparison window: what the household pays per month, in total and until when with each
// option, from Step 1's current loans and the last calculation of each simulation panel.
// Our own names in the screens' style: FrmComparativa (frmComparativa), GridComparativa.
// Everything else is in English.
#pragma once

#include "comparison_names.h"
#include "core/app.h"
#include "simulations.h"
#include "step1.h"

#include "calc/break_even.h"
#include "calc/total_cost.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace screens {

// The figures behind one row of the table; an empty figure shows "—".
struct ComparisonOption {
    std::string name;
    bool calculated = false; // rows 2 to 6: its panel has been calculated
    bool outOfDate = false;  // a box of its panel changed since
    std::optional<double> monthly;
    std::optional<double> total;
    std::optional<int> months;
    std::optional<double> expenses;
    std::optional<double> additional;
    std::optional<double> annualCost; // a fraction: 0.0356 for 3,56 %
    // Rows 2 to 6: its position month by month against things as they are; empty when a loan of
    // either is never repaid.
    std::optional<calc::BreakEven> breakEven;
};

struct Comparison {
    std::array<ComparisonOption, kOptions> options; // things as they are, then each simulation
    std::optional<double> income;                   // Step 5's typed income, when it reads above 0
    std::vector<std::string> neverRepaid;           // Step 1 rows that "no s'amortitza", by caption
    std::vector<std::string> unreadable;            // Step 1 boxes that cannot be read, named
};

class SimulationPanel;

// A Step 1 loan as the comparison reads it.
struct CurrentLoan {
    double rate = 0;
    double instalment = 0;
    double outstanding = 0;
    std::optional<calc::Payoff> rest; // empty: it "no s'amortitza"
};

// Step 1's loans as the comparison reads them; unreadable boxes count 0 and are named.
std::array<CurrentLoan, FrmPaso1::kRows> currentLoans(core::App& app, std::vector<std::string>& unreadable);
// A Step 1 row by its caption, as the screen shows it.
const std::string& rowCaption(const core::Window& step1, int row);
// The panel of option k > 0, when its window exists.
const SimulationPanel* panelOf(core::App& app, std::size_t option);

// The name of an option whose panel changed since its last calculation, marked so.
std::string outOfDateName(const std::string& name);

// Reads the screens as they are now; creates Step 1 hidden if needed, no other window.
Comparison compareOptions(core::App& app);

// Step 5's typed income, when it reads above 0.
std::optional<double> monthlyIncome(core::App& app);

// The sentences under the table on when each option with expenses pays them back, or, when it
// does not, when it was ahead and what it costs more in the end.
std::string breakEvenSentences(const Comparison& comparison);

// The share of the income that every instalment the household pays with an option takes, in
// percent to two decimals, as the comparison shows it; empty without a monthly figure or an income.
std::optional<double> incomeShare(const ComparisonOption& option, const std::optional<double>& income);

// The household's debt still owed month by month with option k (0: as things are), counted as
// compareOptions counts its total: [0] now, [m] after m months, to the last payment. Empty when
// the option has no total (not calculated, or a loan it keeps is never repaid).
std::vector<double> debtByMonth(core::App& app, std::size_t option);

class FrmComparativa : public core::Window {
public:
    static constexpr int kColumns = 11;
    static constexpr const char* kGrid = frmComparativa::GridComparativa;
    static constexpr const char* kNotes = frmComparativa::lblMotius; // under the table: why a cell shows "—"
    static constexpr const char* kSummary = frmComparativa::lblResum; // and what it all means, in sentences
    static constexpr const char* kBreakEven =
        frmComparativa::lblBreakEven;                             // when each option's expenses pay back
    static constexpr std::array<int, 2> kPercentColumns = {8, 9}; // annual cost, share of income
    static constexpr const char* kChartButton = frmComparativa::cmdChart;
    static constexpr const char* kPrintButton = frmComparativa::cmdPrint;
    static constexpr const char* kPdfButton = frmComparativa::cmdPdf;

    explicit FrmComparativa(core::App& application);
    void load() override;
    void activate() override;

    // Rewrites the table and the lines under it from the screens.
    void refresh();
    const Comparison& shown() const { return m_shown; }
    // Told after each refresh (the open chart).
    std::function<void()> onRefresh;

private:
    void paper(core::App::PaperCommand command);

    Comparison m_shown;
};

} // namespace screens
