#include "household_state.h"

#include "factory.h"
#include "panel.h"
#include "step5.h"

#include "calc/amounts.h"
#include "step1_names.h"
#include "step2_names.h"
#include "step3_names.h"
#include "step4_names.h"
#include "step5_names.h"

#include <optional>
#include <utility>
#include <vector>

namespace screens {

namespace {

constexpr const char* kSteps[] = {frmPaso1::kWindow, frmPaso2::kWindow, frmPaso3::kWindow, frmPaso4::kWindow,
                                  frmPaso5::kWindow};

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

void writeBoxes(core::Window& w, const std::map<std::string, std::string>& texts) {
    for (core::Field* box : typeableBoxes(w)) {
        auto it = texts.find(box->name());
        box->setText(it == texts.end() ? std::string() : it->second);
    }
}

} // namespace

household::HouseholdSchema householdSchema(core::App& app) {
    household::HouseholdSchema schema;
    for (const char* name : kSteps) {
        // A window made only to be looked at: never registered, so no load action runs.
        std::unique_ptr<core::Window> w = createWindow(app, name);
        auto& boxes = schema.boxes[name];
        for (core::Field* box : typeableBoxes(*w))
            boxes.insert(box->name());
        for (const auto& panel : panelsOf(*w))
            schema.panels.insert(panel.first);
    }
    for (const char* figure : FrmPaso5::figureBoxes())
        schema.percentageFigures.insert(figure);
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
        for (const auto& [key, panel] : panelsOf(*w))
            if (const auto& last = panel->lastCalculation()) {
                const PanelInputs& in = last->inputs;
                h.panels[key] = {in.newAmount,     in.terms,         in.rate,       in.additional,
                                 last->instalment, last->baseAmount, last->expenses};
            }
        if (auto* step5 = dynamic_cast<FrmPaso5*>(w)) h.percentages = step5->lastCalculation;
    }
    return h;
}

void restoreHousehold(core::App& app, const household::Household& h) {
    for (const char* name : kSteps)
        if (core::Window* w = app.existing(name)) app.destroy(*w);
    app.module1().zeroInstalments();
    for (const char* name : kSteps) {
        auto boxes = h.boxes.find(name);
        const bool calculated = name == std::string(frmPaso5::kWindow) ? h.percentages.has_value() : [&] {
            for (const auto& entry : h.panels)
                if (entry.first.starts_with(std::string(name) + "/")) return true;
            return false;
        }();
        if (boxes == h.boxes.end() && !calculated) continue;
        static const std::map<std::string, std::string> kNone;
        const auto& texts = boxes == h.boxes.end() ? kNone : boxes->second;
        core::Window& w = app.window(name);
        // The boxes as saved, written as the user would; each new amount follows them.
        writeBoxes(w, texts);
        for (const auto& [key, panel] : panelsOf(w))
            panel->CalcularImporteNuevo(panel->base());
        // Each schedule comes from the program's own routine, run on the stored inputs read as a
        // calculation reads its boxes. The screen's checks are not run again: they look at the
        // boxes, which may have changed since.
        for (const auto& [key, panel] : panelsOf(w)) {
            auto calculation = h.panels.find(key);
            if (calculation == h.panels.end()) continue;
            const household::PanelCalculation& c = calculation->second;
            const std::optional<double> P = calc::tryLeerImporte(c.newAmount);
            const std::optional<double> rate = calc::tryLeerImporte(c.rate);
            const std::optional<double> terms = calc::tryLeerImporte(c.terms);
            if (!P || !rate || !terms) continue;
            const double r = calc::Redondear(*rate, 2);
            const double n = calc::roundHalfEven(*terms);
            if (!(r > 0) || !(n >= 1 && n <= calc::kMaxTerms)) continue;
            app.trap([&] {
                std::optional<SimulationPanel::Base> base;
                if (c.baseAmount && c.baseExpenses)
                    base = SimulationPanel::Base{*c.baseAmount, *c.baseExpenses};
                panel->calculateFrom(*P, r, int(n), {c.newAmount, c.terms, c.rate, c.expenses}, base);
            });
        }
        if (auto* step5 = dynamic_cast<FrmPaso5*>(&w); step5 && h.percentages) {
            core::Field& income = step5->field(FrmPaso5::kIncomeBox);
            const std::string typed = income.text();
            income.setText(h.percentages->income);
            for (const auto& [box, text] : h.percentages->figures)
                step5->field(box).setText(text);
            app.trap([step5] { step5->calculate(); });
            // The income box as saved, whatever the calculation read.
            income.setText(typed);
        }
    }
    app.markSaved();
}

} // namespace screens
