// What a cell of the file holds for a text the writers hand over. Figures become numbers, so
// the user can compute with them, with a number format that shows them as the screen did in a
// Catalan locale: as many decimals as the text had, thousands grouped when the text grouped
// them. Any text that a number would not show character for character stays text.
#pragma once

#include <string>
#include <string_view>

namespace reports {

struct ValorCella {
    enum class Tipus { Buit, Text, Nombre };
    Tipus tipus = Tipus::Buit;
    double nombre = 0;
    int decimals = 0;
    bool milers = false;
    bool operator==(const ValorCella&) const = default;
};

ValorCella InterpretarText(std::string_view text);

// The file's number format for a figure: "0", "0.00", "#,##0.00" (the reader shows it with the
// user's own separators).
std::string FormatNombre(int decimals, bool milers);

} // namespace reports
