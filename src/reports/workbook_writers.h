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

// Steps 2 and 4: the schedules of Grid1 (terms txtPlazos) and Grid2 (terms txtPlazos2) side by
// side, under the two titles.
void InformePas2i4(Worksheet& full, const core::Window& pantalla, std::string_view titolEsquerra,
                   std::string_view titolDreta);
void InformePas2(Worksheet& full, const core::Window& frmPaso2);
void InformePas4(Worksheet& full, const core::Window& frmPaso4);

// Step 3 (frmPaso3): the schedule of Grid2 (terms txtPlazos2).
void InformePas3(Worksheet& full, const core::Window& frmPaso3);

// The number of schedule rows a terms box asks for: its leading number, halves to even; 0 for
// an empty box or text without a leading number. Beyond a 16-bit count: overflow error.
int TerminisACopiar(std::string_view text);

} // namespace reports
