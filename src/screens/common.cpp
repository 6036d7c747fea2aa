/*
 * Shared helpers for the screens: reading amount boxes, writing them, naming boxes in messages,
 * and wiring the workbook and help buttons to the application's callbacks. Sums read leniently and
 * never interrupt typing. Calculations read strictly and stop with a message. Every amount is
 * parsed, normalised and written through the calc amount functions.
 */
#include "common.h"

#include "calc/amounts.h"
#include "calc/translate.h"
#include "info_windows_names.h"

namespace screens {

double readForSum(const core::Field& box) {
    return calc::tryLeerImporte(box.text()).value_or(0.0);
}

double sumBoxes(const std::vector<const core::Field*>& boxes) {
    double s = 0;
    for (const core::Field* c : boxes)
        s = s + readForSum(*c);
    // A zero total, which includes an empty list of boxes, is returned as it is and does not pass
    // through NormalizarImporte.
    if (s != 0) s = calc::NormalizarImporte(s);
    return s;
}

void writeAmount(core::Field& box, double value) {
    box.setText(calc::EscribirImporte(value));
}

std::optional<double> readForCalculation(core::Field& box) {
    std::optional<double> v;
    // An empty box is not parsed, so v stays empty and the empty-box message is chosen below.
    if (!box.text().empty()) v = calc::tryLeerImporte(box.text());
    if (v) return v;
    core::App& app = box.window().app();
    app.pointer(core::Pointer::Normal);
    // Only the first kQuotedLength bytes of the text are quoted, so a long entry does not fill the
    // message.
    if (box.text().empty())
        app.inform(calc::withArguments(calc::translate("Quotamira", kEmptyBoxMessage), {boxName(box)}));
    else
        app.inform(calc::withArguments(calc::translate("Quotamira", kUnreadableBoxMessage),
                                       {boxName(box), box.text().substr(0, kQuotedLength)}));
    // The focus moves only after the message, which leaves the user on the box to correct.
    app.platform().focus(box);
    return std::nullopt;
}

std::string boxName(const core::Field& box) {
    return box.label().empty() ? box.name() : box.label();
}

void addWorkbookButtons(core::Window& screen, const char* open, const char* saveAs) {
    // Without a report back end (tests of the screens alone) a click does nothing.
    screen
        .addButton(open, calc::translate("Quotamira", "Generar full de càlcul"),
                   calc::translate("Quotamira", "Generar full Excel amb les dades presentades a la pantalla"))
        .onClick = [&screen] {
        // The lambda holds the screen by reference, so the screen must outlive its button.
        if (screen.app().report) screen.app().report(screen);
    };
    screen
        .addButton(
            saveAs, calc::translate("Quotamira", "Desa el full de càlcul com a..."),
            calc::translate("Quotamira", "Desa el full de càlcul amb les dades d'aquesta pantalla on triïs"))
        .onClick = [&screen] {
        if (screen.app().saveReport) screen.app().saveReport(screen);
    };
}

void openScreenHelp(core::Window& screen, const std::string& marker) {
    screen.app().screenHelp(screen, frmMonitor::kWindow, marker);
}

// Two decimals, so that two figures that differ only below the cent compare equal.
double cents(double v) {
    return calc::Redondear(v, 2);
}

std::string quoted(const std::string& name) {
    return calc::withArguments(calc::translate("Quotamira", "«%1»"), {name});
}

} // namespace screens
