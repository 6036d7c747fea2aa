#include "household_state.h"

#include "comparison.h"
#include "factory.h"
#include "panel.h"
#include "step2.h"
#include "step5.h"

#include "calc/amounts.h"
#include "calc/loan.h"
#include "calc/translate.h"
#include "savings.h"
#include "savings_names.h"
#include "step1_names.h"
#include "step2_names.h"
#include "step3_names.h"
#include "step4_names.h"
#include "step5_names.h"
#include "stress.h"
#include "stress_names.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace screens {

namespace {

constexpr const char* kSteps[] = {frmPaso1::kWindow, frmPaso2::kWindow, frmPaso3::kWindow, frmPaso4::kWindow,
                                  frmPaso5::kWindow};
// The windows whose own choices (check boxes, lists, boxes) belong to the household, all kept in
// the file's choices (an older reader ignores them). They are not destroyed on opening a
// household: they go back to a new household's choices, then the saved ones.
constexpr const char* kChoiceWindows[] = {frmEstres::kWindow, frmEstalvis::kWindow};

constexpr const char* kYes = "yes"; // untranslated: a file's word
constexpr const char* kNo = "no";   // untranslated: a file's word

// A check box, a list with keys or a box of such a window: what the household file keeps of it,
// and what it may keep (a box: any text).
std::optional<std::string> choiceValue(const core::Control& c) {
    if (c.kind() == core::ControlKind::Field) return static_cast<const core::Field&>(c).text();
    if (c.kind() == core::ControlKind::CheckBox)
        return static_cast<const core::CheckBox&>(c).checked() ? kYes : kNo;
    if (c.kind() != core::ControlKind::Choice) return std::nullopt;
    const auto& list = static_cast<const core::Choice&>(c);
    if (list.keys().size() != list.items().size()) return std::nullopt;
    return list.keys()[std::size_t(list.current())];
}

std::optional<std::set<std::string>> choiceValues(const core::Control& c) {
    if (c.kind() == core::ControlKind::Field) return std::set<std::string>{};
    if (c.kind() == core::ControlKind::CheckBox) return std::set<std::string>{kYes, kNo};
    if (c.kind() != core::ControlKind::Choice || !choiceValue(c)) return std::nullopt;
    const auto& keys = static_cast<const core::Choice&>(c).keys();
    return std::set<std::string>{keys.begin(), keys.end()};
}

// Sets the check boxes and lists named, as the user would pick them; the others stay.
void writeChoices(core::Window& w, const std::map<std::string, std::string>& values) {
    for (core::Control* c : w.controls()) {
        auto it = values.find(c->name());
        if (it == values.end() || !choiceValue(*c)) continue;
        if (c->kind() == core::ControlKind::Field) {
            static_cast<core::Field*>(c)->setText(it->second);
        } else if (c->kind() == core::ControlKind::CheckBox) {
            static_cast<core::CheckBox*>(c)->setChecked(it->second == kYes);
        } else {
            auto* list = static_cast<core::Choice*>(c);
            const auto& keys = list->keys();
            const auto at = std::find(keys.begin(), keys.end(), it->second);
            if (at != keys.end()) list->setCurrent(int(at - keys.begin()));
        }
    }
}

// The panels of a step, by panel key.
std::vector<std::pair<std::string, SimulationPanel*>> panelsOf(core::Window& w) {
    std::vector<std::pair<std::string, SimulationPanel*>> panels;
    for (SimulationPanel* p : simulationPanels(w))
        panels.emplace_back(household::panelKey(w.name(), p->calculateButton()), p);
    return panels;
}

// The boxes the user can type into, in the window's tab order.
std::vector<core::Field*> typeableBoxes(const core::Window& w) {
    std::vector<core::Field*> boxes;
    for (core::Control* c : w.controls())
        if (c->kind() == core::ControlKind::Field && !static_cast<core::Field*>(c)->locked())
            boxes.push_back(static_cast<core::Field*>(c));
    return boxes;
}

// The boxes the program works out.
std::vector<core::Field*> computedBoxes(const core::Window& w) {
    std::vector<core::Field*> boxes;
    for (core::Control* c : w.controls())
        if (c->kind() == core::ControlKind::Field && static_cast<core::Field*>(c)->locked())
            boxes.push_back(static_cast<core::Field*>(c));
    return boxes;
}

void writeBoxes(core::Window& w, const std::map<std::string, std::string>& texts) {
    for (core::Field* box : typeableBoxes(w)) {
        auto it = texts.find(box->name());
        box->setText(it == texts.end() ? std::string() : it->second);
    }
}

// The computed boxes as they were shown. Writing one may recompute another (a base amount its new
// amount), so the writes go round until every box shows its saved text.
void writeComputedBoxes(core::Window& w, const std::map<std::string, std::string>& texts) {
    const std::vector<core::Field*> boxes = computedBoxes(w);
    for (int round = 0; round < 3; ++round) {
        bool same = true;
        for (core::Field* box : boxes)
            if (auto it = texts.find(box->name()); it != texts.end() && box->text() != it->second) {
                box->setText(it->second);
                same = false;
            }
        if (same) return;
    }
}

constexpr const char* kCapitalRenovar = "CapitalRenovar";
constexpr const char* kCapitalNueva = "CapitalNueva";

// Messages the replayed typing would show are kept instead, while the guard lives.
class KeptMessages {
public:
    explicit KeptMessages(core::App& app)
        : m_app(app) {
        m_app.keepMessages(&messages);
    }
    ~KeptMessages() { m_app.keepMessages(nullptr); }
    KeptMessages(const KeptMessages&) = delete;
    KeptMessages& operator=(const KeptMessages&) = delete;
    std::vector<std::string> messages;

private:
    core::App& m_app;
};

// The first message kept since `from`, in one line, or empty.
std::string keptSince(const KeptMessages& kept, std::size_t from) {
    if (kept.messages.size() <= from) return {};
    std::string text = kept.messages[from];
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

} // namespace

household::HouseholdSchema householdSchema(core::App& app) {
    household::HouseholdSchema schema;
    for (const char* name : kChoiceWindows) {
        std::unique_ptr<core::Window> w = createWindow(app, name);
        auto& choices = schema.choices[name];
        for (const core::Control* c : w->controls())
            if (auto values = choiceValues(*c)) choices[c->name()] = std::move(*values);
        // The savings window lists the loans the screens hold: any of them may be kept.
        if (dynamic_cast<const FrmEstalvis*>(w.get())) {
            const std::vector<std::string> loans = FrmEstalvis::possibleLoans();
            choices[FrmEstalvis::kLoanChoice] = {loans.begin(), loans.end()};
        }
    }
    for (const char* name : kSteps) {
        // A window made only to be looked at: never registered, so no load action runs.
        std::unique_ptr<core::Window> w = createWindow(app, name);
        auto& boxes = schema.boxes[name];
        for (core::Field* box : typeableBoxes(*w))
            boxes.insert(box->name());
        auto& computed = schema.computedBoxes[name];
        for (core::Field* box : computedBoxes(*w))
            computed.insert(box->name());
        for (const auto& panel : panelsOf(*w))
            schema.panels.insert(panel.first);
    }
    for (const char* figure : FrmPaso5::figureBoxes())
        schema.percentageFigures.insert(figure);
    schema.screenValues = {kCapitalRenovar, kCapitalNueva};
    return schema;
}

household::Household collectHousehold(core::App& app, const household::HouseholdSchema& schema) {
    household::Household h;
    for (const auto& [name, boxes] : schema.boxes) {
        core::Window* w = app.existing(name);
        if (!w) continue;
        auto& texts = h.boxes[name];
        for (const std::string& box : boxes)
            texts[box] = w->text(box);
        for (const core::Field* box : computedBoxes(*w)) {
            h.computed[name][box->name()] = box->text();
            if (box->outOfDate()) h.computedOutOfDate[name].insert(box->name());
        }

        for (const auto& [key, panel] : panelsOf(*w))
            if (const auto& last = panel->lastCalculation()) {
                const PanelInputs& in = last->inputs;
                h.panels[key] = {in.newAmount,     in.terms,         in.rate,        in.additional,
                                 last->instalment, last->baseAmount, last->expenses, last->outOfDate};
            }
        if (auto* step5 = dynamic_cast<FrmPaso5*>(w)) h.percentages = step5->lastCalculation;
        if (auto* step2 = dynamic_cast<FrmPaso2*>(w)) {
            h.screenValues[kCapitalRenovar] = step2->CapitalRenovar;
            h.screenValues[kCapitalNueva] = step2->CapitalNueva;
        }
    }
    for (const auto& [name, controls] : schema.choices)
        if (const core::Window* w = app.existing(name))
            for (const auto& [control, values] : controls)
                if (const core::Control* c = w->find(control))
                    if (auto value = choiceValue(*c)) h.choices[name][control] = *value;
    return h;
}

std::string restoreHousehold(core::App& app, const household::Household& h) {
    for (const char* name : kSteps)
        if (core::Window* w = app.existing(name)) app.destroy(*w);
    app.module1().zeroInstalments();
    KeptMessages kept(app);
    std::string problem;
    auto failed = [&](std::string text) {
        if (problem.empty()) problem = std::move(text);
    };
    static const std::map<std::string, std::string> kNone;
    auto textsOf = [](const auto& windows, const char* name) -> const std::map<std::string, std::string>& {
        auto it = windows.find(name);
        return it == windows.end() ? kNone : it->second;
    };
    for (const char* name : kSteps) {
        const bool calculated = name == std::string(frmPaso5::kWindow) ? h.percentages.has_value() : [&] {
            for (const auto& entry : h.panels)
                if (entry.first.starts_with(std::string(name) + "/")) return true;
            return false;
        }();
        if (!h.boxes.contains(name) && !h.computed.contains(name) && !calculated) continue;
        core::Window& w = app.window(name);
        if (auto* step2 = dynamic_cast<FrmPaso2*>(&w)) {
            if (auto v = h.screenValues.find(kCapitalRenovar); v != h.screenValues.end())
                step2->CapitalRenovar = v->second;
            if (auto v = h.screenValues.find(kCapitalNueva); v != h.screenValues.end())
                step2->CapitalNueva = v->second;
        }
        // The boxes as saved, written as the user would; each new amount follows them.
        writeBoxes(w, textsOf(h.boxes, name));
        for (const auto& [key, panel] : panelsOf(w))
            panel->CalcularImporteNuevo(panel->base());
        // Each schedule comes from the program's own routine, run on the stored inputs read as a
        // calculation reads its boxes. The screen's checks are not run again: they look at the
        // boxes, which may have changed since.
        for (const auto& [key, panel] : panelsOf(w)) {
            auto calculation = h.panels.find(key);
            if (calculation == h.panels.end()) continue;
            const household::PanelCalculation& c = calculation->second;
            auto cannot = [&key](const std::string& why) { return calc::withArguments(why, {key}); };
            const std::optional<double> P = calc::tryLeerImporte(c.newAmount);
            const std::optional<double> rate = calc::tryLeerImporte(c.rate);
            const std::optional<double> terms = calc::tryLeerImporte(c.terms);
            if (!P || !rate || !terms) {
                failed(
                    cannot(calc::translate("Quotamira", "El càlcul del panell «%1» no es pot refer: l'import "
                                                        "nou, els terminis o el tipus d'interès no són "
                                                        "nombres.")));
                continue;
            }
            const double r = calc::Redondear(*rate, 2);
            const double n = calc::roundHalfEven(*terms);
            if (!(r > 0)) {
                failed(
                    cannot(calc::translate("Quotamira", "El càlcul del panell «%1» no es pot refer: el tipus "
                                                        "d'interès, arrodonit a dos decimals, és 0.")));
                continue;
            }
            if (!(n >= 1 && n <= calc::kMaxTerms)) {
                failed(calc::withArguments(calc::translate("Quotamira",
                                                           "El càlcul del panell «%1» no es pot "
                                                           "refer: el nombre de terminis és fora de "
                                                           "l'interval d'1 a %2."),
                                           {key, std::to_string(calc::kMaxTerms)}));
                continue;
            }
            const std::size_t before = kept.messages.size();
            const unsigned calculations = panel->calculations();
            app.trap([&] {
                std::optional<SimulationPanel::Base> base;
                if (c.baseAmount && c.baseExpenses)
                    base = SimulationPanel::Base{*c.baseAmount, *c.baseExpenses};
                panel->calculateFrom(*P, r, int(n), {c.newAmount, c.terms, c.rate, c.expenses}, base);
            });
            if (panel->calculations() == calculations) {
                const std::string said = keptSince(kept, before);
                failed(
                    said.empty()
                        ? cannot(calc::translate("Quotamira",
                                                 "El càlcul del panell «%1» no es pot refer: la quota no es "
                                                 "pot calcular."))
                        : calc::withArguments(
                              calc::translate("Quotamira", "El càlcul del panell «%1» no es pot refer: %2"),
                              {key, said}));
            }
        }
        if (auto* step5 = dynamic_cast<FrmPaso5*>(&w); step5 && h.percentages) {
            core::Field& income = step5->field(FrmPaso5::kIncomeBox);
            const std::string typed = income.text();
            income.setText(h.percentages->income);
            for (const auto& [box, text] : h.percentages->figures)
                step5->field(box).setText(text);
            const std::size_t before = kept.messages.size();
            app.trap([step5] { step5->calculate(); });
            if (!step5->lastCalculation || kept.messages.size() != before) {
                const std::string said = keptSince(kept, before);
                failed(said.empty()
                           ? calc::translate("Quotamira", "El càlcul de percentatges no es pot refer.")
                           : calc::withArguments(calc::translate("Quotamira", "El càlcul de "
                                                                              "percentatges no es "
                                                                              "pot refer: %1"),
                                                 {said}));
            }
            // The income box as saved, whatever the calculation read.
            income.setText(typed);
        }
        writeComputedBoxes(w, textsOf(h.computed, name));
        // The marks as they were: a change since the calculation marks it even when the boxes
        // came back to the same texts.
        for (const auto& [key, panel] : panelsOf(w))
            if (auto c = h.panels.find(key); c != h.panels.end() && c->second.outOfDate)
                panel->setOutOfDate(*c->second.outOfDate);
        // A figure worked out from others that have changed since (Step 5's shares) is marked as
        // it was, whatever working it out again on opening found.
        if (h.computed.contains(name)) {
            const auto marked = h.computedOutOfDate.find(name);
            for (core::Field* box : computedBoxes(w))
                box->setOutOfDate(marked != h.computedOutOfDate.end() &&
                                  marked->second.contains(box->name()));
        }
    }
    for (const char* name : kChoiceWindows) {
        const bool saved = h.choices.contains(name);
        core::Window* w = app.existing(name);
        if (!w && !saved) continue;
        if (!w) w = &app.window(name);
        auto* stress = dynamic_cast<FrmEstres*>(w);
        if (stress) stress->setChoices(defaultStressChoices());
        auto* savings = dynamic_cast<FrmEstalvis*>(w);
        if (savings) savings->reset();
        writeChoices(*w, textsOf(h.choices, name));
        if (stress) stress->refresh();
        if (savings) savings->restored();
    }
    // An open comparison shows the household opened, not what it showed of the windows as they
    // were being rebuilt (one of them destroyed made it the active window).
    if (auto* comparison = dynamic_cast<FrmComparativa*>(app.existing(frmComparativa::kWindow)))
        comparison->refresh();
    app.markSaved();
    return problem;
}

std::string householdRestoreProblem(const household::Household& h) {
    core::SilentPlatform platform;
    core::App scratch(platform, [](core::App& a, const std::string& name) { return createWindow(a, name); });
    return restoreHousehold(scratch, h);
}

} // namespace screens
