// The simulation panel: base amount + additional amount = new amount, terms and rate, the
// instalment and its month-by-month schedule. One implementation serves the five panels of
// Steps 2, 3 and 4; a screen only says which of its controls play which role.
// Kept names: CalcularImporteNuevo, CalcularCuota, AlternarDetalle and the control names.
// Everything else is ours, in English.
#pragma once

#include "calc/loan.h"
#include "calc/module1.h"
#include "calc/translate.h"
#include "core/app.h"
#include "panel_names.h"
#include "simulations.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace screens {

// Captions of the chart, print and PDF buttons, of the panels and of the comparison.
inline constexpr const char* kChartCaption = QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Gràfic");
inline constexpr const char* kPrintCaption = QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Imprimeix...");
inline constexpr const char* kPdfCaption = QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Desa en PDF...");

// What a panel shows and tells, the same on every screen (context "Quotamira"): the names its
// boxes go by in messages, and the messages that stop a calculation.
namespace panelText {
inline constexpr const char* kNewAmount = QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Import nou");
inline constexpr const char* kTerms = QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Terminis");
inline constexpr const char* kRate = QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "% Interès");
inline constexpr const char* kNoAmount = QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Introdueixi un import");
inline constexpr const char* kNoTerms =
    QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Introdueixi el nombre de terminis");
inline constexpr const char* kNoRate =
    QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Introdueixi el tipus d'interès anual (%)");
// %1 the largest number of terms.
inline constexpr const char* kTermsOutOfRange =
    QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Introdueixi el nombre de terminis (d'1 a %1)");
// %1 the box's name, %2 the start of its text (kQuotedLength bytes at most, common.h).
inline constexpr const char* kNegativeAmount =
    QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "La casella \"%1\" conté un import negatiu: \"%2\". Una simulació "
                                          "parteix d'un import de 0 o més.");
// %1 the name of the base or additional box that changed.
inline constexpr const char* kNewAmountTooLarge =
    QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Amb l'import de la casella \"%1\", l'import nou és massa gran per "
                                          "escriure'l. Introdueixi-hi un import més petit.");
// %1 the base amount box's name.
inline constexpr const char* kBaseTooLarge =
    QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "L'import de la casella \"%1\" és massa gran per calcular-ne la "
                                          "quota. Introdueixi-hi un import més petit.");
inline constexpr const char* kOverflow = QUOTAMIRA_TRANSLATE_NOOP(
    "Quotamira", "Desbordament: amb aquests terminis i aquest interès la quota no es pot calcular.");
inline constexpr const char* kNotCalculated = QUOTAMIRA_TRANSLATE_NOOP(
    "Quotamira", "Encara no s'ha calculat la quota d'aquesta simulació: premi primer el botó de calcular.");
} // namespace panelText

// The instalment label: "Quota de " until the first calculation, then with its figure to the
// cent ("Quota de 760,03 € ").
std::string instalmentCaption();
std::string instalmentCaption(double instalment);

// Creates those of the panel's controls that the screen has not created yet: boxes right-aligned
// and filtered with no length limit, the label, the two buttons and the hidden grid.
void createPanelControls(core::Window& screen, const PanelControls& m);

// The texts a calculation was made from, as its boxes showed them.
struct PanelInputs {
    std::string newAmount;
    std::string terms;
    std::string rate;
    std::string additional;

    bool operator==(const PanelInputs&) const = default;
};

// What a panel's last calculation was made of, kept with it so that later typing does not change
// what is compared until the panel is calculated again. A change in any box the instalment
// depends on (base, additional, new amount, terms, rate) marks the figures out of date.
struct PanelFigures {
    bool outOfDate = false;
    double newAmount = 0;  // N, the new amount box as read for the calculation
    double baseAmount = 0; // the base amount box at that moment
    double expenses = 0;   // E, the expenses carried in the base amount at that moment
    int terms = 0;         // n
    double rate = 0;       // r, the annual rate in percent to two decimals
    double instalment = 0; // Q, as left in the shared value
    PanelInputs inputs;    // what a household file keeps of the calculation
};

