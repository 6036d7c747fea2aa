// What a cell of the file holds for a text the writers hand over. Figures become numbers, so
// the user can compute with them, with a number format that shows them as the screen did in a
// Catalan locale: as many decimals as the text had, thousands grouped when the text grouped
// them. Any text that a number would not show character for character stays text.
#pragma once

#include <string>
#include <string_view>

namespace reports {

struct CellValue {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    double number = 0;
    int decimals = 0;
    bool grouped = false;
    bool operator==(const CellValue&) const = default;
};

CellValue interpretText(std::string_view text);

// The file's number format for a figure: "0", "0.00", "#,##0.00" (the reader shows it with the
// user's own separators).
std::string numberFormat(int decimals, bool grouped);

} // namespace reports
