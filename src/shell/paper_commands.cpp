/*
 * Turns a window, or one of its simulation panels, into a printed report, a PDF, or a chart window
 * that stays up to date. report chooses the builder: by the window's type when panel is empty
 * (comparison, savings or stress), or by the panel whose calculate button is named. Chart windows
 * live in m_charts under (window name, panel) as QPointer, so a deleted chart reads as null.
 * showChart installs an onRefresh or onResult callback on the screen that redraws the chart while
 * it is visible, and the destructor clears these callbacks on the windows that still exist. print
 * and savePdf share report, and the heading's place also gives the suggested PDF name.
 */
#include "paper_commands.h"

#include "calc/errors.h"
#include "calc/figure_text.h"
#include "calc/total_cost.h"
#include "layout_parts.h"
#include "qt_platform.h"
#include "qt_text.h"
#include "screens/comparison.h"
#include "screens/panel.h"
#include "screens/savings.h"
#include "screens/step1.h"
#include "screens/stress.h"
#include "window_manager.h"

#include <QCoreApplication>
#include <QDate>

namespace shell {

namespace {

using Command = core::App::PaperCommand;
using paper::euros;

// The first panel of the window whose calculate button has this name wins; the result is null when
// none matches.
screens::SimulationPanel* findPanel(core::Window& window, const std::string& calculate) {
    for (screens::SimulationPanel* p : screens::simulationPanels(window))
        if (calculate == p->calculateButton()) return p;
    return nullptr;
}

// "Pantalla 2 · RENOVAR HIPOTECA ACTUAL".
QString panelPlace(const screens::SimulationPanel& panel) {
    return toQt(screens::screenName(panel.simulation())) + QStringLiteral(" · ") +
           toQt(screens::panelTitle(panel.simulation()));
}

// A file name to offer: the place in plain lower-case words.
QString suggestedFile(const QString& place) {
    // NFD splits an accented letter into its base letter and a combining mark, and the mark is
    // neither ASCII nor a separator, so it is dropped. "Pantalla 2 · RENOVAR HIPOTECA ACTUAL"
    // becomes "pantalla-2---renovar-hipoteca-actual" after the loop, then
    // "pantalla-2-renovar-hipoteca-actual" after the collapse, and finally gets the fixed prefix
    // and ".pdf".
    QString name = place.toLower().normalized(QString::NormalizationForm_D);
    QString plain;
    for (QChar c : name) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            plain += c;
        else if (c.isSpace() || c == u'·' || c == u':' || c == u'-')
            plain += u'-';
    }
    // Each space, "·" or ":" gives its own dash, so runs of dashes are merged into one and
    // trailing dashes are removed. Leading dashes are kept.
    while (plain.contains(QStringLiteral("--")))
        plain.replace(QStringLiteral("--"), QStringLiteral("-"));
    while (plain.endsWith(u'-'))
        plain.chop(1);
    return QStringLiteral("quotamira-") + plain + QStringLiteral(".pdf");
}

// The date is the day the report is built, not the day of the calculation.
paper::PrintHeading heading(const QString& place) {
    return {toQt(std::string(calc::kAppTitle)), place, QDate::currentDate()};
}

paper::ScheduleReport scheduleReport(const screens::SimulationPanel& panel) {
    // lastCalculation must be non-null; report checks this before it calls here.
    const screens::PanelFigures& f = *panel.lastCalculation();
    paper::ScheduleReport report;
    report.heading = heading(panelPlace(panel));
    // The additional amount is derived, not stored: a base of 150000 and a new amount of 160000
    // give 10000.
    report.figures = {
        {QCoreApplication::translate("Quotamira", "Import de partida"), euros(f.baseAmount)},
        {QCoreApplication::translate("Quotamira", "Despeses (incloses a l'import de partida)"),
         euros(f.expenses)},
        {QCoreApplication::translate("Quotamira", "Import addicional"), euros(f.newAmount - f.baseAmount)},
        {QCoreApplication::translate("Quotamira", "Import nou (capital del préstec)"), euros(f.newAmount)},
        {QCoreApplication::translate("Quotamira", "Terminis"), toQt(calc::WriteMonths(f.terms))},
        {QCoreApplication::translate("Quotamira", "Tipus d'interès anual"), toQt(calc::WritePercent(f.rate))},
    };
    report.instalment = f.instalment;
    // The cost comes back as a fraction, so 0.035 is passed to WritePercent as 3.5. An empty
    // result means no cost can be given, and the sentence explains why.
    const auto cost = calc::EffectiveAnnualCost(f.newAmount, f.expenses, f.instalment, f.terms);
    report.effectiveAnnualCost =
        cost ? QCoreApplication::translate("Quotamira", "Cost anual efectiu, amb les despeses: %1.")
                   .arg(toQt(calc::WritePercent(*cost * 100)))
             : QCoreApplication::translate(
                   "Quotamira",
                   "El cost anual efectiu no es pot donar: l'import rebut (l'import nou menys les "
                   "despeses) és 0 o menys, o les quotes no el cobreixen.");
    // The warning takes the cost sentence as %1, so the cost or its explanation is kept after the
    // warning.
    if (f.outOfDate)
        report.effectiveAnnualCost =
            QCoreApplication::translate(
                "Quotamira",
                "%1 Atenció: les caselles d'aquesta simulació han canviat després d'aquest càlcul; "
                "aquí es mostra l'últim càlcul.")
                .arg(report.effectiveAnnualCost);
    for (const std::string& h : screens::scheduleHeadings(panel.controls()))
        report.headings.append(toQt(h));
    report.schedule = panel.schedule();
    return report;
}

// The comparison's options that have a total, with their debt month by month.
std::vector<paper::ComparisonOption> chartOptions(core::App& app, const screens::FrmComparativa& comparison) {
    // k is the option's index in the shown table, so options skipped for lacking a total or a debt
    // history do not shift the index passed to debtByMonth. Stale options get the out-of-date form
    // of their name.
    std::vector<paper::ComparisonOption> options;
    const auto& shown = comparison.shown().options;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const screens::ComparisonOption& o = shown[k];
        if (!o.total) continue;
        std::vector<double> debt = screens::debtByMonth(app, k);
        if (debt.empty()) continue;
        options.push_back(
            {toQt(o.outOfDate ? screens::outOfDateName(o.name) : o.name), std::move(debt), *o.total});
    }
    return options;
}

