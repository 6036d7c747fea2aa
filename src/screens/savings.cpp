/*
 * Works out what paying a loan early saves and in what order extra monthly payments clear the Step
 * 1 debts. listLoans refills m_loans and m_keys (kept index for index) from savingsLoans, and both
 * calculate methods call it first, so they always read the current figures. Each calculation fills
 * its grids and summary label, then stores a text signature of everything it read; markOutOfDate
 * compares the stored signatures with fresh ones to mark the results stale. m_feeTyped and
 * m_writingFee decide whether the fee box still follows the loan's default fee. m_plan keeps the
 * last plan for chartLines.
 */
#include "savings.h"

#include "calc/amounts.h"
#include "calc/figure_text.h"
#include "calc/loan.h"
#include "calc/translate.h"
#include "common.h"
#include "comparison.h"
#include "household/household.h"
#include "panel.h"
#include "simulations.h"
#include "step1.h"
#include "step1_names.h"

#include <cmath>
#include <sstream>

namespace screens {

namespace {

// One heading per repayment grid column, in the order calculateRepayment writes each row's cells.
constexpr const char* kRepaymentHeadings[FrmEstalvis::kRepaymentColumns] = {
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Manera"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Quota mensual"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Mesos que queden"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Total a pagar"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Interessos"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Estalvi d'interessos"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Comissió"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Estalvi net")};
// The repayment grid's row names, in the order calculateRepayment pairs them with r.without,
// r.lowerInstalment and r.shorterTerm.
constexpr const char* kWays[3] = {QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Sense avançar"),
                                  QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Reduint la quota"),
                                  QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Reduint el termini")};
// Columns 3 to 5 hold one end month per plan, in p.plans' order; writePlanHeadings leaves them
// empty.
constexpr const char* kPlanHeadings[FrmEstalvis::kPlanColumns] = {
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Préstec"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Cap. Pendent"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "% Tipus"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Acaba al mes sense extra"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Acaba al mes, primer el tipus més alt"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Acaba al mes, primer el deute més petit")};
// The last column is left empty for plan 0, the one without extra, since nothing is compared
// against it.
constexpr const char* kPlanTotalsHeadings[FrmEstalvis::kPlanTotalsColumns] = {
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Pla"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Mesos fins a acabar"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Interessos"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Total a pagar"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Estalvi d'interessos")};
// The plans in kPlanOrders' order.
constexpr const char* kPlans[3] = {QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Sense extra"),
                                   QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Primer el tipus més alt"),
                                   QUOTAMIRA_TRANSLATE_NOOP("frmEstalvis", "Primer el deute més petit")};

// Every text of this screen is looked up under context "frmEstalvis"; the shared button captions
// use "Quotamira" instead.
std::string translated(const char* text) {
    return calc::translate("frmEstalvis", text);
}

// A table's headings and its rows by name, every figure still empty.
template <std::size_t Columns, std::size_t Rows>
std::vector<core::Cell> namedRows(const char* const (&headings)[Columns], const char* const (&rows)[Rows]) {
    // Headings first, then each row's name followed by Columns - 1 empty cells; with 8 headings
    // and 3 rows that is 8 + 3 × 8 = 32 cells.
    std::vector<core::Cell> cells;
    for (const char* h : headings)
        cells.push_back({translated(h), kOrange});
    for (const char* row : rows) {
        cells.push_back({translated(row), kYellow});
        cells.insert(cells.end(), Columns - 1, core::Cell{});
    }
    return cells;
}

std::string amount(double v) {
    return calc::WriteAmount(v);
}

// A Step 1 loan (row 0 or more) is keyed by its row's Outstanding box; any other loan by its
// simulation, where option is 1-based into kSimulations. possibleLoans builds keys the same way.
std::string keyOf(const SavingsLoan& loan) {
    if (loan.row >= 0)
        return household::panelKey(frmPaso1::kWindow, FrmPaso1::boxName(loan.row, FrmPaso1::Outstanding));
    const Simulation& s = kSimulations[loan.option - 1];
    return household::panelKey(s.window, s.controls.calculate);
}

// Every figure a loan's repayment is worked out from, exactly, to tell a calculation shown from
// one that would come out otherwise now.
std::string figuresOf(const SavingsLoan& loan) {
    // Seventeen digits keep every double distinct, so a change in the last bit gives a different
    // text. Missing months are written as -1, and the final ';' keeps the figures of loans written
    // one after another apart.
    std::ostringstream s;
    s.precision(17);
    s << keyOf(loan) << ' ' << loan.rate << ' ' << loan.instalment << ' ' << loan.outstanding << ' '
      << (loan.months ? *loan.months : -1) << ' ' << loan.age << ' ' << loan.variable << ' ' << loan.outOfDate
      << ';';
    return s.str();
}

// The message a refused box gets, with the focus on it.
void refuse(core::Field& box, const std::string& message) {
    // The pointer is set back to normal before the message, and the focus then goes to the box to
    // correct.
    core::App& app = box.window().app();
    app.pointer(core::Pointer::Normal);
    app.inform(message);
    app.platform().focus(box);
}

} // namespace

FrmEstalvis::FrmEstalvis(core::App& application)
    : core::Window(application, frmEstalvis::kWindow,
                   calc::translate("frmEstalvis", "Tinc diners per avançar: quin deute pago abans, i com?")) {
    background = core::rgb(232, 246, 226);
    addLabel(frmEstalvis::Label1,
             calc::translate(
                 "frmEstalvis",
                 "Si tens uns estalvis, tria un préstec i l'import que vols avançar: veuràs què t'estalvies "
                 "reduint la quota o reduint el termini, comissió descomptada. Si pots pagar una mica més "
                 "cada mes, veuràs en quin ordre acabes abans amb tots els deutes de la pantalla 1."));

    // The choice starts with a single placeholder until listLoans fills it. A new choice gives
    // back the default fee, rechecks staleness and marks the application changed.
    core::Choice& list = addChoice(kLoanChoice, {calc::translate("frmEstalvis", "Cap préstec amb xifres")},
                                   calc::translate("frmEstalvis", "Préstec a avançar"));
    list.onChange = [this] {
        loanChanged();
        app().markChanged();
    };
    addField(frmEstalvis::txtImport).limit(15).withLabel(calc::translate("frmEstalvis", "Import a avançar"));
    // "0" is the default payment number: the repayment happens before the next payment.
    addField(frmEstalvis::txtDespres)
        .limit(5)
        .withLabel(calc::translate("frmEstalvis", "Després del pagament número"))
        .setText("0");
    addField(frmEstalvis::txtComissio).limit(8).withLabel(calc::translate("frmEstalvis", "Comissió (%)"));
    addButton(frmEstalvis::cmdCalcular, calc::translate("frmEstalvis", "Calcular"),
              calc::translate("frmEstalvis", "Calcula què estalvies avançant aquest import"))
        .onClick = [this] { calculateRepayment(); };
    // Eight widths, one per kRepaymentColumns heading; the plan grids below likewise take six and
    // five.
    core::Grid& repayment = addGrid(kRepaymentGrid);
    repayment.headingLines = 2;
    repayment.setWidths({1900, 1250, 1100, 1450, 1300, 1300, 1100, 1300});
    addLabel(kRepaymentSummary);

    addField(frmEstalvis::txtExtra)
        .limit(15)
        .withLabel(calc::translate("frmEstalvis", "Import extra cada mes"));
    addButton(
        frmEstalvis::cmdCalcularPla, calc::translate("frmEstalvis", "Calcular el pla"),
        calc::translate("frmEstalvis", "Calcula quan acabes cada deute pagant aquest import extra cada mes"))
        .onClick = [this] { calculatePlan(); };
    core::Grid& plan = addGrid(kPlanGrid);
    plan.headingLines = 3;
    plan.setWidths({2600, 1400, 900, 1400, 1700, 1700});
    core::Grid& totals = addGrid(kPlanTotalsGrid);
    totals.headingLines = 2;
    totals.setWidths({2600, 1400, 1400, 1500, 1500});
    addLabel(kPlanSummary);

    addButton(frmEstalvis::cmdAjuda, calc::translate("frmEstalvis", "Ajuda"),
              calc::translate("frmEstalvis", "Ajuda per avançar pagaments"))
        .onClick = [this] { openScreenHelp(*this, "ESTALVIS"); };
    addWorkbookButtons(*this, frmEstalvis::cmdExcell, frmEstalvis::cmdSaveWorkbook);
    addButton(
        frmEstalvis::cmdChart, calc::translate("Quotamira", kChartCaption),
        calc::translate("frmEstalvis", "Gràfic del deute de cada préstec amb el millor ordre i sense extra"))
        .onClick = [this] { paper(core::App::PaperCommand::Chart); };
    addButton(frmEstalvis::cmdPrint, calc::translate("Quotamira", kPrintCaption),
              calc::translate("frmEstalvis", "Imprimeix aquesta pantalla"))
        .onClick = [this] { paper(core::App::PaperCommand::Print); };
    addButton(frmEstalvis::cmdPdf, calc::translate("Quotamira", kPdfCaption),
              calc::translate("frmEstalvis", "Desa aquesta pantalla en un fitxer PDF"))
        .onClick = [this] { paper(core::App::PaperCommand::Pdf); };
    addButton(frmEstalvis::cmdSortir, calc::translate("frmEstalvis", "Sortir"),
              calc::translate("frmEstalvis", "Sortida pantalla"))
        .onClick = [this] { app().hide(*this); };

    // Enter in a box calculates what it belongs to.
    for (const char* box : {frmEstalvis::txtImport, frmEstalvis::txtDespres, frmEstalvis::txtComissio})
        field(box).onEnter = [this] { calculateRepayment(); };
    field(frmEstalvis::txtExtra).onEnter = [this] { calculatePlan(); };
    // prefillFee raises m_writingFee while it writes, so only typing sets m_feeTyped, and from
    // then on prefillFee leaves the fee alone.
    field(frmEstalvis::txtComissio).onChange.push_back([this] {
        if (!m_writingFee) m_feeTyped = true;
    });
    // The default fee depends on the payment number, so it is written again as that number is
    // typed, unless the fee was typed.
    field(frmEstalvis::txtDespres).onChange.push_back([this] { prefillFee(); });
    // Every box in kBoxes rechecks whether the shown results still match their inputs.
    for (const char* box : kBoxes)
        field(box).onChange.push_back([this] { markOutOfDate(); });

    setTabOrder({kLoanChoice, frmEstalvis::txtImport, frmEstalvis::txtDespres, frmEstalvis::txtComissio,
                 frmEstalvis::cmdCalcular, frmEstalvis::txtExtra, frmEstalvis::cmdCalcularPla,
                 frmEstalvis::cmdAjuda, frmEstalvis::cmdChart, frmEstalvis::cmdPrint, frmEstalvis::cmdPdf,
                 frmEstalvis::cmdExcell, frmEstalvis::cmdSaveWorkbook, frmEstalvis::cmdSortir});
    // The grids show their headings and row names before anything is calculated; the plan grid has
    // no loan rows until listLoans has filled m_loans.
    writeRepaymentHeadings();
    writePlanHeadings();
}

// Lists the loans, then writes one plan row per Step 1 loan.
void FrmEstalvis::load() {
    listLoans();
    writePlanHeadings();
}

// A calculated plan is kept on screen rather than overwritten by empty headings; markOutOfDate
// then marks it if the loans changed since.
void FrmEstalvis::activate() {
    listLoans();
    if (!m_plan) writePlanHeadings();
    markOutOfDate();
}

// A negative index turns into a huge size_t and fails the bound, so no selection gives the empty
// key, as the placeholder does.
std::string FrmEstalvis::chosenLoan() const {
    const int k = choice(kLoanChoice).current();
    return std::size_t(k) < m_keys.size() ? m_keys[std::size_t(k)] : std::string();
}

// Relists first so the key is looked up among current loans; an empty key never matches, so the
// placeholder is never chosen this way and false is returned.
bool FrmEstalvis::chooseLoan(const std::string& key) {
    listLoans();
    for (std::size_t k = 0; k < m_keys.size(); ++k)
        if (!key.empty() && m_keys[k] == key) {
            choice(kLoanChoice).setCurrent(int(k));
            return true;
        }
    return false;
}

// With only the placeholder listed m_loans is empty, so this returns nullptr.
const SavingsLoan* FrmEstalvis::loan() const {
    const int k = choice(kLoanChoice).current();
    return std::size_t(k) < m_loans.size() ? &m_loans[std::size_t(k)] : nullptr;
}

// The selection is kept by key, not by index. If the chosen loan is gone, current stays 0 and the
// first item is chosen instead.
void FrmEstalvis::listLoans() {
    const std::string chosen = chosenLoan();
    m_loans = savingsLoans(app());
    m_keys.clear();
    std::vector<std::string> items;
    int current = 0;
    for (const SavingsLoan& l : m_loans) {
        if (keyOf(l) == chosen) current = int(items.size());
        m_keys.push_back(keyOf(l));
        // A loan whose figures are out of date is listed under its out-of-date name.
        items.push_back(l.outOfDate ? outOfDateName(l.caption) : l.caption);
    }
    // The placeholder gets an empty key so that m_keys stays as long as the item list.
    if (items.empty()) {
        items.push_back(calc::translate("frmEstalvis", "Cap préstec amb xifres"));
        m_keys.emplace_back();
    }
    choice(kLoanChoice).setItems(std::move(items), m_keys, current);
    // Another loan than before (the one chosen went away): its own fee.
    if (chosenLoan() != chosen) {
        m_feeTyped = false;
        prefillFee();
    } else if (field(frmEstalvis::txtComissio).text().empty()) {
        prefillFee();
    }
}

// Every key the choice can hold, in the form keyOf builds: the empty placeholder, each Step 1 row
// and each simulation.
std::vector<std::string> FrmEstalvis::possibleLoans() {
    std::vector<std::string> keys{std::string()};
    for (int row = 0; row < FrmPaso1::kRows; ++row)
        keys.push_back(household::panelKey(frmPaso1::kWindow, FrmPaso1::boxName(row, FrmPaso1::Outstanding)));
    for (const Simulation& s : kSimulations)
        keys.push_back(household::panelKey(s.window, s.controls.calculate));
    return keys;
}

// Back to a fresh screen: boxes emptied, payment number at "0", both signatures and the plan
// forgotten. Because the signatures are gone, the final markOutOfDate clears every stale mark.
void FrmEstalvis::reset() {
    for (const char* box : kBoxes)
        field(box).setText({});
    field(frmEstalvis::txtDespres).setText("0");
    m_repaymentInputs.reset();
    m_planInputs.reset();
    m_plan.reset();
    m_planExtra = 0;
    listLoans();
    if (!m_loans.empty()) choice(kLoanChoice).setCurrent(0);
    m_feeTyped = false;
    prefillFee();
    writeRepaymentHeadings();
    writePlanHeadings();
    label(kRepaymentSummary).setCaption({});
    label(kPlanSummary).setCaption({});
    markOutOfDate();
}

void FrmEstalvis::restored() {
    const std::string kept = text(frmEstalvis::txtComissio);
    m_feeTyped = false;
    prefillFee();
    m_feeTyped = kept != text(frmEstalvis::txtComissio);
    if (m_feeTyped) field(frmEstalvis::txtComissio).setText(kept);
    // The figures come back from the boxes, as the calculate buttons would give them.
    if (!text(frmEstalvis::txtImport).empty()) app().trap([this] { calculateRepayment(); });
    if (!text(frmEstalvis::txtExtra).empty()) app().trap([this] { calculatePlan(); });
}

void FrmEstalvis::loanChanged() {
    m_feeTyped = false;
    prefillFee();
    markOutOfDate();
}

// Nothing is written when the fee was typed or no loan is chosen.
void FrmEstalvis::prefillFee() {
    const SavingsLoan* l = loan();
    if (m_feeTyped || !l) return;
    // The payment number as far as it reads as one; the fee follows it as it is typed.
    const std::optional<double> k = calc::tryLeerImporte(text(frmEstalvis::txtDespres));
    // The payment number counts only if it is whole and between 0 and kMaxRemainingMonths.
    // Otherwise 0 is used, so "12" gives 12 but "3,5" or "-1" gives 0.
    const int after = k && *k >= 0 && *k <= calc::kMaxRemainingMonths && *k == std::floor(*k) ? int(*k) : 0;
    m_writingFee = true;
    field(frmEstalvis::txtComissio).setText(calc::EscribirImporte(defaultFeePercent(*l, after)));
    m_writingFee = false;
}

// Without a loan, ";" stands in place of its figures. Each box text ends with '\n', so moving
// characters from one box to the next still changes the signature.
std::string FrmEstalvis::repaymentInputs() const {
    std::string s = loan() ? figuresOf(*loan()) : std::string(";");
    for (const char* box : {frmEstalvis::txtImport, frmEstalvis::txtDespres, frmEstalvis::txtComissio})
        s += text(box) + '\n';
    return s;
}

// Only Step 1 loans (row 0 or more) go into the plan, so only they and the extra amount can make
// it stale.
std::string FrmEstalvis::planInputs() const {
    std::string s = text(frmEstalvis::txtExtra) + '\n';
    for (const SavingsLoan& l : m_loans)
        if (l.row >= 0) s += figuresOf(l);
    return s;
}

void FrmEstalvis::markOutOfDate() {
    // A result is stale only when a signature was stored and differs from the present one; before
    // the first calculation nothing is ever marked.
    const bool repaymentStale = m_repaymentInputs && *m_repaymentInputs != repaymentInputs();
    const bool planStale = m_planInputs && *m_planInputs != planInputs();
    // Worked out before the marks are set, so onRefresh is called only when a mark actually flips.
    // The totals grid and the labels always get the same mark as their main grid.
    const bool changed =
        grid(kRepaymentGrid).outOfDate() != repaymentStale || grid(kPlanGrid).outOfDate() != planStale;
    for (const char* name : {kRepaymentGrid})
        grid(name).setOutOfDate(repaymentStale);
    label(kRepaymentSummary).setOutOfDate(repaymentStale);
    for (const char* name : {kPlanGrid, kPlanTotalsGrid})
        grid(name).setOutOfDate(planStale);
    label(kPlanSummary).setOutOfDate(planStale);
    if (changed && onRefresh) onRefresh();
}

void FrmEstalvis::writeRepaymentHeadings() {
    grid(kRepaymentGrid).fill(kRepaymentColumns, namedRows(kRepaymentHeadings, kWays));
}

// Rows come only from Step 1 loans, each with caption, outstanding and rate, its month columns
// empty. A "Tots els deutes" row closes the grid.
void FrmEstalvis::writePlanHeadings() {
    std::vector<core::Cell> cells;
    for (const char* h : kPlanHeadings)
        cells.push_back({translated(h), kOrange});
    for (const SavingsLoan& l : m_loans) {
        if (l.row < 0) continue;
        cells.push_back({l.caption, kYellow});
        cells.push_back({amount(l.outstanding), {}});
        cells.push_back({calc::WritePercent(l.rate), {}});
        for (int c = 3; c < kPlanColumns; ++c)
            cells.push_back({});
    }
    cells.push_back({calc::translate("frmEstalvis", "Tots els deutes"), kYellow});
    for (int c = 1; c < kPlanColumns; ++c)
        cells.push_back({});
    grid(kPlanGrid).fill(kPlanColumns, std::move(cells));

    grid(kPlanTotalsGrid).fill(kPlanTotalsColumns, namedRows(kPlanTotalsHeadings, kPlans));
}

// Checks in order: a loan is chosen, the amount is readable and above 0, the payment number is
// readable, the loan has a term, the payment number is whole and in range, and the fee is readable
// and 0 or more. repaymentFigures' own errors are then mapped to the same messages and boxes.
void FrmEstalvis::calculateRepayment() {
    listLoans();
    const SavingsLoan* l = loan();
    if (!l) {
        app().inform(calc::translate(
            "frmEstalvis",
            "No hi ha cap préstec per avançar: omple els préstecs que pagues ara a la pantalla 1 "
            "o calcula alguna opció a les pantalles 2, 3 o 4."));
        return;
    }
    core::Field& amountBox = field(frmEstalvis::txtImport);
    core::Field& afterBox = field(frmEstalvis::txtDespres);
    core::Field& feeBox = field(frmEstalvis::txtComissio);
    const std::optional<double> X = readForCalculation(amountBox);
    // readForCalculation gives nothing for a box it cannot read, and the calculation stops there.
    if (!X) return;
    if (*X <= 0)
        return refuse(amountBox,
                      calc::translate("frmEstalvis", "L'import a avançar ha de ser més gran que 0."));
    const std::optional<double> after = readForCalculation(afterBox);
    if (!after) return;
    if (!l->months)
        return app().inform(calc::withArguments(
            calc::translate(
                "frmEstalvis",
                "El préstec %1 no s'amortitza: la quota no cobreix els interessos, o no acaba en %2 mesos. "
                "Revisa'l a la pantalla 1."),
            {quoted(l->caption), std::to_string(calc::kMaxRemainingMonths)}));
    // The last payment number allowed is one before the loan's end: with 120 months left, 119 is
    // accepted, while 120 or 12.5 is refused.
    const int last = *l->months - 1;
    if (*after < 0 || *after > last || *after != std::floor(*after))
        return refuse(
            afterBox,
            calc::withArguments(
                calc::translate("frmEstalvis",
                                "El pagament número ha de ser un nombre enter entre 0 (abans del pròxim "
                                "pagament) i %1, l'últim abans d'acabar aquest préstec."),
                {std::to_string(last)}));
    const std::optional<double> f = readForCalculation(feeBox);
    if (!f) return;
    if (*f < 0)
        return refuse(feeBox, calc::translate("frmEstalvis",
                                              "La comissió no pot ser negativa: escriu 0 si no n'hi ha."));
    // The checks above guarantee a whole number between 0 and last, so the conversion is exact.
    const int k = int(*after);
    const calc::EarlyRepayment r = repaymentFigures(app(), *l, k, *X, *f);
    switch (r.error) {
    case calc::RepaymentError::None:
        break;
    case calc::RepaymentError::AmountNotPositive:
        return refuse(amountBox,
                      calc::translate("frmEstalvis", "L'import a avançar ha de ser més gran que 0."));
    case calc::RepaymentError::NegativeFee:
        return refuse(feeBox, calc::translate("frmEstalvis",
                                              "La comissió no pot ser negativa: escriu 0 si no n'hi ha."));
    case calc::RepaymentError::AfterLastPayment:
        return refuse(
            afterBox,
            calc::withArguments(
                calc::translate("frmEstalvis",
                                "El pagament número ha de ser un nombre enter entre 0 (abans del pròxim "
                                "pagament) i %1, l'últim abans d'acabar aquest préstec."),
                {std::to_string(last)}));
    case calc::RepaymentError::NeverRepaid:
        return app().inform(calc::withArguments(
            calc::translate(
                "frmEstalvis",
                "El préstec %1 no s'amortitza: la quota no cobreix els interessos, o no acaba en %2 mesos. "
                "Revisa'l a la pantalla 1."),
            {quoted(l->caption), std::to_string(calc::kMaxRemainingMonths)}));
    case calc::RepaymentError::Overflow:
        return refuse(
            amountBox,
            calc::translate("frmEstalvis", "Les xifres d'aquest càlcul són massa grans per escriure-les."));
    }

    std::vector<core::Cell> cells;
    for (const char* h : kRepaymentHeadings)
        cells.push_back({translated(h), kOrange});
    // The saved, fee and net cells stay empty when no saving is given, so the "Sense avançar" row
    // shows only instalment, months, total and interest. Its total falls back to w.payments.
    auto way = [&](const char* name, const calc::RepaymentWay& w, std::optional<double> total,
                   std::optional<double> saved, std::optional<double> net) {
        cells.push_back({translated(name), kYellow});
        cells.push_back({amount(w.instalment), {}});
        cells.push_back({calc::WriteMonths(w.months), {}});
        cells.push_back({amount(total ? *total : w.payments), {}});
        cells.push_back({amount(w.interest), {}});
        cells.push_back({saved ? amount(*saved) : std::string(), {}});
        cells.push_back({saved ? amount(r.fee) : std::string(), {}});
        cells.push_back({net ? amount(*net) : std::string(), {}});
    };
    way(kWays[0], r.without, std::nullopt, std::nullopt, std::nullopt);
    way(kWays[1], r.lowerInstalment, r.totalLower(), r.savedLower, r.netLower);
    way(kWays[2], r.shorterTerm, r.totalShorter(), r.savedShorter, r.netShorter);
    grid(kRepaymentGrid).fill(kRepaymentColumns, std::move(cells));

    // What a household reads at a glance: which way saves more and what each does to the instalment.
    std::string summary;
    auto add = [&summary](const std::string& s) {
        if (!summary.empty()) summary += " ";
        summary += s;
    };
    // When the amount clears the loan, one sentence gives what was repaid, and the shorter-term
    // savings stand for the result.
    if (r.paidOff)
        add(calc::withArguments(
            calc::translate("frmEstalvis",
                            "Amb aquest import el préstec queda pagat del tot: n'avances %1 €, el que "
                            "queda per pagar després del pagament %2."),
            {amount(r.repaid), std::to_string(k)}));
    // The two ways are compared after cents(), and the result chooses which of three messages is
    // shown.
    const double lower = cents(r.netLower), shorter = cents(r.netShorter);
    if (!r.paidOff) {
        if (shorter > lower)
            add(calc::withArguments(
                calc::translate("frmEstalvis",
                                "Reduint el termini estalvies més: %1 € nets, %2 € més que reduint la "
                                "quota."),
                {amount(shorter), amount(shorter - lower)}));
        else if (lower > shorter)
            add(calc::withArguments(
                calc::translate("frmEstalvis",
                                "Reduint la quota estalvies més: %1 € nets, %2 € més que reduint el "
                                "termini."),
                {amount(lower), amount(lower - shorter)}));
        else
            add(calc::withArguments(
                calc::translate("frmEstalvis", "Les dues maneres estalvien el mateix: %1 € nets."),
                {amount(lower)}));
        // The count passed after nullptr fills %n and chooses its singular or plural form.
        add(calc::withArguments(
            calc::translate("frmEstalvis",
                            "Reduint la quota pagaràs %1 € al mes en lloc de %2 €, els mateixos %n mesos.",
                            nullptr, r.lowerInstalment.months),
            {amount(r.lowerInstalment.instalment), amount(r.without.instalment)}));
        add(calc::withArguments(
            calc::translate(
                "frmEstalvis",
                "Reduint el termini continuaràs pagant %1 € al mes, però acabaràs %n mesos abans.", nullptr,
                r.without.months - r.shorterTerm.months),
            {amount(r.shorterTerm.instalment)}));
    } else {
        add(calc::withArguments(
            calc::translate("frmEstalvis", "T'estalvies %1 € d'interessos, %2 € nets de comissió."),
            {amount(r.savedShorter), amount(r.netShorter)}));
    }
    // A negative net saving means the fee costs more than the interest saved.
    if (shorter < 0 || lower < 0)
        add(calc::translate(
            "frmEstalvis",
            "Compte: on l'estalvi net és negatiu, la comissió costa més que els interessos que "
            "t'estalvies."));
    label(kRepaymentSummary).setCaption(summary);
    // The signature is stored only after a result was shown, so the markOutOfDate call that
    // follows clears any stale mark. onRefresh is called again either way, because the figures
    // have changed even when the mark has not.
    m_repaymentInputs = repaymentInputs();
    markOutOfDate();
    app().pointer(core::Pointer::Normal);
    if (onRefresh) onRefresh();
}

// Needs an extra amount of 0 or more and at least one Step 1 loan; simulations are not part of the
// plan.
void FrmEstalvis::calculatePlan() {
    listLoans();
    core::Field& extraBox = field(frmEstalvis::txtExtra);
    const std::optional<double> E = readForCalculation(extraBox);
    if (!E) return;
    if (*E < 0)
        return refuse(extraBox,
                      calc::translate("frmEstalvis", "L'import extra cada mes no pot ser negatiu."));
    bool any = false;
    for (const SavingsLoan& l : m_loans)
        any = any || l.row >= 0;
    if (!any)
        return app().inform(calc::translate(
            "frmEstalvis", "A la pantalla 1 no hi ha cap préstec amb capital pendent: omple-hi els préstecs "
                           "que pagues ara per veure el pla."));
    HouseholdPlan p = householdPlan(app(), *E);
    // kNoFigure stands in wherever a plan gives no month or amount, that is, where a debt is never
    // paid off.
    const std::string none(calc::kNoFigure);
    auto month = [&none](const std::optional<int>& m) { return m ? calc::WriteMonths(*m) : none; };

    std::vector<core::Cell> cells;
    for (const char* h : kPlanHeadings)
        cells.push_back({translated(h), kOrange});
    for (std::size_t i = 0; i < p.loans.size(); ++i) {
        const SavingsLoan& l = p.loans[i];
        cells.push_back({l.caption, kYellow});
        cells.push_back({amount(l.outstanding), {}});
        cells.push_back({calc::WritePercent(l.rate), {}});
        // One end month per plan; the bound check leaves kNoFigure when a plan has fewer entries
        // than loans.
        for (const calc::PlanResult& r : p.plans)
            cells.push_back({i < r.endMonth.size() ? month(r.endMonth[i]) : none, {}});
    }
    cells.push_back({calc::translate("frmEstalvis", "Tots els deutes"), kYellow});
    // The outstanding and rate cells of the "Tots els deutes" row stay empty.
    cells.push_back({});
    cells.push_back({});
    for (const calc::PlanResult& r : p.plans)
        cells.push_back({month(r.months), {}});
    grid(kPlanGrid).fill(kPlanColumns, std::move(cells));

    std::vector<core::Cell> totals;
    for (const char* h : kPlanTotalsHeadings)
        totals.push_back({translated(h), kOrange});
    for (std::size_t k = 0; k < p.plans.size(); ++k) {
        const calc::PlanResult& r = p.plans[k];
        totals.push_back({translated(kPlans[k]), kYellow});
        totals.push_back({month(r.months), {}});
        totals.push_back({r.interest ? amount(*r.interest) : none, {}});
        totals.push_back({r.total ? amount(*r.total) : none, {}});
        // Plan 0 is the baseline without extra, so its savings cell is left empty.
        if (k == 0)
            totals.push_back({});
        else
            totals.push_back({p.saved[k] ? amount(*p.saved[k]) : none, {}});
    }
    grid(kPlanTotalsGrid).fill(kPlanTotalsColumns, std::move(totals));

    // The better order and what it saves, then what the plan leaves out.
    std::string summary;
    auto add = [&summary](const std::string& s) {
        if (!summary.empty()) summary += " ";
        summary += s;
    };
    // Loans that plan 0, with no extra, never finishes paying; they explain the "—" shown in the
    // grid.
    std::vector<std::string> never;
    for (std::size_t i = 0; i < p.loans.size(); ++i)
        if (!p.plans[0].endMonth.empty() && !p.plans[0].endMonth[i])
            never.push_back(quoted(p.loans[i].caption));
    // Without a better order, neither order clears the debts with this extra amount.
    if (!p.better) {
        add(calc::withArguments(
            calc::translate("frmEstalvis",
                            "Amb %1 € més cada mes els deutes no s'acaben de pagar en cap dels dos ordres: "
                            "revisa les quotes de la pantalla 1."),
            {amount(*E)}));
    } else {
        const std::size_t b = *p.better;
        const calc::PlanResult& best = p.plans[b];
        const std::optional<double>& saved = p.saved[b];
        // An extra amount of 0 at the cent makes both orders the same as doing nothing, so no
        // saving is claimed.
        if (cents(*E) == 0)
            add(calc::translate(
                "frmEstalvis",
                "Sense cap import extra, els dos ordres són el mateix que no fer res: escriu l'import que "
                "podries pagar de més cada mes."));
        else if (saved && p.plans[0].months)
            add(calc::withArguments(
                calc::translate(
                    "frmEstalvis",
                    "Pagant %1 € més cada mes, el millor ordre és %2: acabes amb tots els deutes en %n "
                    "mesos en lloc de %3 i t'estalvies %4 € d'interessos.",
                    nullptr, *best.months),
                {amount(*E), quoted(translated(kPlans[b])), calc::WriteMonths(*p.plans[0].months),
                 amount(*saved)}));
        else
            add(calc::withArguments(
                calc::translate(
                    "frmEstalvis",
                    "Pagant %1 € més cada mes, el millor ordre és %2: acabes amb tots els deutes en %n "
                    "mesos, quan sense extra no s'acabarien mai.",
                    nullptr, *best.months),
                {amount(*E), quoted(translated(kPlans[b]))}));
    }
    if (!never.empty()) {
        std::string list;
        for (std::size_t i = 0; i < never.size(); ++i)
            list += (i ? ", " : "") + never[i];
        add(calc::withArguments(
            calc::translate("frmEstalvis",
                            "«—» vol dir que sense extra %1 no s'acaba mai de pagar: la quota no "
                            "cobreix els interessos.",
                            nullptr, int(never.size())),
            {list}));
    }
    add(calc::translate(
        "frmEstalvis",
        "Aquests pagaments de més no compten cap comissió: mira al contracte si el teu banc en cobra."));
    label(kPlanSummary).setCaption(summary);

    // The plan is kept for chartLines, and its signature is stored last so that markOutOfDate
    // clears the stale mark.
    m_plan = std::move(p);
    m_planExtra = *E;
    m_planInputs = planInputs();
    markOutOfDate();
    app().pointer(core::Pointer::Normal);
    if (onRefresh) onRefresh();
}

// Lines are drawn only once a plan has a better order: two per loan, one for plan 0 and one for
// the better plan.
std::vector<SavingsChartLine> FrmEstalvis::chartLines() const {
    std::vector<SavingsChartLine> lines;
    if (!m_plan || !m_plan->better) return lines;
    for (std::size_t i = 0; i < m_plan->loans.size(); ++i) {
        const SavingsLoan& l = m_plan->loans[i];
        const double monthly = calc::MonthlyRate(calc::Redondear(l.rate, 2));
        for (std::size_t p : {std::size_t(0), *m_plan->better}) {
            const calc::PlanResult& r = m_plan->plans[p];
            if (i >= r.balances.size() || r.balances[i].empty()) continue;
            // What the loan pays: its outstanding and each month's interest on what it owed then.
            const std::vector<double>& b = r.balances[i];
            // The total starts at the first balance and adds each month's interest, rounded to the
            // cent, on the balance before it, stopping after the first balance that is not above
            // 0. With balances [1000, 600, 0] and monthly rate m, the total is 1000 +
            // round(1000·m) + round(600·m).
            double total = b.front();
            for (std::size_t m = 1; m < b.size() && b[m - 1] > 0; ++m)
                total += calc::Redondear(b[m - 1] * monthly, 2);
            lines.push_back({calc::withArguments(calc::translate("frmEstalvis", "%1 · %2"),
                                                 {l.caption, translated(kPlans[p])}),
                             b, calc::NormalizarImporte(total)});
        }
    }
    return lines;
}

// Does nothing while the application has no paper handler; the empty second argument is passed
// through as is.
void FrmEstalvis::paper(core::App::PaperCommand command) {
    if (app().paper) app().paper(*this, {}, command);
}

} // namespace screens
