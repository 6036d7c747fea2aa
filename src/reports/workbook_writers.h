// What each screen's "Generar full de càlcul" writes: one setting at a time, in a fixed order,
// onto the first worksheet of a new workbook. The writers read the screen as it is at the moment
// of the click and hand every content over as the text the screen shows.
#pragma once

#include "spreadsheet.h"

#include "core/window.h"

#include <string_view>

namespace reports {

// Step 1 (frmPaso1): the nine loan rows and the totals.
void writeStep1(Worksheet& sheet, const core::Window& frmPaso1);

// Steps 2 and 4: the schedules of Grid1 and Grid2 side by side, under the two titles, each as
// its grid holds it from the last calculation.
void writeSteps2And4(Worksheet& sheet, const core::Window& screen, std::string_view leftTitle,
                     std::string_view rightTitle);
void writeStep2(Worksheet& sheet, const core::Window& frmPaso2);
void writeStep4(Worksheet& sheet, const core::Window& frmPaso4);

// Step 3 (frmPaso3): the schedule of Grid2 as it holds it from the last calculation.
void writeStep3(Worksheet& sheet, const core::Window& frmPaso3);

// The comparison (frmComparativa): its table as shown, figures as numbers (signs and " %" left
// to the headings), then the lines under it, each in one cell.
void writeComparison(Worksheet& sheet, const core::Window& frmComparativa);

// The savings window (frmEstalvis): the boxes each table was worked out from, then its tables as
// shown (figures as numbers) and the sentence under each.
void writeSavings(Worksheet& sheet, const core::Window& frmEstalvis);

// The rate stress window (frmEstres): the choices the table was worked out with (the variable
// current loans, each new loan's kind of rate and years at a fixed rate), then its table as shown
// (figures as numbers) and the lines under it, each in one cell.
void writeStress(Worksheet& sheet, const core::Window& frmEstres);

} // namespace reports
