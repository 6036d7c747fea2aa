// libFuzzer target for the reading of a pasted text as a workbook cell: the text a box holds
// becomes a number only when a spreadsheet would show that number exactly as the text reads.
//
// Each input is tried as a text, and (when it has 9 bytes or more) its first 8 bytes as a double
// shown the way the screens show figures, with byte 9 choosing decimals and thousands. Checked:
//  - an empty text is an empty cell, and nothing else is;
//  - a number cell, shown with its format's decimals and grouping, gives back the text
//    character for character, and its format reads "0", "#,##0", with ".00..." for decimals;
//  - a text that is exactly how some number shows (15 significant digits at most, not a
//    negative zero) is a number cell, not a text one.
#include "reports/cell_value.h"

#include "calc/amounts.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* property, std::string_view text) {
    std::fprintf(stderr, "property violated: %s\ntext: «%.*s»\n", property, static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

// The number as a spreadsheet shows it with the cell's format in a Catalan locale: comma
// decimals, full stops between thousands when grouped. Independent of the code under test.
std::string shown(double x, int decimals, bool thousands) {
    char buf[512];
    const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    if (n <= 0 || n >= static_cast<int>(sizeof buf)) return {};
    std::string plain(buf, static_cast<std::size_t>(n));
    const bool negative = plain[0] == '-';
    const std::size_t point = plain.find('.');
    const std::string integer = plain.substr(
        negative ? 1 : 0, point == std::string::npos ? std::string::npos : point - (negative ? 1 : 0));
    std::string out = negative ? "-" : "";
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (thousands && i > 0 && (integer.size() - i) % 3 == 0) out += '.';
        out += integer[i];
    }
    if (point != std::string::npos) out += ',' + plain.substr(point + 1);
    return out;
}

// Significant digits as the reader counts them: a lone integer zero does not count.
int significantDigits(std::string_view text) {
    int digits = 0;
    for (char c : text)
        digits += c >= '0' && c <= '9';
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.substr(start, 2) == "0," || text.substr(start) == "0") --digits;
    return digits;
}

bool isNegativeZero(std::string_view text) {
    if (text.empty() || text[0] != '-') return false;
    for (char c : text.substr(1))
        if (c != '0' && c != ',' && c != '.') return false;
    return true;
}

bool formatWellShaped(const std::string& format, int decimals, bool thousands) {
    const std::string integer = thousands ? "#,##0" : "0";
    if (decimals == 0) return format == integer;
    return format == integer + '.' + std::string(static_cast<std::size_t>(decimals), '0');
}

void check(std::string_view text) {
    using reports::CellValue;
    const CellValue cell = reports::interpretText(text);
    if ((cell.kind == CellValue::Kind::Empty) != text.empty()) fail("empty text <=> empty cell", text);

    if (cell.kind == CellValue::Kind::Number) {
        if (cell.decimals < 0 || cell.decimals > 15 || !std::isfinite(cell.number))
            fail("number cell with 0..15 decimals and a finite value", text);
        if (shown(cell.number, cell.decimals, cell.grouped) != text)
            fail("a number cell shows as the text it came from", text);
        if (!formatWellShaped(reports::numberFormat(cell.decimals, cell.grouped), cell.decimals,
                              cell.grouped))
            fail("number format shape", text);
        return;
    }

    // The converse: a text that some number shows exactly must become that number.
    const std::optional<double> value = calc::tryLeerImporte(text);
    if (!value || significantDigits(text) > 15 || isNegativeZero(text)) return;
    const std::size_t comma = text.find(',');
    const int decimals = comma == std::string_view::npos ? 0 : static_cast<int>(text.size() - comma - 1);
    if (decimals > 15) return;
    for (bool thousands : {false, true})
        if (shown(*value, decimals, thousands) == text)
            fail("a text a number shows exactly is a number cell", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    check(std::string_view(reinterpret_cast<const char*>(data), size));

    // Figures as the screens write them, so the number side is reached often, not by luck.
    if (size >= 9) {
        double x = 0;
        std::memcpy(&x, data, sizeof x);
        const int decimals = data[8] % 16;
        const bool thousands = (data[8] & 0x10) != 0;
        if (std::isfinite(x) && std::fabs(x) < 1e15) check(shown(x, decimals, thousands));
    }
    return 0;
}
