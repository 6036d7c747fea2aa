/*
 * Compares what the household pays today on its Step 1 loans with each option calculated on the
 * simulation screens, and shows the result as a table followed by sentences. compareOptions reads
 * Step 1 through currentLoans and adds up today's figures. For each option whose panel holds a
 * last calculation, it combines the current loans that option keeps with the new loan, then
 * matches month-by-month positions against today's to find a break-even. Option 0 is today, and
 * option k from 1 onwards is kSimulations[k - 1]. FrmComparativa::refresh runs compareOptions on
 * load and on each activation, keeps the result in m_shown, fills the grid and writes the notes,
 * the summary and the break-even sentences. debtByMonth rebuilds one option's outstanding debt
 * month by month.
 */
#include "comparison.h"
#include "comparison_names.h"
#include "savings_names.h"
#include "stress_names.h"

#include "calc/amounts.h"
#include "calc/figure_text.h"
#include "calc/total_cost.h"
#include "calc/translate.h"
#include "common.h"
#include "panel.h"
#include "step1.h"
#include "step1_names.h"
#include "step5.h"
#include "step5_names.h"

#include <algorithm>

namespace screens {

namespace {

// Column order of the grid. refresh pushes each row's cells in this same order. The texts are only
// marked for translation here and are translated when the grid is filled.
constexpr const char* kHeadings[FrmComparativa::kColumns] = {
    QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Opció"),
    QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Quota mensual"),
    QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Diferència mensual"),
    QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Total a pagar"),
    QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Diferència total"),
    QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Mesos fins a acabar"),
    QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Despeses"),
    QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Import addicional"),
    QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Cost anual efectiu"),
    QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "% sobre ingressos"),
    QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Recupera el cost al mes")};

// A box read as its screen reads it for a sum; an unreadable one counts 0 and is named.
double readStep1(const core::Window& step1, int row, int column, std::vector<std::string>& unreadable) {
    // An invalid box counts 0 and is listed as "row caption, box caption ("text")". A box not
    // marked invalid whose text still fails to parse also counts 0, but is not listed.
    const core::Field& box = step1.field(FrmPaso1::boxName(row, column));
    if (!box.invalid()) return calc::tryLeerImporte(box.text()).value_or(0);
    unreadable.push_back(calc::withArguments(calc::translate("frmComparativa", "%1, %2 (\"%3\")"),
                                             {rowCaption(step1, row), box.label(), box.text()}));
    return 0;
}

// Instalments, totals and months of a set of current loans; total and months are empty when any
// of them never ends.
struct Sum {
    // Totals and months start at 0, not empty, so a set with no loans sums to a total of 0 over 0
    // months.
    double monthly = 0;
    std::optional<double> total = 0.0;
    std::optional<int> months = 0;
    void add(const CurrentLoan& loan) {
        monthly += loan.instalment;
        addTotal(loan.rest);
    }
    // A loan that never ends empties total and months for good: later loans cannot restore them,
    // because both updates below check for a value first.
    void addTotal(const std::optional<calc::Payoff>& p) {
        if (!p) {
            total.reset();
            months.reset();
            return;
        }
        if (total) *total += p->total;
        // The household pays until its last loan ends, so months takes the longest. Loans ending
        // at 24 and 60 months give 60, and their totals are added.
        if (months) months = std::max(*months, p->months);
    }
};

// The Step 1 rows an option keeps paying beside its new loan.
bool keeps(std::size_t option, std::size_t row) {
    return keepsLoan(keptLoans(option), int(row));
}

} // namespace

const std::string& rowCaption(const core::Window& step1, int row) {
    // The row must lie in 0..kRows-1, since it indexes kRowLabels directly.
    return step1.label(FrmPaso1::kRowLabels[std::size_t(row)]).caption();
}

// Option must be 1 or more, because option 0 is today and has no panel. The panel is found by the
// address of its simulation. The result is null when the window is not open or no panel on it
// matches.
const SimulationPanel* panelOf(core::App& app, std::size_t option) {
    const Simulation& s = kSimulations[option - 1];
    core::Window* w = app.existing(s.window);
    if (!w) return nullptr;
    for (const SimulationPanel* p : simulationPanels(*w))
        if (&p->simulation() == &s) return p;
    return nullptr;
}

// Each row's rate, instalment and outstanding balance are read. rest is empty for a loan that
// RemainingPayments finds is never repaid. Unreadable boxes are appended to the caller's list,
// which is not cleared first.
std::array<CurrentLoan, FrmPaso1::kRows> currentLoans(core::App& app, std::vector<std::string>& unreadable) {
    const core::Window& step1 = app.window(frmPaso1::kWindow);
    std::array<CurrentLoan, FrmPaso1::kRows> loans;
    for (int row = 0; row < FrmPaso1::kRows; ++row) {
        CurrentLoan& loan = loans[std::size_t(row)];
        loan.rate = readStep1(step1, row, FrmPaso1::Rate, unreadable);
        loan.instalment = readStep1(step1, row, FrmPaso1::Instalment, unreadable);
        loan.outstanding = readStep1(step1, row, FrmPaso1::Outstanding, unreadable);
        loan.rest = calc::RemainingPayments(loan.rate, loan.instalment, loan.outstanding);
    }
    return loans;
}

// For each option with expenses, when they pay back, or when it is ahead and what it costs more in
// the end. "Ahead" counts a tie, as the break-even month does. An option ahead in several stretches
// is told from the first month it was ahead to the last; one that catches up only with the last
// payment of either side is told so.
std::string breakEvenSentences(const Comparison& c) {
    std::string text;
    auto add = [&text](const std::string& s) {
        if (!text.empty()) text += " ";
        text += s;
    };
    bool received = false;
    // Starts at 1: today has neither expenses nor a break-even.
    for (std::size_t k = 1; k < c.options.size(); ++k) {
        const ComparisonOption& o = c.options[k];
        // Options without a break-even walk, without expenses, or with expenses that round to 0 or
        // less get no sentence, and do not count towards the closing note either.
        if (!o.breakEven || !o.expenses || cents(*o.expenses) <= 0) continue;
        const calc::BreakEven& b = *o.breakEven;
        const std::string name = quoted(o.name);
        // finalGap is in cents. A gap of 12345 is written as 123,45 € more.
        const std::string more = calc::WriteAmount(double(b.finalGap) / 100);
        // A payback before the last month is an ordinary recovery. One in the last month is told
        // apart, unless the walk has only one month. For example, month 30 of 240 recovers at
        // month 30, while month 240 of 240 recovers only with the last payment.
        if (b.month && (*b.month < b.lastMonth || b.lastMonth == 1))
            add(calc::withArguments(calc::translate("frmComparativa", "%1 recupera les despeses al mes %2."),
                                    {name, calc::WriteMonths(*b.month)}));
        else if (b.month)
            add(calc::withArguments(
                calc::translate("frmComparativa",
                                "%1 només recupera les despeses al final, al mes %2, amb l'últim pagament."),
                {name, calc::WriteMonths(*b.month)}));
        else if (b.ahead.empty())
            add(calc::withArguments(
                calc::translate("frmComparativa",
                                "%1 no va mai per davant de la situació actual, i en total costa %2 € més."),
                {name, more}));
        else if (b.ahead.size() > 1)
            add(calc::withArguments(
                calc::translate(
                    "frmComparativa",
                    "%1 va per davant a estones entre els mesos %2 i %3, però en total costa %4 € més."),
                {name, calc::WriteMonths(b.ahead.front().first), calc::WriteMonths(b.ahead.back().last),
                 more}));
        else if (b.ahead.front().first == b.ahead.front().last)
            add(calc::withArguments(
                calc::translate("frmComparativa",
                                "%1 va per davant només al mes %2, però en total costa %3 € més."),
                {name, calc::WriteMonths(b.ahead.front().first), more}));
        else
            add(calc::withArguments(
                calc::translate("frmComparativa",
                                "%1 va per davant dels mesos %2 a %3, però en total costa %4 € més."),
                {name, calc::WriteMonths(b.ahead.front().first), calc::WriteMonths(b.ahead.front().last),
                 more}));
        // Set only for options that got a sentence above, so the note explaining the subtraction
        // appears only when it applies to a sentence shown.
        if (o.additional && cents(*o.additional) != 0) received = true;
    }
    // One note after all the options, not one per option.
    if (received)
        add(calc::translate("frmComparativa", "Per veure quan es recuperen les despeses, es resta l'import "
                                              "addicional rebut del que ha pagat i deu cada opció."));
    return text;
}

std::string outOfDateName(const std::string& name) {
    return calc::withArguments(calc::translate("frmComparativa", "%1 (desfasada)"), {name});
}

Comparison compareOptions(core::App& app) {
    Comparison c;
    const std::array<CurrentLoan, FrmPaso1::kRows> loans = currentLoans(app, c.unreadable);
    // Each row that is never repaid is named by its Step 1 caption, for the notes under the table.
    for (int row = 0; row < FrmPaso1::kRows; ++row)
        if (!loans[std::size_t(row)].rest)
            c.neverRepaid.push_back(rowCaption(app.window(frmPaso1::kWindow), row));
    // Today pays every Step 1 row. Each row's total and months join the sum only while no loan so
    // far has been endless.
    Sum all;
    for (const CurrentLoan& loan : loans)
        all.add(loan);
    for (std::size_t k = 0; k < c.options.size(); ++k)
        c.options[k].name = optionName(k);

    // Today is always calculated, even when Step 1 is empty.
    ComparisonOption& today = c.options[0];
    today.calculated = true;
    today.monthly = all.monthly;
    today.total = all.total;
    today.months = all.months;

    // Each current loan month by month, on the same walk as its total; empty when never repaid.
    std::array<std::optional<calc::LoanMonths>, FrmPaso1::kRows> walks;
    // Only rows that are repaid get a walk. An empty walk makes any option that keeps that row
    // lose its positions.
    for (std::size_t row = 0; row < loans.size(); ++row)
        if (loans[row].rest)
            walks[row] =
                calc::RemainingMonths(loans[row].rate, loans[row].instalment, loans[row].outstanding);
    // The positions of the loans an option keeps and of its own new one; empty when one is never repaid.
    auto positions = [&](std::size_t option, const calc::LoanMonths* simulated,
                         double received) -> std::optional<std::vector<calc::Cents>> {
        std::vector<calc::LoanMonths> kept;
        for (std::size_t row = 0; row < loans.size(); ++row) {
            if (!keeps(option, row)) continue;
            // A kept loan that never ends leaves no position to compare with, so there is no
            // break-even for this option.
            if (!walks[row]) return std::nullopt;
            kept.push_back(*walks[row]);
        }
        if (simulated) kept.push_back(*simulated);
        return calc::PositionByMonth(kept, received);
    };
    // Today has no new loan and receives nothing. It keeps the rows that keptLoans(0) lists.
    const std::optional<std::vector<calc::Cents>> todayPositions = positions(0, nullptr, 0);

    for (std::size_t k = 1; k < c.options.size(); ++k) {
        const SimulationPanel* panel = panelOf(app, k);
        // An option whose screen is not open or has never been calculated stays uncalculated, and
        // its row shows "—".
        if (!panel || !panel->lastCalculation()) continue;
        const PanelFigures* f = &*panel->lastCalculation();
        ComparisonOption& o = c.options[k];
        o.calculated = true;
        o.outOfDate = f->outOfDate;
        const double Q = f->instalment;
        // The new loan costs terms times its instalment over terms months. For example, 300
        // instalments of 500 give 150000 over 300 months.
        const calc::Payoff loan{double(f->terms) * Q, f->terms};
        // What the household keeps paying beside the new loan.
        Sum kept;
        for (std::size_t row = 0; row < loans.size(); ++row)
            if (keeps(k, row)) kept.add(loans[row]);
        // The new instalment is added to the kept ones. Its payoff joins the kept totals, and
        // months becomes the later of the two endings.
        kept.monthly += Q;
        kept.addTotal(loan);
        o.monthly = kept.monthly;
        o.total = kept.total;
        o.months = kept.months;
        o.expenses = f->expenses;
        // What the household receives beyond the amount it refinances. A new amount of 120000 on a
        // base of 100000 gives 20000.
        o.additional = f->newAmount - f->baseAmount;
        o.annualCost = calc::EffectiveAnnualCost(f->newAmount, f->expenses, Q, f->terms);
        const calc::LoanMonths simulated = calc::ScheduledMonths(f->newAmount, panel->schedule());
        // A break-even is searched only when both the option's positions and today's exist, that
        // is, when no loan involved is endless.
        if (const auto own = positions(k, &simulated, *o.additional); own && todayPositions)
            o.breakEven = calc::FindBreakEven(*own, *todayPositions);
    }

    c.income = monthlyIncome(app);
    return c;
}

std::optional<double> monthlyIncome(core::App& app) {
    // Income counts only when Step 5 is open and its box holds a positive number. Empty,
    // unreadable, zero or negative income is none, so incomeShare never divides by zero.
    if (core::Window* step5 = app.existing(frmPaso5::kWindow)) {
        const std::string& text = step5->text(FrmPaso5::kIncomeBox);
        if (auto v = text.empty() ? std::nullopt : calc::tryLeerImporte(text); v && *v > 0) return v;
    }
    return std::nullopt;
}

// The result is empty when the option has no monthly figure or there is no income.
std::optional<double> incomeShare(const ComparisonOption& option, const std::optional<double>& income) {
    if (!option.monthly || !income) return std::nullopt;
    // The share of the monthly figure as shown, to the cent; its band is that of the shown share.
    return calc::Redondear(cents(*option.monthly) * 100 / *income, 2);
}

// Returns an empty series when the option is out of range, when its panel is missing or
// uncalculated, or when a kept loan has no balances. Unreadable Step 1 boxes count 0 here, and
// their names are discarded.
std::vector<double> debtByMonth(core::App& app, std::size_t option) {
    if (option >= kOptions) return {};
    std::vector<std::string> unreadable;
    const std::array<CurrentLoan, FrmPaso1::kRows> loans = currentLoans(app, unreadable);
    std::vector<double> debt;
    // Series of different lengths are padded with zeros before adding, so [100, 50] plus [200,
    // 150, 100] gives [300, 200, 100].
    auto add = [&debt](const std::vector<double>& balances) {
        if (balances.size() > debt.size()) debt.resize(balances.size(), 0.0);
        for (std::size_t m = 0; m < balances.size(); ++m)
            debt[m] += balances[m];
    };
    if (option > 0) {
        const SimulationPanel* panel = panelOf(app, option);
        if (!panel || !panel->lastCalculation()) return {};
        // Month 0 is the whole new amount. Each schedule row then adds the balance still owed
        // after that row.
        std::vector<double> balances{panel->lastCalculation()->newAmount};
        for (const calc::ScheduleRow& row : panel->schedule().rows)
            balances.push_back(row.outstanding);
        add(balances);
    }
    for (std::size_t row = 0; row < loans.size(); ++row) {
        if (!keeps(option, row)) continue;
        const CurrentLoan& loan = loans[row];
        const auto balances = calc::RemainingBalances(loan.rate, loan.instalment, loan.outstanding);
        if (!balances) return {};
        add(*balances);
    }
    return debt;
}

FrmComparativa::FrmComparativa(core::App& application)
    : core::Window(application, frmComparativa::kWindow,
                   calc::translate("frmComparativa", "Comparativa: quant pagaré en total amb cada opció?")) {
    positionTwips = {{720, 1220}};
    background = core::rgb(255, 240, 214);
    addLabel(frmComparativa::Label1,
             calc::translate("frmComparativa",
                             "Què pagaràs cada mes, quant pagaràs en total i fins quan, amb "
                             "cada opció que has calculat a les pantalles 2, 3 i 4, comparat "
                             "amb el que pagues ara (pantalla 1)."));
    core::Grid& table = addGrid(kGrid);
    table.headingLines = 2;
    // One width per heading, in twips, matching the kColumns cells of each row.
    table.setWidths({4300, 1250, 1250, 1350, 1350, 1200, 1150, 1150, 1150, 1150, 1200});
    addLabel(kNotes);
    addLabel(kSummary);
    addLabel(kBreakEven);
    addButton(frmComparativa::cmdAjuda, calc::translate("frmComparativa", "Ajuda"),
              calc::translate("frmComparativa", "Ajuda de la comparativa"))
        .onClick = [this] { openScreenHelp(*this, "COMPARATIVA"); };
    // The workbook buttons call the application's report callbacks with this screen.
    addWorkbookButtons(*this, frmComparativa::cmdExcell, frmComparativa::cmdSaveWorkbook);
    addButton(kChartButton, calc::translate("Quotamira", kChartCaption),
              calc::translate("frmComparativa", "Gràfic del deute pendent i del total a pagar de cada opció"))
        .onClick = [this] { paper(core::App::PaperCommand::Chart); };
    addButton(kPrintButton, calc::translate("Quotamira", kPrintCaption),
              calc::translate("frmComparativa", "Imprimeix la comparativa"))
        .onClick = [this] { paper(core::App::PaperCommand::Print); };
    addButton(kPdfButton, calc::translate("Quotamira", kPdfCaption),
              calc::translate("frmComparativa", "Desa la comparativa en un fitxer PDF"))
        .onClick = [this] { paper(core::App::PaperCommand::Pdf); };
    addButton(frmComparativa::cmdEstres, calc::translate("frmComparativa", "I si pugen els tipus?"),
              calc::translate("frmComparativa", "La quota de cada opció si l'Euríbor puja 1, 2 o 3 punts"))
        .onClick = [this] { app().open(frmEstres::kWindow); };
    addButton(frmComparativa::cmdEstalvis, calc::translate("frmComparativa", "Avançar pagaments"),
              calc::translate("frmComparativa",
                              "Què estalvies avançant diners a un préstec o pagant un extra cada mes"))
        .onClick = [this] { app().open(frmEstalvis::kWindow); };
    addButton(frmComparativa::cmdSortir, calc::translate("frmComparativa", "Sortir"),
              calc::translate("frmComparativa", "Sortida pantalla"))
        .onClick = [this] { app().hide(*this); };
    // Buttons only, in the order they are reached. The grid and the labels are left out.
    setTabOrder({frmComparativa::cmdAjuda, kChartButton, kPrintButton, kPdfButton, frmComparativa::cmdExcell,
                 frmComparativa::cmdSaveWorkbook, frmComparativa::cmdEstres, frmComparativa::cmdEstalvis,
                 frmComparativa::cmdSortir});
}

void FrmComparativa::paper(core::App::PaperCommand command) {
    // Nothing happens when the application has no paper callback. The empty second argument passes
    // no extra content.
    if (app().paper) app().paper(*this, {}, command);
}

void FrmComparativa::load() {
    // Both loading and each activation recompute, so the table follows any change made on other
    // screens while it was hidden.
    refresh();
}

void FrmComparativa::activate() {
    refresh();
}

void FrmComparativa::refresh() {
    // The comparison is kept in m_shown. Everything below reads it through c, so the table and the
    // sentences come from the same figures.
    m_shown = compareOptions(app());
    const Comparison& c = m_shown;
    const ComparisonOption& today = c.options[0];
    const std::string none(calc::kNoFigure);
    auto amount = [&](const std::optional<double>& v) { return v ? calc::WriteAmount(*v) : none; };
    auto difference = [&](const std::optional<double>& v, const std::optional<double>& base) {
        return v && base ? calc::WriteDifference(cents(*v) - cents(*base)) : none;
    };

    std::vector<core::Cell> cells;
    // Room for a heading row and six option rows of kColumns cells each. Any further rows simply
    // grow the vector.
    cells.reserve(std::size_t(kColumns) * 7);
    for (const char* h : kHeadings)
        cells.push_back({calc::translate("frmComparativa", h), kOrange});
    for (std::size_t k = 0; k < c.options.size(); ++k) {
        const ComparisonOption& o = c.options[k];
        // An out-of-date name is marked in its text and painted grey, so it stands apart from the
        // yellow names of current options.
        cells.push_back({o.outOfDate ? outOfDateName(o.name) : o.name,
                         o.outOfDate ? core::Color(kOutOfDateColour) : core::Color(kYellow)});
        // Name plus kColumns - 1 dashes keeps the row as wide as the others.
        if (!o.calculated) {
            for (int col = 1; col < kColumns; ++col)
                cells.push_back({none, {}});
            continue;
        }
        cells.push_back({amount(o.monthly), {}});
        // The difference is taken between figures rounded to the cent, which makes today's own row
        // show a difference of 0.
        cells.push_back({difference(o.monthly, today.monthly), {}});
        cells.push_back({amount(o.total), {}});
        cells.push_back({difference(o.total, today.total), {}});
        cells.push_back({o.months ? calc::WriteMonths(*o.months) : none, {}});
        // Today's row leaves these three cells blank rather than showing "—", which the notes
        // would otherwise have to explain.
        if (k == 0) {
            // Expenses, additional amount and annual cost belong to a new loan: nothing to give today.
            for (int col = 6; col <= 8; ++col)
                cells.push_back({});
        } else {
            cells.push_back({amount(o.expenses), {}});
            cells.push_back({amount(o.additional), {}});
            // annualCost is a fraction, so 0,0345 is shown as 3,45 %.
            cells.push_back({o.annualCost ? calc::WritePercent(*o.annualCost * 100) : none, {}});
        }
        // The share cell takes Step 5's band colour for that percentage.
        if (const std::optional<double> share = incomeShare(o, c.income))
            cells.push_back({calc::WritePercent(*share), FrmPaso5::bandColour(*share)});
        else
            cells.push_back({none, {}});
        const bool paysBack = o.breakEven && o.breakEven->month;
        cells.push_back({paysBack ? calc::WriteMonths(*o.breakEven->month) : none, {}});
    }
    grid(kGrid).fill(kColumns, std::move(cells));

    // Why a cell shows "—", in words.
    std::vector<std::string> why;
    std::vector<std::string> uncalculated, outOfDate;
    bool noCost = false;
    // Only options from 1 onwards are checked. An option that is not calculated is listed, and a
    // calculated one without an annual cost sets noCost.
    for (std::size_t k = 1; k < c.options.size(); ++k) {
        const ComparisonOption& o = c.options[k];
        if (!o.calculated)
            uncalculated.push_back(quoted(o.name));
        else if (!o.annualCost)
            noCost = true;
        if (o.outOfDate) outOfDate.push_back(quoted(o.name));
    }
    // A sentence about several items is one text; the translation's plural forms choose by the count.
    auto count = [](const std::vector<std::string>& items) { return int(items.size()); };
    auto list = [](const std::vector<std::string>& items, const char* separator) {
        std::string s;
        for (std::size_t k = 0; k < items.size(); ++k)
            s += (k ? separator : "") + items[k];
        return s;
    };
    if (!uncalculated.empty())
        why.push_back(calc::withArguments(
            calc::translate("frmComparativa",
                            "encara no s'han calculat %1 (prem el botó de calcular de la seva pantalla)",
                            nullptr, count(uncalculated)),
            {list(uncalculated, ", ")}));
    // One clause per Step 1 loan that never ends. It also explains the missing totals and months
    // of every option that keeps it.
    for (const std::string& loan : c.neverRepaid)
        why.push_back(calc::withArguments(
            calc::translate("frmComparativa", "el préstec %1 de la pantalla 1 no s'amortitza "
                                              "(la quota no cobreix els interessos o no acaba en %2 mesos), "
                                              "i les opcions que el mantenen no tenen total ni mesos"),
            {quoted(loan), std::to_string(calc::kMaxRemainingMonths)}));
    if (!c.income)
        why.push_back(calc::translate(
            "frmComparativa", "no hi ha ingressos mensuals a la pantalla 5, i el percentatge sobre ingressos "
                              "no es pot calcular"));
    if (noCost)
        why.push_back(calc::translate(
            "frmComparativa",
            "el cost anual efectiu no es pot donar quan l'import rebut "
            "(l'import nou menys les despeses) és 0 o menys, o quan les quotes no el cobreixen"));
    std::string notes;
    auto sentence = [&notes](const std::string& s) {
        if (!notes.empty()) notes += " ";
        notes += s;
    };
    if (!why.empty())
        sentence(calc::withArguments(
            calc::translate("frmComparativa", "«—» vol dir que la xifra no es pot donar: %1."),
            {list(why, "; ")}));
    if (!c.unreadable.empty())
        sentence(calc::withArguments(
            calc::translate("frmComparativa",
                            "Caselles de la pantalla 1 que no es poden llegir i compten 0: %1.", nullptr,
                            count(c.unreadable)),
            {list(c.unreadable, "; ")}));
    if (!outOfDate.empty())
        sentence(calc::withArguments(
            calc::translate("frmComparativa",
                            "Desfasades: %1 mostren l'últim càlcul, però alguna casella de la seva pantalla "
                            "ha canviat després; torna a calcular.",
                            nullptr, count(outOfDate)),
            {list(outOfDate, ", ")}));
    label(kNotes).setCaption(notes);
    // The label is hidden when no note applies.
    label(kNotes).setVisible(!notes.empty());

    // The sentences a household reads at a glance, from the figures as shown. Today counts once
    // Step 1 holds a loan; a cheapest option needs two to choose from.
    std::string summary;
    auto add = [&summary](const std::string& s) {
        if (!summary.empty()) summary += " ";
        summary += s;
    };
    // Today counts once its monthly figure or its total rounds to a nonzero cent, that is, once
    // Step 1 holds a loan.
    const bool todayCounts =
        (today.monthly && cents(*today.monthly) != 0) || (today.total && cents(*today.total) != 0);
    std::vector<const ComparisonOption*> counted;
    // Today is counted only when it counts. Every other option needs to be calculated.
    for (std::size_t k = 0; k < c.options.size(); ++k)
        if (c.options[k].calculated && (k > 0 || todayCounts)) counted.push_back(&c.options[k]);
    // With fewer than two counted, the message says what is missing. When today counts, no option
    // is calculated. When nothing is counted, both are missing. Otherwise there is one option but
    // no Step 1 loan.
    if (counted.size() < 2) {
        if (todayCounts)
            add(calc::translate(
                "frmComparativa",
                "Encara no hi ha res per comparar: calcula alguna opció a les pantalles 2, 3 o 4 i aquí "
                "la veuràs comparada amb el que pagues ara."));
        else if (counted.empty())
            add(calc::translate(
                "frmComparativa",
                "Encara no hi ha res per comparar: omple els préstecs que pagues ara a la pantalla 1 i "
                "calcula alguna opció a les pantalles 2, 3 o 4."));
        else
            add(calc::translate(
                "frmComparativa",
                "Encara no hi ha res per comparar: omple els préstecs que pagues ara a la pantalla 1, o "
                "calcula una altra opció a les pantalles 2, 3 o 4."));
    }
    const ComparisonOption* cheapest = nullptr;
    const ComparisonOption* lowest = nullptr;
    for (const ComparisonOption* o : counted) {
        // Comparison is made to the cent. A tie keeps the earlier option, so today wins a tie with
        // any option.
        if (o->total && (!cheapest || cents(*o->total) < cents(*cheapest->total))) cheapest = o;
        if (o->monthly && (!lowest || cents(*o->monthly) < cents(*lowest->monthly))) lowest = o;
    }
    if (counted.size() > 1) {
        if (cheapest)
            add(calc::withArguments(calc::translate("frmComparativa", "La més barata en total: %1, %2 €."),
                                    {quoted(cheapest->name), calc::WriteAmount(*cheapest->total)}));
        if (lowest)
            add(calc::withArguments(
                calc::translate("frmComparativa", "La quota mensual més baixa: %1, %2 € al mes."),
                {quoted(lowest->name), calc::WriteAmount(*lowest->monthly)}));
    }
    // A sentence against today is given only while today counts and both totals exist.
    for (std::size_t k = 1; k < c.options.size() && todayCounts; ++k) {
        const ComparisonOption& o = c.options[k];
        if (!o.total || !today.total) continue;
        const double d = cents(*o.total) - cents(*today.total);
        // The total counts the additional amount the household receives and pays back: say it.
        const double received = o.additional ? cents(*o.additional) : 0.0;
        // The gap is written without its sign, and the sentence chosen below says more or less.
        const std::string name = quoted(o.name), gap = calc::WriteAmount(d < 0 ? -d : d),
                          additional = calc::WriteAmount(received);
        // When the household receives an additional amount, the sentence names it, since the total
        // includes repaying it.
        if (received > 0) {
            if (cents(d) == 0)
                add(calc::withArguments(
                    calc::translate(
                        "frmComparativa",
                        "%1 costa en total el mateix que ara, amb %2 € d'import addicional rebut."),
                    {name, additional}));
            else if (d > 0)
                add(calc::withArguments(
                    calc::translate(
                        "frmComparativa",
                        "%1 costa en total %2 € més que ara, amb %3 € d'import addicional rebut."),
                    {name, gap, additional}));
            else
                add(calc::withArguments(
                    calc::translate(
                        "frmComparativa",
                        "%1 costa en total %2 € menys que ara, amb %3 € d'import addicional rebut."),
                    {name, gap, additional}));
        } else if (cents(d) == 0) {
            add(calc::withArguments(calc::translate("frmComparativa", "%1 costa en total el mateix que ara."),
                                    {name}));
        } else if (d > 0) {
            add(calc::withArguments(calc::translate("frmComparativa", "%1 costa en total %2 € més que ara."),
                                    {name, gap}));
        } else {
            add(calc::withArguments(
                calc::translate("frmComparativa", "%1 costa en total %2 € menys que ara."), {name, gap}));
        }
    }
    label(kSummary).setCaption(summary);
    label(kBreakEven).setCaption(breakEvenSentences(c));
    app().pointer(core::Pointer::Normal);
    // Called last, after every label has been set, for anything that depends on the refreshed
    // screen.
    if (onRefresh) onRefresh();
}

} // namespace screens
