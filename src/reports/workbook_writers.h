// What each screen's "Generar full de càlcul" writes: one setting at a time, in a fixed order,
// onto the first worksheet of a new workbook. The writers read the screen as it is at the moment
// of the click and hand every content over as the text the screen shows.
#pragma once

#include "spreadsheet.h"

#include "core/window.h"

#include <string_view>

namespace reports {

// Step 1 (frmPaso1): the nine loan rows and the totals.
void InformePas1(Worksheet& full, const core::Window& frmPaso1);

// Steps 2 and 4: the schedules of Grid1 and Grid2 side by side, under the two titles, each as
// its grid holds it from the last calculation.
void InformePas2i4(Worksheet& full, const core::Window& pantalla, std::string_view titolEsquerra,
                   std::string_view titolDreta);
void InformePas2(Worksheet& full, const core::Window& frmPaso2);
void InformePas4(Worksheet& full, const core::Window& frmPaso4);

// Step 3 (frmPaso3): the schedule of Grid2 as it holds it from the last calculation.
void InformePas3(Worksheet& full, const core::Window& frmPaso3);

} // namespace reports
