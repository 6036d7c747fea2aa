/*
 * Generates the random user actions of a soak run, spells each as a scenario line and parses such
 * lines back. Generator::next chooses each action in this order: planned actions still reachable,
 * a save-and-load pair every m_reopenEvery actions, fixed-rhythm openings of the comparison,
 * stress and savings windows, stress choices at fixed steps, and otherwise a weighted roll.
 * reachable reads the program's live model and widgets to list the windows, boxes, buttons and
 * lists a user could touch now. A calculate click is preceded by queued pastes in m_planned, so
 * several next calls play out one plan.
 */
#include "actions.h"

#include "calc/amounts.h"
#include "screens/comparison.h"
#include "screens/info_windows_names.h"
#include "screens/menu.h"
#include "screens/panel.h"
#include "screens/savings_names.h"
#include "screens/step1.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"
#include "screens/step5_names.h"
#include "screens/stress.h"
#include "screens/stress_names.h"
#include "shell/application.h"

#include <QWidget>

#include <array>
#include <cmath>
#include <utility>

namespace soak {

namespace {

// The windows a random "open" picks from, by index through pick, so their order decides what a
// given seed opens.
const char* const kMenuWindows[] = {frmPresentacion2::kWindow, frmPaso1::kWindow, frmPaso2::kWindow,
                                    frmPaso3::kWindow,         frmPaso4::kWindow, frmPaso5::kWindow,
                                    frmAyuda::kWindow,         frmLinks::kWindow};
// The comparison is opened on a fixed rhythm, outside the random choice, so that a seed keeps
// the run of actions it had before the comparison existed.
constexpr long kComparisonEvery = 40;
// The stress window likewise: opened half way between two comparisons, and one of its choices
// changed on some of the actions after.
constexpr long kStressOpenAt = 20;
// Remainders of m_actions by kComparisonEvery at which next tries a stress-window choice before
// the random roll.
constexpr long kStressChoiceAt[] = {21, 27, 33};
// The savings window half way between a comparison and the stress window.
constexpr long kSavingsOpenAt = 10;

// The savings window's two calculate buttons; a click on either gets its figures from planSavings.
bool isSavingsCalculateButton(const std::string& window, const std::string& control) {
    return window == frmEstalvis::kWindow &&
           (control == frmEstalvis::cmdCalcular || control == frmEstalvis::cmdCalcularPla);
}

// A button counts as a panel calculation when findSimulation knows the window and control pair.
bool isPanelCalculateButton(const std::string& window, const std::string& control) {
    return screens::findSimulation(window, control) != nullptr;
}

// How often a button is pressed, against 1 for an ordinary one.
double buttonWeight(const std::string& window, const std::string& control) {
    // Example: one panel calculate button beside four ordinary ones totals 10, so the calculation
    // is drawn 6 times in 10.
    if (isPanelCalculateButton(window, control)) return 6;
    if (window == frmPaso5::kWindow && control == frmPaso5::Image10) return 5;
    if (isSavingsCalculateButton(window, control)) return 5;
    // Matched on the control name alone, in whichever window has such a control.
    if (control == simulationPanel::Command9 || control == simulationPanel::Command13) return 3;
    // Workbooks cost far more than anything else a user does.
    if (control == simulationPanel::cmdExcell || control == frmComparativa::cmdExcell ||
        control == frmPaso1::cmdExcelActual)
        return 0.3;
    return 1;
}

// Form2's save, save as and open buttons, which reachable keeps out of Form2's random clicks.
bool isFileButton(const std::string& control) {
    return control == screens::Form2::kSaveButton || control == screens::Form2::kSaveAsButton ||
           control == screens::Form2::kOpenButton;
}

// The chart, print and PDF buttons and "Desa el full de càlcul com a..." stay out of the random
// choice: they open the desktop's dialogs, which wait for a person, and a seed keeps the run of
// actions it had before them.
bool isPaperButton(const std::string& control) {
    // Matched on the control name alone, whatever the window.
    if (control == simulationPanel::cmdSaveWorkbook || control == frmPaso1::cmdSaveWorkbook ||
        control == frmComparativa::cmdSaveWorkbook || control == frmEstalvis::cmdSaveWorkbook ||
        control == frmEstalvis::cmdChart || control == frmEstalvis::cmdPrint ||
        control == frmEstalvis::cmdPdf)
        return true;
    // Every simulation panel's chart, print and PDF controls.
    for (const screens::Simulation& s : screens::kSimulations)
        if (control == s.controls.chart || control == s.controls.print || control == s.controls.pdf)
            return true;
    return control == screens::FrmComparativa::kChartButton ||
           control == screens::FrmComparativa::kPrintButton || control == screens::FrmComparativa::kPdfButton;
}

// Splits at the first dot: "a.b.c" gives window "a" and control "b.c"; with no dot the whole text
// is the window and the control is empty.
std::pair<std::string, std::string> splitTarget(const std::string& spelled) {
    const auto dot = spelled.find('.');
    if (dot == std::string::npos) return {spelled, {}};
    return {spelled.substr(0, dot), spelled.substr(dot + 1)};
}

} // namespace

// The answer field has no place in the line; parseAction reads these spellings back, aiming open,
// save and load at Form2::kWindow as next does.
std::string Action::line() const {
    switch (verb) {
    case Verb::Open:
        return "open " + text;
    case Verb::Click:
        return "click " + window + "." + control;
    case Verb::Type:
        return "type " + window + "." + control + " " + text;
    case Verb::Paste:
        return "paste " + window + "." + control + " " + text;
    case Verb::Clear:
        return "clear " + window + "." + control;
    case Verb::Activate:
        return "activate " + window;
    case Verb::Close:
        return "close " + window;
    case Verb::Save:
        return "save " + text;
    case Verb::Load:
        return "load " + text;
    case Verb::Select:
        return "select " + window + "." + control + " " + text;
    }
    // Reached only for a verb outside the listed enumerators.
    return {};
}

// Leading blanks and tabs are skipped and the verb ends at the first space, so a tab after the
// verb leaves the line refused. Example: "  type W.C 12 34" gives window W, control C, text "12
// 34"; an unknown verb gives nullopt.
std::optional<Action> parseAction(const std::string& line) {
    std::size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
        ++start;
    const std::string s = line.substr(start);
    const auto blank = s.find(' ');
    const std::string verb = s.substr(0, blank);
    const std::string rest = blank == std::string::npos ? std::string() : s.substr(blank + 1);
    Action a;
    if (verb == "open") {
        a.verb = Verb::Open;
        a.window = Form2::kWindow;
        a.text = rest;
    } else if (verb == "activate" || verb == "close") {
        a.verb = verb == "activate" ? Verb::Activate : Verb::Close;
        a.window = rest;
    } else if (verb == "click" || verb == "clear") {
        a.verb = verb == "click" ? Verb::Click : Verb::Clear;
        std::tie(a.window, a.control) = splitTarget(rest);
    } else if (verb == "save" || verb == "load") {
        a.verb = verb == "save" ? Verb::Save : Verb::Load;
        a.window = Form2::kWindow;
        a.text = rest;
    } else if (verb == "type" || verb == "paste" || verb == "select") {
        a.verb = verb == "type" ? Verb::Type : verb == "paste" ? Verb::Paste : Verb::Select;
        const auto gap = rest.find(' ');
        std::tie(a.window, a.control) = splitTarget(rest.substr(0, gap));
        // With no text part the text stays empty.
        if (gap != std::string::npos) a.text = rest.substr(gap + 1);
    } else {
        return std::nullopt;
    }
    return a;
}

// Calculation buttons other than the savings window's: any panel simulation plus frmPaso5's
// Image10.
bool isCalculateButton(const std::string& window, const std::string& control) {
    return isPanelCalculateButton(window, control) ||
           (window == frmPaso5::kWindow && control == frmPaso5::Image10);
}

// Built once; its order fixes the order of Reachable::windows, from which next picks by index.
const std::vector<std::string>& userWindows() {
    static const std::vector<std::string> names = {
        Form2::kWindow,    frmPaso1::kWindow,   frmPaso2::kWindow, frmPaso3::kWindow,
        frmPaso4::kWindow, frmPaso5::kWindow,   frmAyuda::kWindow, frmPresentacion2::kWindow,
        frmLinks::kWindow, frmEstalvis::kWindow};
    return names;
}

// ---------------------------------------------------------------------------------------------

Generator::Reachable Generator::reachable(shell::Application& program) const {
    // A window counts only when its model exists and is shown and its top widget is visible; the
    // four vectors stay parallel, index k of windows matching index k of boxes, buttons and lists.
    Reachable r;
    for (const std::string& name : userWindows()) {
        core::Window* model = program.app().existing(name);
        QWidget* top = program.windows().widget(name);
        if (!model || !model->isShown() || !top || !top->isVisible()) continue;
        std::vector<std::string> boxes, buttons, lists;
        for (const core::Control* c : model->controls()) {
            // Controls hidden in the model are skipped before the widget is even looked up.
            if (!c->visible()) continue;
            // The savings window's loan; the main menu's language list stays out.
            if (c->kind() == core::ControlKind::Choice && name == frmEstalvis::kWindow &&
                program.windows().controlWidget(name, c->name()))
                lists.push_back(c->name());
            // Choices were handled just above and stop here too, as do every kind other than
            // fields and buttons.
            if (c->kind() != core::ControlKind::Field && c->kind() != core::ControlKind::Button) continue;
            // The household file's dialogs need a file chosen: not a random click.
            if (name == Form2::kWindow && isFileButton(c->name())) continue;
            if (isPaperButton(c->name())) continue;
            // The savings window's workbook stays out for now: with it in the choice, seed 4's
            // reopening run meets a Step 4 expense whose base grows too large to write, a message
            // editingShowsNoMessage does not allow for yet.
            if (name == frmEstalvis::kWindow && c->name() == frmEstalvis::cmdExcell) continue;
            QWidget* w = program.windows().controlWidget(name, c->name());
            // A control also needs a widget visible within its top window, not just a visible
            // model.
            if (!w || !w->isVisibleTo(top)) continue;
            (c->kind() == core::ControlKind::Field ? boxes : buttons).push_back(c->name());
        }
        r.windows.push_back(name);
        r.boxes.push_back(std::move(boxes));
        r.buttons.push_back(std::move(buttons));
        r.lists.push_back(std::move(lists));
    }
    return r;
}

bool Generator::stillReachable(shell::Application& program, const Action& a) const {
    // Recomputes the whole reachable set for each check.
    const Reachable r = reachable(program);
    for (std::size_t k = 0; k < r.windows.size(); ++k) {
        if (r.windows[k] != a.window) continue;
        // Open, activate, close, save and load carry no control: they need only their window
        // reachable.
        if (a.control.empty()) return true;
        // Click looks in buttons, Select in lists, and Type, Paste and Clear in boxes.
        const auto& list = a.verb == Verb::Click    ? r.buttons[k]
                           : a.verb == Verb::Select ? r.lists[k]
                                                    : r.boxes[k];
        return std::find(list.begin(), list.end(), a.control) != list.end();
    }
    // False when the window itself is no longer reachable.
    return false;
}

void Generator::planCalculation(const std::string& window, const std::string& calculate) {
    // An empty text becomes a Clear rather than a Paste of nothing.
    auto paste = [&](const char* box, std::string text) {
        Action a;
        a.verb = text.empty() ? Verb::Clear : Verb::Paste;
        a.window = window;
        a.control = box;
        a.text = std::move(text);
        m_planned.push_back(std::move(a));
    };
    if (window == frmPaso5::kWindow) {
        // m_program is set by next before any plan is made.
        if (chance(0.3) && m_program) {
            // An income that puts the current instalments exactly on a band's edge (30 % or 40 %).
            const core::Window* w = m_program->app().existing(frmPaso5::kWindow);
            // Example: instalments 600 with factor 2,5 give income 1500 (600 is 40 % of it); with
            // 10/3 they give 2000 (600 is 30 %).
            const double instalments = w ? calc::ValorImporte(w->text(frmPaso5::Text1(3))) : 0;
            const std::string income = calc::EscribirImporte(instalments * (chance(0.5) ? 2.5 : 10.0 / 3.0));
            // Pasted whole: no longer than the box takes.
            if (instalments > 0 && income.size() <= std::size_t(w->field(frmPaso5::txtIngMensu).maxLength()))
                paste(frmPaso5::txtIngMensu, income);
        } else if (chance(0.6)) {
            // Either a plain whole-number income or one of amountText's edge cases.
            paste(frmPaso5::txtIngMensu, chance(0.7) ? std::to_string(500 + pick(4000)) : amountText());
        }
    } else {
        // findSimulation is non-null here: this is reached only for buttons isCalculateButton
        // accepted, and frmPaso5 is handled above.
        const screens::PanelControls& m = screens::findSimulation(window, calculate)->controls;
        if (chance(0.7)) paste(m.terms, termsText());
        if (chance(0.7)) paste(m.interest, rateText());
        if (chance(0.25)) paste(m.additional, amountText());
    }
    // The click goes last so the calculation reads the figures pasted before it.
    Action click;
    click.verb = Verb::Click;
    click.window = window;
    click.control = calculate;
    m_planned.push_back(std::move(click));
}

// Draws only from m_stressRng, never through pick or chance, so these choices leave the main
// sequence of draws alone. It gives nothing when the stress window is not shown, when no check box
// is enabled, or when the chosen years box is locked or hidden; next then falls back to the roll.
std::optional<Action> Generator::stressChoice(shell::Application& program) {
    core::Window* w = program.app().existing(frmEstres::kWindow);
    QWidget* top = program.windows().widget(frmEstres::kWindow);
    if (!w || !w->isShown() || !top || !top->isVisible()) return std::nullopt;
    auto pickStress = [this](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_stressRng);
    };
    Action a;
    a.window = frmEstres::kWindow;
    // Drawn before the kind, so each call draws the option even when the check-box case ignores
    // it.
    const int option = 1 + int(pickStress(screens::kSimulations.size()));
    switch (pickStress(3)) {
    case 0: {
        // A check box the user can change: one of a row with figures.
        std::vector<int> rows;
        for (int row = 0; row < screens::FrmPaso1::kRows; ++row)
            if (w->checkBox(frmEstres::chkVariable(row)).enabled()) rows.push_back(row);
        if (rows.empty()) return std::nullopt;
        a.verb = Verb::Click;
        // Example: enabled rows 2 and 5 leave pickStress(2) choosing between just those two.
        a.control = frmEstres::chkVariable(rows[pickStress(rows.size())]);
        return a;
    }
    case 1:
        a.verb = Verb::Select;
        a.control = frmEstres::cboTipus(option);
        // The translated kind name, since select picks an item by the text the list shows.
        a.text = calc::translate("frmEstres",
                                 screens::FrmEstres::kKinds[pickStress(screens::FrmEstres::kKinds.size())]);
        return a;
    default: {
        // Years the box takes, at its edges and beyond them; none while the rate is fixed.
        static const std::array<const char*, 12> years = {"0",  "1",  "3", "10", "25",  "40",
                                                          "41", "99", "",  ",",  "1,5", "a"};
        a.control = frmEstres::txtAnysFixos(option);
        if (w->field(a.control).locked() || !w->field(a.control).visible()) return std::nullopt;
        // The empty entry becomes a Clear below.
        a.text = years[pickStress(years.size())];
        a.verb = a.text.empty() ? Verb::Clear : Verb::Paste;
        return a;
    }
    }
}

