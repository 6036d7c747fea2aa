// The simulation panels of Steps 2, 3 and 4 and the options the comparison weighs, in one table:
// the window each panel sits on, its controls, the shared instalment it writes, the names the
// program gives it (screen, frame title, option), the current loans a household keeps paying
// beside it and the boxes holding the expenses its base amount carries. The panels, the
// comparison, the layouts, the printed documents, the soak and the tests read it from here.
#pragma once

#include "calc/module1.h"
#include "calc/translate.h"
#include "panel_names.h"
#include "step2_names.h"
#include "step3_names.h"
#include "step4_names.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace screens {

// The controls of one panel; the names are the kept ones, the same on every screen.
struct PanelControls {
    const char* base;
    const char* additional;
    const char* newAmount;
    const char* terms;
    const char* interest; // the rate box
    const char* calculate;
    const char* label;
    const char* detail;
    const char* grid;
    const char* column2Header;
    // Our own buttons beside the detail button: the chart, printing and the PDF of the schedule.
    const char* chart;
    const char* print;
    const char* pdf;
};

inline constexpr PanelControls kFirstPanel = {
    simulationPanel::txtImp,    simulationPanel::txtGastos1,
    simulationPanel::txtTotal1, simulationPanel::txtPlazos,
    simulationPanel::txtInt,    simulationPanel::Image9,
    simulationPanel::Label20,   simulationPanel::Command9,
    simulationPanel::Grid1,     QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "CAP.AMORTIZ."),
    simulationPanel::cmdChart1, simulationPanel::cmdPrint1,
    simulationPanel::cmdPdf1};
inline constexpr PanelControls kSecondPanel = {
    simulationPanel::txtImp2,   simulationPanel::txtGastos2,
    simulationPanel::txtTotal2, simulationPanel::txtPlazos2,
    simulationPanel::txtInt2,   simulationPanel::Image10,
    simulationPanel::Label68,   simulationPanel::Command13,
    simulationPanel::Grid2,     QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "CAP.AMORTITZ."),
    simulationPanel::cmdChart2, simulationPanel::cmdPrint2,
    simulationPanel::cmdPdf2};

// The schedule's five columns as its grid heads them (column 2 is the panel's own), and as a
// workbook heads them; the PDF takes the grid's. Program-wide words.
inline constexpr std::array<const char*, 5> kScheduleHeadings = {
    QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "TERMINI"), QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "QUOTA"), nullptr,
    QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "INTERESSOS"), QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "CAP.PENDT.")};
inline constexpr std::array<const char*, 5> kWorkbookScheduleHeadings = {
    QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "TERMINI"), QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "QUOTA"),
    QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "CAP. AMORTITZAT"),
    QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "INTERESSOS"),
    QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "CAP. PENDT.")};

// The grid's headings of a panel's schedule, in the user's language.
std::array<std::string, 5> scheduleHeadings(const PanelControls& controls);

// Which of Step 1's current loans (row 0 the mortgage) a household keeps paying with an option.
enum class KeptLoans { All, AllButMortgage, MortgageOnly, None };
constexpr bool keepsLoan(KeptLoans kept, int row) {
    switch (kept) {
    case KeptLoans::All:
        return true;
    case KeptLoans::AllButMortgage:
        return row > 0;
    case KeptLoans::MortgageOnly:
        return row == 0;
    case KeptLoans::None:
        return false;
    }
    return false;
}

struct Simulation {
    const char* window;
    PanelControls controls;
    double calc::Module1::*shared; // the instalment each calculation leaves
    const char* sharedName;        // as Module1 names it
    const char* screen;            // context "Quotamira": "Pantalla 2"
    const char* title;             // context the window: its frame's title, which names it in print
    const char* option;            // context "frmComparativa": its row in the comparison
    const char* calculateTooltip;  // context the window
    KeptLoans kept;                // the current loans paid beside the new one
    // The screen's boxes, read as for a sum, whose total is the expenses the base amount carries.
    std::array<const char*, 2> expenses; // nullptr where there is no second one
    std::size_t other;                   // the index of its screen's other panel; its own on Step 3
};