paper::ComparisonReport comparisonReport(core::App& app, screens::FrmComparativa& comparison) {
    paper::ComparisonReport report;
    report.heading = heading(toQt(comparison.caption()));
    // Row 0 of the grid holds the headings and the data starts at row 1. The name column is 2.4
    // times as wide as each figure column.
    const core::Grid& grid = comparison.grid(screens::FrmComparativa::kGrid);
    for (int c = 0; c < grid.columns(); ++c) {
        report.tableHeadings.append(toQt(grid.cell(0, c).text));
        // The options' names wrap; the figures keep a line of their own.
        report.tableWidths.append(c == 0 ? 2.4 : 1.0);
    }
    for (int r = 1; r < grid.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.columns(); ++c)
            row.append(toQt(grid.cell(r, c).text));
        report.tableRows.append(row);
    }
    // The labels go in a fixed order (notes, summary, break-even), and empty ones are left out.
    for (const char* name : {screens::FrmComparativa::kNotes, screens::FrmComparativa::kSummary,
                             screens::FrmComparativa::kBreakEven}) {
        const std::string& text = comparison.label(name).caption();
        if (!text.empty()) report.sentences.append(toQt(text));
    }
    report.charts = {paper::comparisonPicture(chartOptions(app, comparison))};
    return report;
}

// The savings window's lines: each loan without extra and under the better order.
std::vector<paper::ComparisonOption> chartOptions(const screens::FrmEstalvis& savings) {
    // Unlike the comparison overload, this one keeps every line, with no filter on totals.
    std::vector<paper::ComparisonOption> options;
    for (screens::SavingsChartLine& line : savings.chartLines())
        options.push_back({toQt(line.name), std::move(line.balances), line.total});
    return options;
}

QStringList rowOf(const core::Grid& grid, int r) {
    QStringList row;
    for (int c = 0; c < grid.columns(); ++c)
        row.append(toQt(grid.cell(r, c).text));
    return row;
}