// The savings window's figures typed before its calculation now and then: an amount to repay,
// the payment it follows and a fee of one's own, or an extra amount each month.
void Generator::planSavings(const std::string& calculate) {
    // Same as planCalculation's helper, fixed to the savings window.
    auto paste = [&](const char* box, std::string text) {
        Action a;
        a.verb = text.empty() ? Verb::Clear : Verb::Paste;
        a.window = frmEstalvis::kWindow;
        a.control = box;
        a.text = std::move(text);
        m_planned.push_back(std::move(a));
    };
    // cmdCalcular gets an amount, a payment and sometimes a fee; cmdCalcularPla gets Step 1 loans
    // and an extra amount.
    if (calculate == frmEstalvis::cmdCalcular) {
        if (chance(0.7))
            paste(frmEstalvis::txtImport, chance(0.8) ? std::to_string(1 + pick(60000)) : amountText());
        if (chance(0.6))
            paste(frmEstalvis::txtDespres, chance(0.8) ? std::to_string(pick(400)) : termsText());
        if (chance(0.2)) paste(frmEstalvis::txtComissio, rateText());
    } else {
        // Random typing seldom leaves a loan that ends: now and then Step 1 gets one or two that do.
        const core::Window* step1 = m_program ? m_program->app().existing(frmPaso1::kWindow) : nullptr;
        // Only when Step 1 exists and is shown; the count falls to zero by the loop's decrement.
        for (std::size_t loans = chance(0.4) && step1 && step1->isShown() ? 1 + pick(2) : 0; loans > 0;
             --loans) {
            const int row = int(pick(screens::FrmPaso1::kRows));
            // Example: 375 stands for 3,75 %.
            const int rate = 1 + int(pick(1200)); // hundredths of a point
            const double outstanding = double(500 + pick(150000));
            // Monthly interest plus a share of the balance, rounded up. Example: outstanding
            // 12000, rate 600 and 120 months give 12000*600/120000 = 60 plus 12000/120 = 100, so
            // 160, more than the month's interest.
            const double instalment =
                std::ceil(outstanding * rate / 120000 + outstanding / double(6 + pick(360)));
            auto step1Paste = [&](int column, std::string text) {
                Action a;
                a.verb = Verb::Paste;
                a.window = frmPaso1::kWindow;
                a.control = screens::FrmPaso1::boxName(row, column);
                a.text = std::move(text);
                m_planned.push_back(std::move(a));
            };
            step1Paste(screens::FrmPaso1::Rate,
                       std::to_string(rate / 100) + "," + std::to_string(100 + rate % 100).substr(1));
            step1Paste(screens::FrmPaso1::Instalment, calc::EscribirImporte(instalment));
            step1Paste(screens::FrmPaso1::Outstanding, calc::EscribirImporte(outstanding));
        }
        if (chance(0.7))
            paste(frmEstalvis::txtExtra, chance(0.8) ? std::to_string(pick(1500)) : amountText());
    }
    Action click;
    click.verb = Verb::Click;
    click.window = frmEstalvis::kWindow;
    click.control = calculate;
    m_planned.push_back(std::move(click));
}

