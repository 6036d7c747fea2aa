// What the screens share: reading boxes for sums and calculations, and the colours they paint.
#pragma once

#include "calc/translate.h"
#include "core/app.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace screens {

// Colours of the program (0xRRGGBB).
inline constexpr std::uint32_t kOrange = core::rgb(255, 192, 128);
inline constexpr std::uint32_t kYellow = core::rgb(255, 255, 128);
// An option's name in a table when its figures are from before a change of its boxes.
inline constexpr std::uint32_t kOutOfDateColour = core::rgb(0xD8, 0xD8, 0xD8);

// A figure to the cent, as the tables compare what they show.
double cents(double v);
// A name quoted in a sentence under a table: «Hipoteca».
std::string quoted(const std::string& name);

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
// What it tells (context "Quotamira"): %1 the box's name, %2 the start of its text.
inline constexpr const char* kEmptyBoxMessage =
    QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "La casella \"%1\" és buida. Introdueixi-hi un import.");
inline constexpr const char* kUnreadableBoxMessage = QUOTAMIRA_TRANSLATE_NOOP(
    "Quotamira", "La casella \"%1\" no conté un nombre vàlid: \"%2\". Escrigui només "
                 "xifres i una coma per als decimals.");
// The most of a box's text a message repeats, in bytes.
inline constexpr std::size_t kQuotedLength = 40;
// The name the user knows a box by: its caption, or its control's name when it has none.
std::string boxName(const core::Field& box);

// A screen's two workbook buttons: "Generar full de càlcul" (open, the described export) hands
// the workbook to the desktop's spreadsheet program; "Desa el full de càlcul com a..." (saveAs)
// writes it where the user chooses. Both show what the screen shows.
void addWorkbookButtons(core::Window& screen, const char* open, const char* saveAs);

// Per-screen help from a screen's help button.
void openScreenHelp(core::Window& screen, const std::string& marker);

} // namespace screens