// The savings window on paper: what the repayment was worked out from, its table and sentence,
// then the plan's tables and sentence, and the chart.
paper::ComparisonReport savingsReport(const screens::FrmEstalvis& savings) {
    using screens::FrmEstalvis;
    paper::ComparisonReport report;
    report.heading = heading(toQt(savings.caption()));
    const core::Grid& repayment = savings.grid(FrmEstalvis::kRepaymentGrid);
    report.tableHeadings = rowOf(repayment, 0);
    // The first column is twice as wide as each of the others, which are all 1.0.
    report.tableWidths.append(2.0);
    for (int c = 1; c < repayment.columns(); ++c)
        report.tableWidths.append(1.0);
    for (int r = 1; r < repayment.rows(); ++r)
        report.tableRows.append(rowOf(repayment, r));
    const core::Choice& loan = savings.choice(FrmEstalvis::kLoanChoice);
    QStringList inputs{toQt(loan.items()[std::size_t(loan.current())])};
    // Each box is written as "label: text", and the loan's current item comes first in the
    // sentence joined by " · ".
    for (const char* box : {frmEstalvis::txtImport, frmEstalvis::txtDespres, frmEstalvis::txtComissio})
        inputs.append(toQt(savings.field(box).label()) + QStringLiteral(": ") + toQt(savings.text(box)));
    report.sentences.append(inputs.join(QStringLiteral(" · ")));
    if (const std::string& s = savings.label(FrmEstalvis::kRepaymentSummary).caption(); !s.empty())
        report.sentences.append(toQt(s));
    const core::Field& extra = savings.field(frmEstalvis::txtExtra);
    report.sentences.append(toQt(extra.label()) + QStringLiteral(": ") + toQt(extra.text()));
    // The plan grid's section comes first and the totals grid's second, each split into a headings
    // row and data rows.
    for (const char* name : {FrmEstalvis::kPlanGrid, FrmEstalvis::kPlanTotalsGrid}) {
        const core::Grid& grid = savings.grid(name);
        paper::ComparisonReport::Section section;
        section.headings = rowOf(grid, 0);
        for (int r = 1; r < grid.rows(); ++r)
            section.rows.append(rowOf(grid, r));
        report.sections.append(section);
    }
    if (const std::string& s = savings.label(FrmEstalvis::kPlanSummary).caption(); !s.empty())
        report.sections.back().sentences.append(toQt(s));
    // Without a plan the report has no chart, and charts stays empty.
    if (savings.plan()) report.charts = {paper::comparisonPicture(chartOptions(savings))};
    return report;
}

// The rate stress window's chart: each calculated option's instalment under each rise, and the
// income its 30 % and 40 % are drawn from.
paper::StressChartData stressChart(const screens::FrmEstres& stress) {
    // Only calculated options are drawn. The income is passed on as it is, and an empty income
    // means no 30 %/40 % lines.
    paper::StressChartData data;
    const screens::StressTable& shown = stress.shown();
    data.income = shown.income;
    for (const screens::StressedOption& o : shown.options)
        if (o.calculated) data.options.push_back({toQt(o.name), o.monthly});
    return data;
}

// The rate stress window on paper: its table as shown, the choices it was worked out with, and
// the lines under it.
paper::ComparisonReport stressReport(const screens::FrmEstres& stress) {
    using screens::FrmEstres;
    paper::ComparisonReport report;
    report.heading = heading(toQt(stress.caption()));
    const core::Grid& grid = stress.grid(FrmEstres::kGrid);
    report.tableHeadings = rowOf(grid, 0);
    report.tableWidths.append(2.5);
    for (int c = 1; c < grid.columns(); ++c)
        report.tableWidths.append(1.0);
    for (int r = 1; r < grid.rows(); ++r)
        report.tableRows.append(rowOf(grid, r));
    QStringList variable;
    // Only variables that are both checked and enabled are named in the sentence.
    for (int row = 0; row < screens::FrmPaso1::kRows; ++row) {
        const core::CheckBox& box = stress.checkBox(frmEstres::chkVariable(row));
        if (box.checked() && box.enabled()) variable.append(toQt(box.caption()));
    }
    report.sentences.append(toQt(stress.label(frmEstres::lblVariables).caption()) + QStringLiteral(" ") +
                            variable.join(QStringLiteral(", ")));
    QStringList kinds;
    // There is one line per simulation kind, k counting from 1. The fixed-years field is added
    // only while it is visible.
    for (int k = 1; k <= int(screens::kSimulations.size()); ++k) {
        const core::Choice& kind = stress.choice(frmEstres::cboTipus(k));
        const core::Field& years = stress.field(frmEstres::txtAnysFixos(k));
        QString line = toQt(stress.label(frmEstres::lblOpcio(k)).caption()) + QStringLiteral(": ") +
                       toQt(kind.items()[std::size_t(kind.current())]);
        if (years.visible())
            line += QStringLiteral(" · ") + toQt(years.label()) + QStringLiteral(": ") + toQt(years.text());
        kinds.append(line);
    }
    report.sentences.append(toQt(stress.label(frmEstres::lblTipus).caption()) + QStringLiteral(" ") +
                            kinds.join(QStringLiteral("; ")));
    // Warning, notes and summary go in this order, and empty labels are skipped.
    for (const char* name : {FrmEstres::kWarning, FrmEstres::kNotes, FrmEstres::kSummary})
        if (const std::string& s = stress.label(name).caption(); !s.empty()) report.sentences.append(toQt(s));
    // The same stressChart builder feeds the live chart window, so the paper chart and the screen
    // chart show the same data.
    report.charts = {paper::stressPicture(stressChart(stress))};
    return report;
}