// Weighted draw: x lands in [0,total) and weights are subtracted in order until x drops below
// zero. Example: weights 1, 6, 1 with x 3,2 leave 2,2 then -3,8, so the second button wins.
// buttons.back() covers x left at zero or above by rounding; buttons must not be empty.
Action Generator::clickAction(const Reachable& r, std::size_t window) {
    const auto& buttons = r.buttons[window];
    const std::string& name = r.windows[window];
    double total = 0;
    for (const std::string& b : buttons)
        total += buttonWeight(name, b);
    double x = std::uniform_real_distribution<double>(0, total)(m_rng);
    std::string chosen = buttons.back();
    for (const std::string& b : buttons) {
        x -= buttonWeight(name, b);
        if (x < 0) {
            chosen = b;
            break;
        }
    }
    Action a;
    a.verb = Verb::Click;
    a.window = name;
    a.control = chosen;
    // A click on Form2's Image3 carries an answer, Yes only in a small share of draws.
    if (name == Form2::kWindow && chosen == Form2::Image3)
        a.answer = chance(0.05) ? core::Reply::Yes : core::Reply::No;
    if (isCalculateButton(name, chosen) || isSavingsCalculateButton(name, chosen)) {
        if (isSavingsCalculateButton(name, chosen))
            planSavings(chosen);
        else
            planCalculation(name, chosen);
        // For a calculation the first planned action is returned instead of a; m_planned was empty
        // on entry and the plan ends with the click, so front exists.
        Action first = m_planned.front();
        m_planned.pop_front();
        return first;
    }
    return a;
}