inline constexpr std::array<Simulation, 5> kSimulations = {{
    {frmPaso2::kWindow,
     kFirstPanel,
     &calc::Module1::CuotaPaso2Renovar,
     "CuotaPaso2Renovar",
     QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Pantalla 2"),
     QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "RENOVAR HIPOTECA ACTUAL"),
     QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Renovar hipoteca (pantalla 2)"),
     QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Calcular Hipoteca"),
     KeptLoans::AllButMortgage,
     {frmPaso2::Text11, nullptr},
     1},
    {frmPaso2::kWindow,
     kSecondPanel,
     &calc::Module1::CuotaPaso2Nueva,
     "CuotaPaso2Nueva",
     QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Pantalla 2"),
     QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "DEMANAR HIPOTECA NOVA"),
     QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Hipoteca nova (pantalla 2)"),
     QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Calcular Hipoteca"),
     KeptLoans::AllButMortgage,
     {frmPaso2::Text12, nullptr},
     0},
    {frmPaso3::kWindow,
     kSecondPanel,
     &calc::Module1::CuotaPaso3,
     "CuotaPaso3",
     QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Pantalla 3"),
     QUOTAMIRA_TRANSLATE_NOOP("frmPaso3", "DEMANAR PRÉSTEC NOU"),
     QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Préstec personal nou (pantalla 3)"),
     QUOTAMIRA_TRANSLATE_NOOP("frmPaso3", "Calcular préstecs"),
     KeptLoans::MortgageOnly,
     {frmPaso3::Text11, frmPaso3::Text12},
     2},
    {frmPaso4::kWindow,
     kFirstPanel,
     &calc::Module1::CuotaPaso4Renovar,
     "CuotaPaso4Renovar",
     QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Pantalla 4"),
     QUOTAMIRA_TRANSLATE_NOOP("frmPaso4", "RENOVAR HIPOTECA ACTUAL"),
     QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Reagrupar renovant (pantalla 4)"),
     QUOTAMIRA_TRANSLATE_NOOP("frmPaso4", "Calcular Hipoteca"),
     KeptLoans::None,
     {frmPaso4::Text1(3), nullptr},
     4},
    {frmPaso4::kWindow,
     kSecondPanel,
     &calc::Module1::CuotaPaso4Nueva,
     "CuotaPaso4Nueva",
     QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Pantalla 4"),
     QUOTAMIRA_TRANSLATE_NOOP("frmPaso4", "DEMANAR HIPOTECA NOVA"),
     QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Reagrupar amb hipoteca nova (pantalla 4)"),
     QUOTAMIRA_TRANSLATE_NOOP("frmPaso4", "Calcular Hipoteca"),
     KeptLoans::None,
     {frmPaso4::Text2(3), nullptr},
     3},
}};

// The comparison's first option, before the simulations in the table's order: things as they are.
inline constexpr const char* kCurrentSituation =
    QUOTAMIRA_TRANSLATE_NOOP("frmComparativa", "Situació actual");
inline constexpr std::size_t kOptions = kSimulations.size() + 1;

// The comparison's option of a window's panel, by the panel's calculate button.
constexpr std::size_t optionOf(std::string_view window, std::string_view calculate) {
    for (std::size_t k = 0; k < kSimulations.size(); ++k)
        if (window == kSimulations[k].window && calculate == kSimulations[k].controls.calculate) return k + 1;
    throw std::out_of_range("no simulation panel there"); // untranslated: programmer's error
}

// The simulation of a window's panel, by the panel's calculate button; nullptr for none.
const Simulation* findSimulation(std::string_view window, std::string_view calculate);

// The names a household reads, in its language.
std::string screenName(const Simulation& s);
std::string panelTitle(const Simulation& s);
// Option k of the comparison: 0 things as they are, k the simulation kSimulations[k - 1].
std::string optionName(std::size_t option);
// The current loans option k keeps paying.
KeptLoans keptLoans(std::size_t option);

} // namespace screens