// Every report alternative has heading.place. The returned reference points into the report, so it
// is valid only while that report lives.
const QString& place(const paper::Report& report) {
    return std::visit([](const auto& r) -> const QString& { return r.heading.place; }, report);
}

} // namespace

PaperCommands::PaperCommands(core::App& app, QtPlatform& platform, WindowManager& windows)
    : m_app(app)
    , m_platform(platform)
    , m_windows(windows) {}

// The comparison's callback captures this, and every callback captures the chart pointer, so they
// are cleared on each window that still exists. Clearing them stops a later refresh from calling
// into a destroyed object. onResult is cleared on every panel of the window, not only on the keyed
// one.
PaperCommands::~PaperCommands() {
    for (const auto& [key, chart] : m_charts) {
        core::Window* window = m_app.existing(key.first);
        if (!window) continue;
        if (auto* comparison = dynamic_cast<screens::FrmComparativa*>(window))
            comparison->onRefresh = nullptr;
        if (auto* savings = dynamic_cast<screens::FrmEstalvis*>(window)) savings->onRefresh = nullptr;
        if (auto* stress = dynamic_cast<screens::FrmEstres*>(window)) stress->onRefresh = nullptr;
        for (screens::SimulationPanel* panel : screens::simulationPanels(*window))
            panel->onResult = nullptr;
    }
}

// Each case returns the void call, so nothing runs after the chosen command.
void PaperCommands::run(core::Window& window, const std::string& panel, Command command) {
    switch (command) {
    case Command::Chart:
        return showChart(window, panel);
    case Command::Print:
        return print(window, panel);
    case Command::Pdf:
        return savePdf(window, panel);
    }
}

// With an empty panel, a window of any type other than the three known ones has nothing to print.
// With a panel, the result is empty until that panel has been calculated at least once.
std::optional<paper::Report> PaperCommands::report(core::Window& window, const std::string& panel) {
    if (panel.empty()) {
        if (auto* comparison = dynamic_cast<screens::FrmComparativa*>(&window))
            return comparisonReport(m_app, *comparison);
        if (auto* savings = dynamic_cast<screens::FrmEstalvis*>(&window)) return savingsReport(*savings);
        if (auto* stress = dynamic_cast<screens::FrmEstres*>(&window)) return stressReport(*stress);
        return std::nullopt;
    }
    const screens::SimulationPanel* p = findPanel(window, panel);
    if (!p || !p->lastCalculation()) return std::nullopt;
    return scheduleReport(*p);
}

// A chart that has been deleted leaves its key in the map, but the QPointer gives null, so the
// result is null too.
QWidget* PaperCommands::chartWindow(const std::string& window, const std::string& panel) const {
    auto it = m_charts.find({window, panel});
    return it == m_charts.end() ? nullptr : it->second.data();
}

// Entries whose chart is deleted or hidden are skipped.
std::vector<std::pair<std::string, std::string>> PaperCommands::shownCharts() const {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& [key, chart] : m_charts)
        if (chart && chart->isVisible()) shown.push_back(key);
    return shown;
}