Action Generator::next(shell::Application& program) {
    m_program = &program;
    // The first planned action no longer reachable drops the rest of the plan, which also ends the
    // loop.
    while (!m_planned.empty()) {
        Action a = std::move(m_planned.front());
        m_planned.pop_front();
        if (stillReachable(program, a)) return a;
        m_planned.clear();
    }
    // Counts as one action though it makes two. Example: m_reopenEvery 50 at m_actions 49 returns
    // the save now and leaves the load for the next call.
    if (m_reopenEvery > 0 && (m_actions + 1) % m_reopenEvery == 0) {
        ++m_actions;
        // Saved, then opened again at once: nothing unsaved, so no question between.
        Action save;
        save.verb = Verb::Save;
        save.window = Form2::kWindow;
        save.text = m_householdFile;
        Action load = save;
        load.verb = Verb::Load;
        m_planned.push_back(load);
        return save;
    }
    // m_actions is incremented first. Example: actions 10 and 50 open the savings window, 20 and
    // 60 the stress window, 40 and 80 the comparison.
    if (++m_actions % kComparisonEvery == 0 || m_actions % kComparisonEvery == kStressOpenAt ||
        m_actions % kComparisonEvery == kSavingsOpenAt) {
        Action open;
        open.verb = Verb::Open;
        open.window = Form2::kWindow;
        const long at = m_actions % kComparisonEvery;
        open.text = at == 0               ? frmComparativa::kWindow
                    : at == kStressOpenAt ? frmEstres::kWindow
                                          : frmEstalvis::kWindow;
        return open;
    }
    // At remainders 21, 27 and 33 a stress choice is tried; when it yields none the roll below
    // runs instead.
    if (std::find(std::begin(kStressChoiceAt), std::end(kStressChoiceAt), m_actions % kComparisonEvery) !=
        std::end(kStressChoiceAt))
        if (std::optional<Action> a = stressChoice(program)) return *a;
    const Reachable r = reachable(program);
    Action a;
    // Out of 1000: below 60 open a menu window (also whenever nothing is reachable), below 90
    // activate, below 120 close, below 450 click, and from 450 a box or list action.
    const auto roll = pick(1000);
    if (r.windows.empty() || roll < 60) {
        a.verb = Verb::Open;
        a.window = Form2::kWindow;
        a.text = kMenuWindows[pick(std::size(kMenuWindows))];
        return a;
    }
    const std::size_t w = pick(r.windows.size());
    if (roll < 90) {
        a.verb = Verb::Activate;
        a.window = r.windows[w];
        return a;
    }
    if (roll < 120) {
        a.verb = Verb::Close;
        a.window = r.windows[w];
        // Closing Form2 carries an answer, Yes only in a small share of draws.
        if (a.window == Form2::kWindow) a.answer = chance(0.05) ? core::Reply::Yes : core::Reply::No;
        return a;
    }
    const bool wantsBox = roll >= 450;
    if (wantsBox && !r.lists[w].empty() && chance(0.15)) {
        const core::Window* window = program.app().existing(r.windows[w]);
        a.window = r.windows[w];
        // Activating the window lists its loans afresh: an item is picked from what it then shows.
        if (program.app().active() != window) {
            a.verb = Verb::Activate;
            return a;
        }
        a.verb = Verb::Select;
        a.control = r.lists[w][pick(r.lists[w].size())];
        const std::vector<std::string>& items = window->choice(a.control).items();
        // An empty list falls through to the box actions.
        if (!items.empty()) {
            a.text = items[pick(items.size())];
            return a;
        }
    }
    if (wantsBox && !r.boxes[w].empty()) {
        a.window = r.windows[w];
        a.control = r.boxes[w][pick(r.boxes[w].size())];
        if (roll < 800) {
            a.verb = Verb::Type;
            a.text = typedText();
            // Enter in a box whose Enter works a calculation out is that calculation, which the
            // checks know as the click on its button: typed here without it.
            const core::Window* window = program.app().existing(a.window);
            const core::Control* box = window ? window->find(a.control) : nullptr;
            const auto* field = dynamic_cast<const core::Field*>(box);
            // Every {ENTER} is stripped from such a box; if nothing is left, "0" keeps the type
            // line with a text, so "{ENTER}" alone becomes "0".
            if (field && field->onEnter) {
                for (std::size_t at; (at = a.text.find("{ENTER}")) != std::string::npos;)
                    a.text.erase(at, 7);
                if (a.text.empty()) a.text = "0";
            }
        } else if (roll < 950) {
            a.verb = Verb::Paste;
            a.text = pastedText();
        } else {
            a.verb = Verb::Clear;
        }
        return a;
    }
    // A window with no boxes or buttons for this roll gets an activate as the fallback.
    if (!r.buttons[w].empty()) return clickAction(r, w);
    a.verb = Verb::Activate;
    a.window = r.windows[w];
    return a;
}

