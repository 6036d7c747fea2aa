#include "common.h"

#include "calc/amounts.h"

namespace screens {

double readForSum(const core::Field& box) {
    return calc::tryLeerImporte(box.text()).value_or(0.0);
}

double sumBoxes(const std::vector<const core::Field*>& boxes) {
    double s = 0;
    for (const core::Field* c : boxes)
        s = s + readForSum(*c);
    if (s != 0) s = calc::NormalizarImporte(s);
    return s;
}

void writeAmount(core::Field& box, double value) {
    box.setText(calc::EscribirImporte(value));
}

std::optional<double> readForCalculation(core::Field& box) {
    std::optional<double> v;
    if (!box.text().empty()) v = calc::tryLeerImporte(box.text());
    if (v) return v;
    core::App& app = box.window().app();
    app.pointer(core::Pointer::Normal);
    const std::string name = box.label().empty() ? box.name() : box.label();
    if (box.text().empty())
        app.inform("La casella \"" + name + "\" és buida. Introdueixi-hi un import.");
    else
        app.inform("La casella \"" + name + "\" no conté un nombre vàlid: \"" + box.text().substr(0, 40) +
                   "\". Escrigui només xifres i una coma per als decimals.");
    app.platform().focus(box);
    return std::nullopt;
}

std::string indexed(const char* name, int index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

void requestReport(core::Window& screen) {
    // Without a report back end (tests of the screens alone) the click does nothing.
    if (screen.app().report) screen.app().report(screen);
}

void openScreenHelp(core::Window& screen, const std::string& marker) {
    screen.app().screenHelp(screen, marker);
}

} // namespace screens