void PaperCommands::showChart(core::Window& window, const std::string& panel) {
    QWidget* owner = m_windows.widget(window);
    if (!owner) return;
    // operator[] creates a null entry for a new key, so the code below treats a first request and
    // a deleted chart the same way.
    QPointer<QWidget>& slot = m_charts[{window.name(), panel}];
    // A window made again (Step 2 after its exit button) gets a chart of its own.
    if (slot && slot->parentWidget() != owner) {
        slot->deleteLater();
        slot = nullptr;
    }
    if (!slot) {
        if (auto* stress = dynamic_cast<screens::FrmEstres*>(&window); panel.empty() && stress) {
            slot = paper::newStressWindow(
                QCoreApplication::translate("Quotamira", "Gràfic · %1").arg(toQt(window.caption())), owner);
            QPointer<QWidget> shown(slot);
            // Each new chart replaces the window's previous callback. The callback holds its own
            // QPointer copy and draws only while the chart is visible.
            stress->onRefresh = [stress, shown] {
                if (shown && shown->isVisible()) paper::setStress(*shown, stressChart(*stress));
            };
        } else if (auto* savings = dynamic_cast<screens::FrmEstalvis*>(&window); panel.empty() && savings) {
            slot = paper::newComparisonWindow(
                QCoreApplication::translate("Quotamira", "Gràfic · %1").arg(toQt(window.caption())), owner);
            QPointer<QWidget> shown(slot);
            // Besides the lines, the callback copies the plan grid's out-of-date state onto the
            // chart.
            savings->onRefresh = [savings, shown] {
                if (!shown || !shown->isVisible()) return;
                paper::setOptions(*shown, chartOptions(*savings));
                paper::setOutOfDate(*shown, savings->grid(screens::FrmEstalvis::kPlanGrid).outOfDate());
            };
        } else if (panel.empty()) {
            auto* comparison = dynamic_cast<screens::FrmComparativa*>(&window);
            // A window of an unknown type leaves a null entry in m_charts, which chartWindow and
            // shownCharts read as no chart.
            if (!comparison) return;
            slot = paper::newComparisonWindow(
                QCoreApplication::translate("Quotamira", "Gràfic · %1").arg(toQt(window.caption())), owner);
            QPointer<QWidget> shown(slot);
            comparison->onRefresh = [this, comparison, shown] {
                if (shown && shown->isVisible()) paper::setOptions(*shown, chartOptions(m_app, *comparison));
            };
        } else {
            screens::SimulationPanel* p = findPanel(window, panel);
            if (!p) return;
            slot = paper::newScheduleWindow(
                QCoreApplication::translate("Quotamira", "Gràfic · %1").arg(panelPlace(*p)), owner);
            QPointer<QWidget> shown(slot);
            // The last calculation drawn, by its number: a new one redraws, a new mark only marks.
            auto drawn = std::make_shared<unsigned>(0);
            p->onResult = [p, shown, drawn] {
                // A closed chart is drawn again when it is shown.
                if (!shown || !shown->isVisible() || !p->lastCalculation()) return;
                const screens::PanelFigures& f = *p->lastCalculation();
                if (*drawn != p->calculations()) {
                    *drawn = p->calculations();
                    paper::setSchedule(*shown, p->schedule(), f.newAmount);
                }
                // setOutOfDate is called only when the mark actually changes.
                if (paper::isOutOfDate(*shown) != f.outOfDate) paper::setOutOfDate(*shown, f.outOfDate);
            };
        }
    }
    // The chart is presented before the callbacks run, because each callback returns early unless
    // the chart is visible. Called the other way round, a new or reshown chart would stay empty.
    paper::present(*slot);
    // Drawn from the figures as they are now, whether just made or shown again.
    if (panel.empty()) {
        if (auto* comparison = dynamic_cast<screens::FrmComparativa*>(&window);
            comparison && comparison->onRefresh)
            comparison->onRefresh();
        if (auto* savings = dynamic_cast<screens::FrmEstalvis*>(&window); savings && savings->onRefresh)
            savings->onRefresh();
        if (auto* stress = dynamic_cast<screens::FrmEstres*>(&window); stress && stress->onRefresh)
            stress->onRefresh();
    } else if (screens::SimulationPanel* p = findPanel(window, panel); p && p->onResult) {
        p->onResult();
    }
}

void PaperCommands::print(core::Window& window, const std::string& panel) {
    std::optional<paper::Report> doc = report(window, panel);
    if (!doc) return;
    // A scripted run records the report's place instead of opening a dialog.
    if (m_platform.scripted()) {
        // No print dialog in a scripted run: what would have been printed is noted.
        m_platform.log().printed.push_back(place(*doc).toStdString());
        return;
    }
    // Only a failure is reported to the user; any other status passes silently.
    const paper::PrintOutcome outcome = paper::print(*doc, m_windows.widget(window));
    if (outcome.status == paper::PrintOutcome::Status::Failed) m_app.inform(outcome.reason.toStdString());
}

void PaperCommands::savePdf(core::Window& window, const std::string& panel) {
    std::optional<paper::Report> doc = report(window, panel);
    if (!doc) return;
    // The save dialog goes through the Platform, offered the suggested name, and an empty answer
    // means the user cancelled.
    QString chosen = toQt(m_app.platform().choosePdfFile(suggestedFile(place(*doc)).toStdString()));
    if (chosen.isEmpty()) return;
    // The check ignores case, so "plan.PDF" is kept as it is while "plan" becomes "plan.pdf".
    if (!chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) chosen += QStringLiteral(".pdf");
    const paper::PrintOutcome outcome = paper::savePdf(*doc, chosen, m_windows.widget(window));
    // A cancel is the user's own doing; a failure is told, with where and why.
    if (outcome.status == paper::PrintOutcome::Status::Failed) m_app.inform(outcome.reason.toStdString());
}

} // namespace shell