class SimulationPanel {
public:
    // Gives the roles to controls the screen has already created (in its own tab order), wires the
    // calculate and detail buttons and has the base and additional boxes recompute the new amount.
    // The screen names its other panel with setOther.
    SimulationPanel(core::Window& screen, const Simulation& simulation);
    void setOther(SimulationPanel* other) { m_other = other; }
    const Simulation& simulation() const { return m_simulation; }
    // The last calculation that filled the grid; empty until the first.
    const std::optional<PanelFigures>& lastCalculation() const { return m_last; }
    // Its schedule (no rows before the first).
    const calc::Schedule& schedule() const { return m_schedule; }
    // How many calculations have filled the grid: a view tells a new one from a new mark.
    unsigned calculations() const { return m_calculations; }
    // Told after each calculation and each change of its out-of-date mark (the open chart).
    std::function<void()> onResult;

    // changed: the base or additional box whose change asked for it.
    void CalcularImporteNuevo(core::Field& changed);
    void CalcularCuota();
    // The calculation itself, on figures already checked: P the new amount, r the annual rate in
    // percent to two decimals, n the terms (1 to calc::kMaxTerms), read from the texts in inputs. Fills
    // the grid, the label, the shared instalment and the record of the calculation, which is out of
    // date at once when the boxes no longer show those texts (a household file's, say). The base
    // amount and its expenses are read from the boxes unless given (as a household file kept them).
    struct Base {
        double amount;
        double expenses;
    };
    void calculateFrom(double P, double r, int n, PanelInputs inputs,
                       std::optional<Base> base = std::nullopt);
    // The boxes' texts now.
    PanelInputs boxInputs() const;
    // Gives the last calculation the mark it bore (a household file's); nothing before the first.
    void setOutOfDate(bool outOfDate);
    // Marks the instalment and schedule while the boxes differ from those they were worked out from.
    void showOutOfDate();
    void AlternarDetalle();

    core::Field& base() const { return m_screen.field(m_m.base); }
    core::Field& additional() const { return m_screen.field(m_m.additional); }
    core::Field& newAmount() const { return m_screen.field(m_m.newAmount); }
    core::Field& terms() const { return m_screen.field(m_m.terms); }
    core::Field& interest() const { return m_screen.field(m_m.interest); }
    core::Grid& grid() const { return m_screen.grid(m_m.grid); }
    core::Label& label() const { return m_screen.label(m_m.label); }
    const char* calculateButton() const { return m_m.calculate; }
    const PanelControls& controls() const { return m_m; }

private:
    core::Window& m_screen;
    const Simulation& m_simulation;
    const PanelControls& m_m;
    SimulationPanel* m_other = nullptr;
    void paper(core::App::PaperCommand command);

    calc::Schedule m_schedule; // the last calculation's
    calc::Schedule m_scratch;  // the next one's, until it has been worked out whole
    std::optional<PanelFigures> m_last;
    unsigned m_calculations = 0;
};

// A simulation screen's two workbook buttons, shown while a schedule is.
void showWorkbookButtons(core::Window& screen, bool visible);

// A step window with simulation panels: those the table places on it.
class SimulationScreen : public core::Window {
public:
    using core::Window::Window;
    const std::vector<SimulationPanel*>& panels() const { return m_panelList; }

protected:
    // Makes the window's panels of the table, in its order, over the controls the screen has
    // created so far (the rest are created here), and pairs those of a screen with two.
    void addSimulationPanels();

private:
    std::vector<std::unique_ptr<SimulationPanel>> m_panels;
    std::vector<SimulationPanel*> m_panelList;
};

// The simulation panels of a step window, in the table's order (renewal first); none for a
// window without panels.
std::vector<SimulationPanel*> simulationPanels(core::Window& w);

} // namespace screens
