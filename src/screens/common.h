// What the screens share: reading boxes for sums and calculations, and the colours they paint.
#pragma once

#include "core/app.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace screens {

// Colours of the program (0xRRGGBB).
inline constexpr std::uint32_t kOrange = core::rgb(255, 192, 128);
inline constexpr std::uint32_t kYellow = core::rgb(255, 255, 128);

// A box read for a sum: empty is 0; text that is not a number counts 0 (the box shows itself
// marked until it reads again), so typing never stops on a message.
double readForSum(const core::Field& box);

// Sum of the boxes in order, brought to two decimals when not 0 (NormalizarImporte).
double sumBoxes(const std::vector<const core::Field*>& boxes);

// Writes EscribirImporte(value) into the box.
void writeAmount(core::Field& box, double value);

// A figure a calculation needs. When the box is empty or its text is not a number, the user is
// told which box, the focus goes to it and the result is empty: the calculation stops there.
std::optional<double> readForCalculation(core::Field& box);

// A screen's two workbook buttons: "Generar full de càlcul" (open, the described export) hands
// the workbook to the desktop's spreadsheet program; "Desa el full de càlcul com a..." (saveAs)
// writes it where the user chooses. Both show what the screen shows.
void addWorkbookButtons(core::Window& screen, const char* open, const char* saveAs);

// Per-screen help from a screen's help button.
void openScreenHelp(core::Window& screen, const std::string& marker);

} // namespace screens
