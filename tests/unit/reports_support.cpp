/*
 * Helpers shared by the report tests. errorNumber turns a thrown calc::AppError into its number.
 * calculatedSchedule fills grid rows the way a computed repayment schedule appears on screen.
 * TestApp builds an App whose window factory gives a Step1Screen or ScheduleScreen by window name.
 * TemporaryFolder makes a unique folder and removes it, contents included, when destroyed, and a
 * global environment sets the locale from the environment before any test runs.
 */
#include "reports_support.h"

#include "calc/amounts.h"
#include "calc/errors.h"
#include "calc/loan.h"
#include "screens/panel_names.h"
#include "screens/step1.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <stdexcept>

namespace reportstest {

namespace {

// The locale the environment names, taken at start as the program itself takes it, so that CTest
// runs these tests under each of the users' locales.
class EnvironmentLocale : public ::testing::Environment {
public:
    void SetUp() override { std::setlocale(LC_ALL, ""); }
};
// The environment is registered during static initialisation; googletest takes ownership of the
// pointer.
[[maybe_unused]] ::testing::Environment* const kEnvironmentLocale =
    ::testing::AddGlobalTestEnvironment(new EnvironmentLocale);

} // namespace

// Returns 0 when f throws nothing; exceptions other than calc::AppError pass through.
int errorNumber(const std::function<void()>& f) {
    try {
        f();
    } catch (const calc::AppError& e) {
        return e.number();
    }
    return 0;
}

// Layout: headers in row 0, instalment t in row t+2, total labels in row n+5 and their amounts in
// row n+6, with n+10 rows in all. For n = 3 that gives 13 rows, filled at 0, 3 to 5, 8 and 9.
std::vector<core::GridRow> calculatedSchedule(double P, double r, int n) {
    const calc::Instalment c = calc::CuotaMensual(P, r, n);
    const calc::Schedule q = calc::CuadroAmortizacion(P, c.i, c.q, n);
    std::vector<core::GridRow> rows(std::size_t(n) + 10);
    const char* headers[] = {"TERMINI", "QUOTA", "CAP.AMORTIZ.", "INTERESSOS", "CAP.PENDT."};
    for (int k = 0; k < 5; ++k)
        rows[0][std::size_t(k)].text = headers[k];
    for (int t = 1; t <= n; ++t) {
        const calc::ScheduleRow& f = q.rows[std::size_t(t - 1)];
        core::GridRow& g = rows[std::size_t(t + 2)];
        g[0].text = std::to_string(t);
        g[1].text = calc::EscribirImporte(f.instalment);
        g[2].text = calc::EscribirImporte(f.repaid);
        g[3].text = calc::EscribirImporte(f.interest);
        g[4].text = calc::EscribirImporte(f.outstanding);
    }
    rows[std::size_t(n + 5)][2].text = "Total Amortitzat";
    rows[std::size_t(n + 5)][3].text = "Total Interessos";
    rows[std::size_t(n + 6)][2].text = calc::EscribirImporte(q.totalRepaid);
    rows[std::size_t(n + 6)][3].text = calc::EscribirImporte(q.totalInterest);
    return rows;
}

ScheduleScreen::ScheduleScreen(core::App& app, const std::string& name)
    : core::Window(app, name, name) {
    addField(simulationPanel::txtPlazos);
    addField(simulationPanel::txtPlazos2);
    addGrid(simulationPanel::Grid1);
    addGrid(simulationPanel::Grid2);
}

Step1Screen::Step1Screen(core::App& app)
    : core::Window(app, frmPaso1::kWindow, frmPaso1::kWindow) {
    // Each row label reads "Etiqueta " followed by the digits in its name.
    for (const char* name : screens::FrmPaso1::kRowLabels)
        addLabel(name, "Etiqueta " + numberIn(name));
    for (const char* name : step1Boxes())
        addField(name);
}

std::vector<const char*> step1Boxes() {
    std::vector<const char*> boxes;
    for (const auto& row : frmPaso1::kRowBoxes)
        boxes.insert(boxes.end(), row.begin(), row.end());
    boxes.insert(boxes.end(), {frmPaso1::Text43, frmPaso1::Text44, frmPaso1::Text45, frmPaso1::Text46,
                               frmPaso1::Text47, frmPaso1::Text48, frmPaso1::Text71});
    return boxes;
}

// The name must contain a digit; otherwise find_first_of gives npos and substr throws
// std::out_of_range.
std::string numberIn(const char* name) {
    const std::string s(name);
    return s.substr(s.find_first_of("0123456789"));
}

std::unique_ptr<core::App> TestApp(core::Platform& p) {
    return std::make_unique<core::App>(
        p, [](core::App& app, const std::string& name) -> std::unique_ptr<core::Window> {
            if (name == frmPaso1::kWindow) return std::make_unique<Step1Screen>(app);
            if (name == frmPaso2::kWindow || name == frmPaso3::kWindow || name == frmPaso4::kWindow)
                return std::make_unique<ScheduleScreen>(app, name);
            // Any other window name gets no window.
            return nullptr;
        });
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quotamira-prova-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, so pattern ends up holding the created
    // name.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code e;
    // Owner permissions are restored first because tests leave folders read-only. The error_code
    // overloads keep the destructor from throwing.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, e);
    std::filesystem::remove_all(m_path, e);
}

std::vector<std::string> TemporaryFolder::files() const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(m_path))
        r.push_back(e.path().filename().string());
    // Names are sorted so comparisons do not depend on directory order. Hidden files are listed
    // too.
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace reportstest
