#include "panel.h"

#include "calc/amounts.h"
#include "calc/errors.h"
#include "calc/figure_text.h"
#include "common.h"

#include <array>
#include <cmath>
#include <string>

namespace screens {

namespace {
constexpr const char* kNoInstalment = QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Quota de ");
constexpr const char* kInstalment = QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Quota de %1 € ");

std::string translated(const char* source) {
    return calc::translate("Quotamira", source);
}
} // namespace

std::string instalmentCaption() {
    return translated(kNoInstalment);
}

std::string instalmentCaption(double instalment) {
    return calc::withArguments(translated(kInstalment), {calc::writeCents(instalment)});
}

void createPanelControls(core::Window& w, const PanelControls& m) {
    for (const char* name : {m.base, m.additional, m.newAmount, m.terms, m.interest})
        if (!w.find(name)) w.addField(name);
    if (!w.find(m.label)) w.addLabel(m.label, instalmentCaption());
    if (!w.find(m.calculate)) w.addButton(m.calculate);
    if (!w.find(m.detail))
        w.addButton(m.detail, translated(QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Veure detall")));
    if (!w.find(m.grid)) w.addGrid(m.grid);
    for (const char* name : {m.chart, m.print, m.pdf})
        if (!w.find(name))
            w.addButton(name, translated(name == m.chart   ? kChartCaption
                                         : name == m.print ? kPrintCaption
                                                           : kPdfCaption));
    w.field(m.newAmount).withLabel(translated(panelText::kNewAmount));
    w.field(m.terms).withLabel(translated(panelText::kTerms));
    w.field(m.interest).withLabel(translated(panelText::kRate));
}

SimulationPanel::SimulationPanel(core::Window& screen, const Simulation& simulation)
    : m_screen(screen)
    , m_simulation(simulation)
    , m_m(simulation.controls) {
    newAmount().lock();
    label().setCaption(instalmentCaption());
    grid().setVisible(false);
    core::Button& calculate = screen.button(m_m.calculate);
    calculate.setTooltip(calc::translate(simulation.window, simulation.calculateTooltip));
    calculate.onClick = [this] { CalcularCuota(); };
    screen.button(m_m.detail).onClick = [this] { AlternarDetalle(); };
    screen.button(m_m.chart).setTooltip(translated(
        QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Gràfic del capital pendent i del que es paga cada any")));
    screen.button(m_m.print).setTooltip(
        translated(QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Imprimeix les dades i el quadre d'amortització")));
    screen.button(m_m.pdf).setTooltip(translated(
        QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Desa les dades i el quadre d'amortització en un fitxer PDF")));
    screen.button(m_m.chart).onClick = [this] { paper(core::App::PaperCommand::Chart); };
    screen.button(m_m.print).onClick = [this] { paper(core::App::PaperCommand::Print); };
    screen.button(m_m.pdf).onClick = [this] { paper(core::App::PaperCommand::Pdf); };
    for (core::Field* box : {&base(), &additional(), &newAmount(), &terms(), &interest()})
        box->onChange.push_back([this] {
            if (!m_last) return;
            m_last->outOfDate = true;
            showOutOfDate();
        });
    // Enter in a box the user types the loan's terms into works the instalment out.
    for (core::Field* box : {&additional(), &terms(), &interest()})
        box->onEnter = [this] { CalcularCuota(); };
    // Every change of a base or additional amount recomputes the new amount, 0 and empty included,
    // so a new amount box never keeps a figure that is no longer on the screen.
    for (core::Field* box : {&base(), &additional()})
        box->onChange.push_back([this, box] { CalcularImporteNuevo(*box); });
}

namespace {

void messageAndFocus(core::App& app, core::Field& box, const std::string& message) {
    app.pointer(core::Pointer::Normal);
    app.inform(message);
    app.platform().focus(box);
}

// A loan of a negative amount would give a negative instalment: told like an unreadable box.
bool refusedAsNegative(core::Field& box) {
    const std::optional<double> v = box.text().empty() ? std::nullopt : calc::tryLeerImporte(box.text());
    if (!v || !(*v < 0)) return false;
    messageAndFocus(box.window().app(), box,
                    calc::withArguments(translated(panelText::kNegativeAmount),
                                        {boxName(box), box.text().substr(0, kQuotedLength)}));
    return true;
}

} // namespace

void SimulationPanel::CalcularImporteNuevo(core::Field& changed) {
    // An unreadable amount counts 0 here and shows itself marked; the calculation refuses it.
    double s = readForSum(base()) + readForSum(additional());
    if (s != 0) s = calc::NormalizarImporte(s);
    // A sum whose text would not read back as an amount (1E+15) is never written: the box that
    // changed is the one to blame, and the new amount keeps its last figure.
    std::string text = calc::EscribirImporte(s);
    if (!calc::tryLeerImporte(text)) {
        return messageAndFocus(
            m_screen.app(), changed,
            calc::withArguments(translated(panelText::kNewAmountTooLarge), {boxName(changed)}));
    }
    newAmount().setText(std::move(text));
    m_screen.app().pointer(core::Pointer::Normal);
}

void SimulationPanel::CalcularCuota() {
    core::App& app = m_screen.app();
    // The checks stop the calculation before anything changes.
    if (base().text().empty()) return messageAndFocus(app, base(), translated(panelText::kNoAmount));
    if (!(calc::readLeadingNumber(terms().text()) > 0))
        return messageAndFocus(app, terms(), translated(panelText::kNoTerms));
    // Any rate above 0 is a rate, 0,75 % included.
    if (!(calc::ValorImporte(interest().text()) > 0))
        return messageAndFocus(app, interest(), translated(panelText::kNoRate));

    // An unreadable base or additional amount counts 0 in the new amount: the calculation stops
    // at that box instead of computing from a figure the user did not give.
    for (core::Field* box : {&base(), &additional()})
        if (box->invalid()) {
            readForCalculation(*box); // says which box and what it holds
            return;
        }

    auto rate = readForCalculation(interest());
    if (!rate) return;
    // The rate is taken to two decimals: one that rounds to 0 is no rate.
    const double r = calc::Redondear(*rate, 2);
    if (!(r > 0)) return messageAndFocus(app, interest(), translated(panelText::kNoRate));
    auto termsRead = readForCalculation(terms());
    if (!termsRead) return;
    const double nReal = calc::roundHalfEven(*termsRead);
    if (!(nReal >= 1 && nReal <= calc::kMaxTerms))
        return messageAndFocus(
            app, terms(),
            calc::withArguments(translated(panelText::kTermsOutOfRange), {std::to_string(calc::kMaxTerms)}));
    auto capital = readForCalculation(newAmount());
    if (!capital) return;
    // A mend over the described calculation, which would work a negative amount out into a
    // negative instalment: a negative base or new amount stops it, as an unreadable one does.
    for (core::Field* box : {&base(), &newAmount()})
        if (refusedAsNegative(*box)) return;
    // Nor from a base amount larger than any the new amount box can show: that box still holds
    // an earlier figure.
    if (!calc::tryLeerImporte(calc::EscribirImporte(readForSum(base()))))
        return messageAndFocus(app, base(),
                               calc::withArguments(translated(panelText::kBaseTooLarge), {boxName(base())}));
    calculateFrom(*capital, r, int(nReal), boxInputs());
}

void SimulationPanel::calculateFrom(double P, double r, int n, PanelInputs inputs, std::optional<Base> base) {
    core::App& app = m_screen.app();
    const calc::Instalment c = calc::CuotaMensual(P, r, n);
    // Worked out aside: a calculation that fails leaves the last one's schedule to its chart.
    calc::CuadroAmortizacion(P, c.i, c.q, n, m_scratch);
    if (!std::isfinite(c.q) || !std::isfinite(m_scratch.totalRepaid) ||
        !std::isfinite(m_scratch.totalInterest))
        throw calc::AppError(calc::errnum::kOverflow, translated(panelText::kOverflow));
    std::swap(m_schedule, m_scratch);
    ++m_calculations;

    // The grid is built whole and then handed over: the view is told once.
    std::vector<core::GridRow> rows = grid().take();
    rows.assign(std::size_t(n) + 10, core::GridRow{});
    std::array<std::string, 5> headings = scheduleHeadings(m_m);
    for (std::size_t col = 0; col < 5; ++col) {
        rows[0][col].color = kOrange;
        rows[0][col].text = std::move(headings[col]);
    }
    for (std::size_t col = 0; col < 5; ++col) {
        rows[1][col].color = kYellow;
        rows[2][col].color = kYellow;
    }
    const std::string instalmentText = calc::writeCents(c.q);
    char buf[48];
    for (int t = 1; t <= n; ++t) {
        const calc::ScheduleRow& q = m_schedule.rows[std::size_t(t) - 1];
        core::GridRow& row = rows[std::size_t(t) + 2];
        const std::uint32_t color = (t % 2) ? kOrange : kYellow;
        for (core::Cell& cell : row)
            cell.color = color;
        row[0].text = calc::WriteMonths(t);
        row[1].text = instalmentText;
        row[2].text.assign(buf, calc::writeCents(q.repaid, buf));
        row[3].text.assign(buf, calc::writeCents(q.interest, buf));
        row[4].text.assign(buf, calc::writeCents(q.outstanding, buf));
    }
    core::GridRow& titles = rows[std::size_t(n) + 5];
    titles[2] = {translated(QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Total Amortitzat")), kYellow};
    titles[3] = {translated(QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Total Interessos")), kYellow};
    core::GridRow& totals = rows[std::size_t(n) + 6];
    totals[2] = {calc::writeCents(m_schedule.totalRepaid), kOrange};
    totals[3] = {calc::writeCents(m_schedule.totalInterest), kOrange};

    core::Grid& g = grid();
    g.setWidths({600, 1000, 1300, 1300, 1300});
    g.fill(std::move(rows), n);
    app.module1().*m_simulation.shared = c.q;
    app.markChanged();
    if (!base) {
        base = Base{readForSum(this->base()), 0};
        for (const char* name : m_simulation.expenses)
            if (name) base->expenses = base->expenses + readForSum(m_screen.field(name));
    }
    const bool outOfDate = inputs != boxInputs();
    m_last = PanelFigures{outOfDate, P, base->amount, base->expenses, n, r, c.q, std::move(inputs)};
    label().setCaption(instalmentCaption(c.q));
    label().setVisible(true);
    showOutOfDate();
    app.pointer(core::Pointer::Normal);
}

void SimulationPanel::paper(core::App::PaperCommand command) {
    core::App& app = m_screen.app();
    if (!m_last) return app.inform(translated(panelText::kNotCalculated));
    if (app.paper) app.paper(m_screen, m_m.calculate, command);
}

void SimulationPanel::setOutOfDate(bool outOfDate) {
    if (!m_last) return;
    m_last->outOfDate = outOfDate;
    showOutOfDate();
}

void SimulationPanel::showOutOfDate() {
    const bool stale = m_last && m_last->outOfDate;
    label().setOutOfDate(stale);
    grid().setOutOfDate(stale);
    if (onResult) onResult();
}

PanelInputs SimulationPanel::boxInputs() const {
    return {newAmount().text(), terms().text(), interest().text(), additional().text()};
}

void SimulationPanel::AlternarDetalle() {
    if (grid().visible()) {
        grid().setVisible(false);
        const bool otherVisible = m_other && m_other->grid().visible();
        if (!otherVisible) showWorkbookButtons(m_screen, false);
    } else {
        grid().setVisible(true);
        showWorkbookButtons(m_screen, true);
    }
}

void showWorkbookButtons(core::Window& screen, bool visible) {
    screen.button(simulationPanel::cmdExcell).setVisible(visible);
    screen.button(simulationPanel::cmdSaveWorkbook).setVisible(visible);
}

void SimulationScreen::addSimulationPanels() {
    std::vector<const Simulation*> mine;
    for (const Simulation& s : kSimulations)
        if (name() == s.window) mine.push_back(&s);
    for (const Simulation* s : mine)
        createPanelControls(*this, s->controls);
    for (const Simulation* s : mine)
        m_panels.push_back(std::make_unique<SimulationPanel>(*this, *s));
    for (const auto& panel : m_panels) {
        m_panelList.push_back(panel.get());
        const std::size_t other = panel->simulation().other;
        for (const auto& candidate : m_panels)
            if (candidate != panel && &candidate->simulation() == &kSimulations[other])
                panel->setOther(candidate.get());
    }
}

std::vector<SimulationPanel*> simulationPanels(core::Window& w) {
    if (auto* screen = dynamic_cast<SimulationScreen*>(&w)) return screen->panels();
    return {};
}

} // namespace screens
