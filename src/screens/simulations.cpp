/*
 * Names the simulations and their parts in the user's language, mapping comparison option n to
 * kSimulations[n - 1] and option 0 to the current situation.
 */
#include "simulations.h"

namespace screens {

std::array<std::string, 5> scheduleHeadings(const PanelControls& controls) {
    // Every heading is translated in Quotamira's table, and a null entry of kScheduleHeadings
    // takes the panel's own column2Header instead.
    std::array<std::string, 5> headings;
    for (std::size_t col = 0; col < headings.size(); ++col)
        headings[col] = calc::translate("Quotamira", kScheduleHeadings[col] ? kScheduleHeadings[col]
                                                                            : controls.column2Header);
    return headings;
}

// A simulation matches only when both its window and its calculate button match; no match gives
// nullptr.
const Simulation* findSimulation(std::string_view window, std::string_view calculate) {
    for (const Simulation& s : kSimulations)
        if (window == s.window && calculate == s.controls.calculate) return &s;
    return nullptr;
}

std::string screenName(const Simulation& s) {
    return calc::translate("Quotamira", s.screen);
}

std::string panelTitle(const Simulation& s) {
    return calc::translate(s.window, s.title);
}

std::string optionName(std::size_t option) {
    return calc::translate("frmComparativa",
                           option == 0 ? kCurrentSituation : kSimulations[option - 1].option);
}

KeptLoans keptLoans(std::size_t option) {
    return option == 0 ? KeptLoans::All : kSimulations[option - 1].kept;
}

} // namespace screens