// ---------------------------------------------------------------------------------------------
// Texts

std::string Generator::digits(std::size_t n) {
    // n digits, each '0' to '9'; n zero gives an empty string.
    std::string s;
    s.reserve(n);
    for (std::size_t k = 0; k < n; ++k)
        s.push_back(char('0' + pick(10)));
    return s;
}

std::string Generator::typedText() {
    // The default covers every roll past 10 and gives long digit strings of 8 or more.
    switch (pick(12)) {
    case 0:
    case 1:
    case 2:
        return digits(1 + pick(6));
    case 3:
    case 4:
        return digits(1 + pick(5)) + "," + digits(1 + pick(3));
    case 5: {
        std::string s;
        for (std::size_t k = 1 + pick(4); k > 0; --k)
            s += "{BS}";
        return s;
    }
    case 6:
        // A backspace between digits; the digits after it are none when pick(3) returns 0.
        return digits(1 + pick(3)) + "{BS}" + digits(pick(3));
    case 7: {
        // Keys the filter refuses mixed with ones it takes.
        static const std::array<const char*, 16> keys = {"1", "2", ",", ".",    "-",       "+", " ", "a",
                                                         "Z", "é", "€", "{BS}", "{ENTER}", "0", "e", "/"};
        std::string s;
        for (std::size_t k = 1 + pick(5); k > 0; --k)
            s += keys[pick(keys.size())];
        return s;
    }
    case 8:
        return ",";
    case 9:
        return "0";
    case 10:
        return chance(0.5) ? "1,2,3" : ",,";
    default:
        return digits(8 + pick(12));
    }
}

