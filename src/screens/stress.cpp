/*
 * Runs the rate stress window, which shows what each option would cost if the Euribor rose. It
 * keeps the household's choices in its controls: which of Step 1's current loans are variable, and
 * for each option the rate kind of its new loan and that loan's fixed years. Every refresh reads
 * Step 1's loans and checks the years boxes. It then asks stressOptions for the table and fills an
 * 11-column grid, then writes why cells are empty and a summary of band changes. m_settingChoices
 * stops refreshes and change marks while the code itself sets controls, so setChoices ends in one
 * refresh. load applies the defaults, activate refreshes, and onRefresh is told after each
 * refresh.
 */
#include "stress.h"

#include "calc/amounts.h"
#include "calc/figure_text.h"
#include "calc/translate.h"
#include "common.h"
#include "comparison.h"
#include "panel.h"
#include "step1.h"
#include "step1_names.h"
#include "step5.h"

#include <algorithm>

namespace screens {

namespace {

// Columns in grid order: the option, then an instalment and a share of income for today and for
// each rise of 1 to 3 points, then the total at kRise and its cost over today. There must be
// kColumns entries, and they are translated only when the grid is filled.
constexpr const char* kHeadings[FrmEstres::kColumns] = {
    QUOTAMIRA_TRANSLATE_NOOP("frmEstres", "Opció"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstres", "Quota ara"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstres", "% ara"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstres", "Quota +1 punt"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstres", "% +1"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstres", "Quota +2 punts"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstres", "% +2"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstres", "Quota +3 punts"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstres", "% +3"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstres", "Total a pagar +2 punts"),
    QUOTAMIRA_TRANSLATE_NOOP("frmEstres", "Cost de la pujada +2")};
// A years box that cannot be used: the colour the program marks a wrong box with.
constexpr std::uint32_t kWrongBox = core::rgb(0xFF, 0xD0, 0xD0);
// Index into StressedOption::total, so the last two columns give the total at +2 and its
// difference from today's total.
constexpr int kRise = 2; // the rise the totals are given for

// The bands in order, from the colours Step 5 paints them with: 0 green, 1 yellow, 2 red.
int bandRank(double share) {
    // Ranks a share by the colour Step 5 gives it: red ranks 2, yellow 1, any other colour 0. A
    // share only moves up a band when its rank rises, so two shares of the same colour rank equal.
    const std::uint32_t c = FrmPaso5::bandColour(share);
    return c == FrmPaso5::kRed ? 2 : c == FrmPaso5::kYellow ? 1 : 0;
}

// Joins the items with the separator between them and none before the first. For example,
// {"a","b"} with ", " gives "a, b", and an empty vector gives an empty string.
std::string list(const std::vector<std::string>& items, const char* separator) {
    std::string s;
    for (std::size_t k = 0; k < items.size(); ++k)
        s += (k ? separator : "") + items[k];
    return s;
}

} // namespace

// If the window does not exist, or is of another type, dynamic_cast gives null and the defaults
// are used. Callers can read the choices without creating the window.
StressChoices stressChoices(core::App& app) {
    if (auto* w = dynamic_cast<FrmEstres*>(app.existing(frmEstres::kWindow))) return w->choices();
    return defaultStressChoices();
}

FrmEstres::FrmEstres(core::App& application)
    : core::Window(application, frmEstres::kWindow,
                   calc::translate("frmEstres",
                                   "I si pugen els tipus? La quota de cada opció amb l'Euríbor més alt")) {
    positionTwips = {{600, 600}};
    background = core::rgb(255, 236, 236);
    addLabel(frmEstres::Label1,
             calc::translate(
                 "frmEstres",
                 "Què pagaria la llar cada mes amb cada opció si l'Euríbor pugés 1, 2 o 3 punts. "
                 "Marca quins préstecs tenen el tipus variable i com és el tipus de cada préstec nou."));
    addLabel(frmEstres::lblVariables,
             calc::translate("frmEstres", "Préstecs actuals amb tipus variable (pantalla 1):"));
    // One check box per Step 1 row. It goes through choiceChanged, so while setChoices is setting
    // controls, a change neither marks the household changed nor refreshes.
    for (int row = 0; row < FrmPaso1::kRows; ++row)
        addCheckBox(frmEstres::chkVariable(row)).onChange = [this] { choiceChanged(); };
    addLabel(frmEstres::lblTipus, calc::translate("frmEstres", "Tipus d'interès de cada préstec nou:"));
    std::vector<std::string> kinds;
    for (const char* kind : kKinds)
        kinds.push_back(calc::translate("frmEstres", kind));
    // Options are numbered from 1 in control names and stored at k-1 in StressChoices.
    for (int k = 1; k <= int(kSimulations.size()); ++k) {
        addLabel(frmEstres::lblOpcio(k), optionName(std::size_t(k)));
        addChoice(frmEstres::cboTipus(k), kinds,
                  calc::withArguments(calc::translate("frmEstres", "Tipus d'interès de %1"),
                                      {optionName(std::size_t(k))}))
            .withKeys({kKindKeys.begin(), kKindKeys.end()})
            .onChange = [this, k] { kindChanged(k); };
        core::Field& years = addField(frmEstres::txtAnysFixos(k));
        years.withLabel(calc::translate("frmEstres", "Anys a tipus fix"))
            .limit(2)
            .checksAmount(false)
            .setTooltip(calc::withArguments(calc::translate("frmEstres", "Anys a tipus fix de %1 (0 a 40)"),
                                            {optionName(std::size_t(k))}));
        // Editing the years only refreshes. Unlike a check box or a kind change, it does not call
        // markChanged, and it does nothing while the code itself sets the text.
        years.onChange.push_back([this] {
            if (!m_settingChoices) refresh();
        });
    }
    addLabel(kWarning);
    core::Grid& table = addGrid(kGrid);
    table.headingLines = 2;
    // Eleven widths, one per kColumns column, the first being the option's name.
    table.setWidths({4300, 1150, 950, 1150, 950, 1150, 950, 1150, 950, 1350, 1250});
    addLabel(kNotes);
    addLabel(kSummary);
    addButton(frmEstres::cmdAjuda, calc::translate("frmEstres", "Ajuda"),
              calc::translate("frmEstres", "Ajuda de la prova de pujada de tipus"))
        .onClick = [this] { openScreenHelp(*this, "ESTRES"); };
    addButton(frmEstres::cmdChart, calc::translate("Quotamira", kChartCaption),
              calc::translate("frmEstres", "Gràfic de la quota de cada opció segons la pujada"))
        .onClick = [this] {
        if (app().paper) app().paper(*this, {}, core::App::PaperCommand::Chart);
    };
    addButton(frmEstres::cmdPrint, calc::translate("Quotamira", kPrintCaption),
              calc::translate("frmEstres", "Imprimeix la prova de pujada de tipus"))
        .onClick = [this] {
        if (app().paper) app().paper(*this, {}, core::App::PaperCommand::Print);
    };
    addButton(frmEstres::cmdPdf, calc::translate("Quotamira", kPdfCaption),
              calc::translate("frmEstres", "Desa la prova de pujada de tipus en un fitxer PDF"))
        .onClick = [this] {
        if (app().paper) app().paper(*this, {}, core::App::PaperCommand::Pdf);
    };
    addWorkbookButtons(*this, frmEstres::cmdExcell, frmEstres::cmdSaveWorkbook);
    addButton(frmEstres::cmdSortir, calc::translate("frmEstres", "Sortir"),
              calc::translate("frmEstres", "Sortida pantalla"))
        .onClick = [this] { app().hide(*this); };

    // Tab order: the check boxes by row, then each option's kind and years box in turn, then the
    // buttons.
    std::vector<std::string> order;
    for (int row = 0; row < FrmPaso1::kRows; ++row)
        order.push_back(frmEstres::chkVariable(row));
    for (int k = 1; k <= int(kSimulations.size()); ++k) {
        order.push_back(frmEstres::cboTipus(k));
        order.push_back(frmEstres::txtAnysFixos(k));
    }
    order.insert(order.end(),
                 {frmEstres::cmdAjuda, frmEstres::cmdChart, frmEstres::cmdPrint, frmEstres::cmdPdf,
                  frmEstres::cmdExcell, frmEstres::cmdSaveWorkbook, frmEstres::cmdSortir});
    setTabOrder(order);
}

void FrmEstres::load() {
    // setChoices ends with a refresh, so a newly loaded window already shows the default table.
    setChoices(defaultStressChoices());
}

void FrmEstres::activate() {
    refresh();
}

StressChoices FrmEstres::choices() const {
    StressChoices c;
    for (int row = 0; row < FrmPaso1::kRows; ++row)
        c.variable[std::size_t(row)] = checkBox(frmEstres::chkVariable(row)).checked();
    for (int k = 1; k <= int(kSimulations.size()); ++k) {
        const std::size_t at = std::size_t(k - 1);
        // The combo's index is cast to RateKind, which relies on kKinds listing the kinds in
        // RateKind's order.
        c.kinds[at] = RateKind(choice(frmEstres::cboTipus(k)).current());
        // A fixed kind's years box is hidden and empty, so it reads as nullopt and gets
        // defaultFixedYears. The same happens to a box that cannot be read.
        c.fixedYears[at] = fixedYears(k).value_or(defaultFixedYears(c.kinds[at]));
    }
    return c;
}

// Sets every control to the choices given. The Done guard clears the flag when the scope ends,
// even if an exception leaves it.
void FrmEstres::setChoices(const StressChoices& c) {
    {
        // One refresh at the end, not one per control.
        m_settingChoices = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{m_settingChoices};
        for (int row = 0; row < FrmPaso1::kRows; ++row)
            checkBox(frmEstres::chkVariable(row)).setChecked(c.variable[std::size_t(row)]);
        for (int k = 1; k <= int(kSimulations.size()); ++k) {
            const std::size_t at = std::size_t(k - 1);
            choice(frmEstres::cboTipus(k)).setCurrent(int(c.kinds[at]));
            // kindChanged puts the kind's default years in the box, so the stored years must be
            // written after it. In the other order the default would overwrite them.
            kindChanged(k);
            if (c.kinds[at] != RateKind::Fixed)
                field(frmEstres::txtAnysFixos(k)).setText(std::to_string(c.fixedYears[at]));
        }
    }
    // Runs outside the guarded scope, so m_settingChoices is false again and the refresh is not
    // skipped.
    refresh();
}

void FrmEstres::kindChanged(int option) {
    // Each kind starts with its own years; a fixed rate has none to give.
    const RateKind kind = RateKind(choice(frmEstres::cboTipus(option)).current());
    core::Field& years = field(frmEstres::txtAnysFixos(option));
    years.setVisible(kind != RateKind::Fixed);
    {
        // The previous flag is restored rather than cleared, so a call from inside setChoices
        // leaves setChoices' suppression in force.
        const bool was = m_settingChoices;
        m_settingChoices = true;
        years.setText(kind == RateKind::Fixed ? std::string() : std::to_string(defaultFixedYears(kind)));
        m_settingChoices = was;
    }
    choiceChanged();
}

// Only a user's change reaches markChanged and refresh; changes made by setChoices return here at
// once.
void FrmEstres::choiceChanged() {
    // The choices belong to the household: a change of the user's is one to save.
    if (m_settingChoices) return;
    app().markChanged();
    refresh();
}

std::optional<int> FrmEstres::fixedYears(int option, std::string* problem) const {
    const core::Field& box = field(frmEstres::txtAnysFixos(option));
    const std::string& text = box.text();
    const std::optional<double> v = text.empty() ? std::nullopt : calc::tryLeerImporte(text);
    // Accepts whole numbers from 0 to kMaxFixedYears: "12" gives 12, while "2.5" and "41" give
    // nullopt. The range is checked before int(*v) because && stops early, so the cast only ever
    // sees values from 0 to 40.
    if (v && *v >= 0 && *v <= kMaxFixedYears && *v == double(int(*v))) return int(*v);
    // The message is written only when the caller passes a string. An empty box and a box with
    // unusable text get different wording.
    if (problem) {
        const std::string name = quoted(optionName(std::size_t(option)));
        *problem = text.empty()
                       ? calc::withArguments(calc::translate("frmEstres",
                                                             "%1, «Anys a tipus fix»: la casella és buida; "
                                                             "escriu-hi un nombre sencer d'anys de 0 a 40."),
                                             {name})
                       : calc::withArguments(calc::translate("frmEstres",
                                                             "%1, «Anys a tipus fix»: «%2» no és un nombre "
                                                             "sencer d'anys de 0 a 40."),
                                             {name, text});
    }
    return std::nullopt;
}

void FrmEstres::paintYearsBox(int option, bool wrong, const std::string& problem) {
    core::Field& box = field(frmEstres::txtAnysFixos(option));
    // A good box gets a default Color and an empty description, which clears any earlier mark.
    box.setBackground(wrong ? core::Color(kWrongBox) : core::Color());
    box.setDescription(wrong ? problem : std::string());
}

void FrmEstres::refresh() {
    core::App& a = app();
    // The check boxes name Step 1's rows as it does; a row with nothing owed has nothing to stress.
    std::vector<std::string> unreadable;
    const auto loans = currentLoans(a, unreadable);
    const core::Window& step1 = a.window(frmPaso1::kWindow);
    for (int row = 0; row < FrmPaso1::kRows; ++row) {
        core::CheckBox& box = checkBox(frmEstres::chkVariable(row));
        const CurrentLoan& loan = loans[std::size_t(row)];
        box.setCaption(rowCaption(step1, row));
        // A row with neither an instalment nor an outstanding balance cannot be marked variable.
        box.setEnabled(loan.instalment != 0 || loan.outstanding != 0);
    }

    // A years box that cannot be used stops the table: its own message says why.
    std::vector<std::string> problems;
    for (int k = 1; k <= int(kSimulations.size()); ++k) {
        std::string problem;
        const bool fixed = RateKind(choice(frmEstres::cboTipus(k)).current()) == RateKind::Fixed;
        // A fixed kind's hidden box is never judged, so it can never block the table.
        const bool wrong = !fixed && !fixedYears(k, &problem);
        paintYearsBox(k, wrong, problem);
        if (wrong) problems.push_back(problem);
    }
    // Any bad years box blanks the whole table but keeps the options' names, so the grid still has
    // one row per option.
    if (problems.empty()) {
        m_shown = stressOptions(a, choices());
    } else {
        m_shown = StressTable{};
        for (std::size_t k = 0; k < m_shown.options.size(); ++k)
            m_shown.options[k].name = optionName(k);
    }
    label(kWarning).setCaption(
        problems.empty()
            ? std::string()
            : calc::withArguments(
                  calc::translate("frmEstres", "No es pot calcular la taula fins que es corregeixi: %1"),
                  {list(problems, " ")}));
    label(kWarning).setVisible(!problems.empty());

    const StressTable& t = m_shown;
    const std::string none(calc::kNoFigure);
    auto amount = [&](const std::optional<double>& v) { return v ? calc::WriteAmount(*v) : none; };
    auto share = [&](const std::optional<double>& v) -> core::Cell {
        if (!v) return {none, {}};
        return {calc::WritePercent(*v), FrmPaso5::bandColour(*v), FrmPaso5::bandName(*v)};
    };
    std::vector<core::Cell> cells;
    // One heading row plus one row per option, each kColumns cells wide.
    cells.reserve(std::size_t(kColumns) * (t.options.size() + 1));
    for (const char* h : kHeadings)
        cells.push_back({calc::translate("frmEstres", h), kOrange});
    for (const StressedOption& o : t.options) {
        cells.push_back({o.outOfDate ? outOfDateName(o.name) : o.name,
                         o.outOfDate ? core::Color(kOutOfDateColour) : core::Color(kYellow)});
        // An option without a calculation gets its name and one "—" per remaining column, so every
        // row keeps kColumns cells.
        if (!o.calculated) {
            for (int col = 1; col < kColumns; ++col)
                cells.push_back({none, {}});
            continue;
        }
        // Each row is the name, two cells per rise, then two total cells; with the headings' four
        // rises that makes the 11 of kColumns.
        for (std::size_t d = 0; d < std::size_t(kRises); ++d) {
            cells.push_back({amount(o.monthly[d]), {}});
            cells.push_back(share(o.share[d]));
        }
        cells.push_back({amount(o.total[kRise]), {}});
        const auto& total = o.total[kRise];
        cells.push_back(
            {total && o.totalToday ? calc::WriteDifference(cents(*total) - cents(*o.totalToday)) : none, {}});
    }
    grid(kGrid).fill(kColumns, std::move(cells));

    // Why a cell shows "—", in words.
    std::vector<std::string> why, uncalculated;
    bool missing = false;
    for (std::size_t k = 0; k < t.options.size(); ++k) {
        const StressedOption& o = t.options[k];
        if (!o.calculated) {
            // Option 0, today's situation, is never listed as waiting for a calculation.
            if (k > 0) uncalculated.push_back(quoted(o.name));
            continue;
        }
        for (std::size_t d = 0; d < std::size_t(kRises); ++d)
            if (!o.monthly[d] || !o.total[d]) missing = true;
    }
    // The notes are built only when the years boxes are usable; otherwise the warning already
    // explains the empty table.
    if (problems.empty()) {
        if (!uncalculated.empty())
            why.push_back(calc::withArguments(
                calc::translate("frmEstres",
                                "encara no s'han calculat %1 (prem el botó de calcular de la seva pantalla)",
                                nullptr, int(uncalculated.size())),
                {list(uncalculated, ", ")}));
        if (missing)
            why.push_back(calc::withArguments(
                calc::translate(
                    "frmEstres",
                    "un préstec que no s'amortitza (la quota no cobreix els interessos o no acaba "
                    "en %1 mesos) deixa sense xifres les opcions que el mantenen"),
                {std::to_string(calc::kMaxRemainingMonths)}));
        if (!t.income)
            why.push_back(calc::translate("frmEstres", "no hi ha ingressos mensuals a la pantalla 5, i el "
                                                       "percentatge sobre ingressos no es pot calcular"));
    }
    const std::string notes =
        why.empty() ? std::string()
                    : calc::withArguments(
                          calc::translate("frmEstres", "«—» vol dir que la xifra no es pot donar: %1."),
                          {list(why, "; ")});
    label(kNotes).setCaption(notes);
    label(kNotes).setVisible(!notes.empty());

    // For each option, the first rise that takes the household into a higher band, or that none
    // does up to +3; then the option that keeps it furthest from the red band at +3.
    std::vector<std::string> summary;
    const StressedOption* furthest = nullptr;
    int comparable = 0;
    for (const StressedOption& o : t.options) {
        if (!o.calculated || !o.share[0]) continue;
        const double now = *o.share[0];
        bool told = false, allThere = true;
        for (int d = 1; d < kRises && !told; ++d) {
            const auto& s = o.share[std::size_t(d)];
            // A rise with no share is passed over, but it also means the option cannot be said to
            // stay in its band.
            if (!s) {
                allThere = false;
                continue;
            }
            // The first rise with a higher band rank is reported and ends the scan. For example,
            // 28% today in green and 32% at +1 in yellow gives a sentence at +1.
            if (bandRank(*s) <= bandRank(now)) continue;
            summary.push_back(calc::withArguments(
                calc::translate("frmEstres",
                                "Amb +%n punts, %1 passaria de %2 a %3: %4 € al mes, el %5 dels ingressos.",
                                nullptr, d),
                {quoted(o.name), FrmPaso5::bandName(now), FrmPaso5::bandName(*s),
                 calc::WriteAmount(*o.monthly[std::size_t(d)]), calc::WritePercent(*s)}));
            told = true;
        }
        // The "stays in its band" sentence is given only when every rise had a share and none
        // raised the band.
        if (!told && allThere)
            summary.push_back(calc::withArguments(
                calc::translate(
                    "frmEstres",
                    "Fins a +3 punts, %1 es manté a %2: amb +3 punts, %3 € al mes, el %4 dels ingressos."),
                {quoted(o.name), FrmPaso5::bandName(now), calc::WriteAmount(*o.monthly[3]),
                 calc::WritePercent(*o.share[3])}));
        if (o.share[3]) {
            ++comparable;
            // Furthest from the red band: the lowest share; the first in the table's order on a tie.
            if (!furthest || *o.share[3] < *furthest->share[3]) furthest = &o;
        }
    }
    // The best option is named only when at least two options have a +3 share to compare.
    if (furthest && comparable > 1)
        summary.push_back(calc::withArguments(
            calc::translate("frmEstres",
                            "Amb +3 punts, l'opció que manté la llar més lluny de la situació de risc "
                            "és %1: %2 € al mes, el %3 dels ingressos."),
            {quoted(furthest->name), calc::WriteAmount(*furthest->monthly[3]),
             calc::WritePercent(*furthest->share[3])}));
    label(kSummary).setCaption(list(summary, " "));
    a.pointer(core::Pointer::Normal);
    // Lets a listener such as the open chart redraw after the table changes.
    if (onRefresh) onRefresh();
}

} // namespace screens