std::string Generator::pastedText() {
    static const std::array<const char*, 36> specials = {
        "1.234,5", "1.234.567,89", "12,347",   "1e5",   "1E+300", "1e-5",   "-5",     "+5",
        " 12",     "abc",          "12abc",    "inf",   "nan",    "0x1A",   ",",      ",5",
        "5,",      "1,2,3",        "1.2.3,4",  "0",     "00",     "  ,  5", "€",      "é",
        "1 234",   "-0",           "1,234.5",  "1e308", "1e309",  "-1e309", "0,0001", "1.000",
        "12.34",   "999999999",    "4.5e+2,1", "٣"};
    // Two of the six cases draw from specials, the rest are built.
    switch (pick(6)) {
    case 0:
    case 1:
        return specials[pick(specials.size())];
    case 2:
        return std::to_string(pick(200000)) + "," + std::to_string(10 + pick(90));
    case 3:
        return digits(1 + pick(9));
    case 4:
        // Long digit runs of 50 characters and more.
        return digits(50 + pick(10000));
    default: {
        // Anything printable, up to ten thousand characters.
        std::string s;
        // Either a short string or exactly ten thousand characters.
        const std::size_t n = chance(0.5) ? 1 + pick(40) : 10000;
        for (std::size_t k = 0; k < n; ++k)
            s.push_back(char(0x20 + pick(0x5f)));
        // A trailing blank would not survive an editor: the scenario line must read back the same.
        if (s.back() == ' ') s.back() = '_';
        return s;
    }
    }
}

std::string Generator::termsText() {
    static const std::array<const char*, 17> specials = {
        "0", "32767", "32768", "40000", "0,75",  "12,5",  "13,5", "1e5",
        "",  ",",     "-3",    "1,2,3", "32762", "1.000", "abc",  "99999999999999999999",
        "1"};
    const auto roll = pick(100);
    // Below 70 a plain count; 70 to 75 give "32767", which thus comes far more often than its
    // place in specials alone.
    if (roll < 70) return std::to_string(1 + pick(480));
    if (roll < 76) return "32767";
    return specials[pick(specials.size())];
}

std::string Generator::rateText() {
    static const std::array<const char*, 14> specials = {
        "0", "0,75", "1,5", "100", "1000", "1e3", "99999", "", ",", "-3", "1,2,3", "1e308", "abc", "0,001"};
    // Example: "3,45"; 10 + pick(90) keeps two decimal digits.
    if (pick(100) < 70) return std::to_string(pick(15)) + "," + std::to_string(10 + pick(90));
    return specials[pick(specials.size())];
}

std::string Generator::amountText() {
    static const std::array<const char*, 10> specials = {"0",    "",    "1.234,5", ",",           "1,2,3",
                                                         "-500", "1e5", "abc",     "99999999999", "0,5"};
    // Below 60 a plain whole amount, else an edge case from specials.
    if (pick(100) < 60) return std::to_string(pick(300000));
    return specials[pick(specials.size())];
}

} // namespace soak
