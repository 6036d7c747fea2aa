#include "figure_text.h"

#include "amounts.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace calc {

namespace {

// Redondear(value, 2) written with two decimals and full stops between thousands. `sign` says
// whether a positive figure carries "+". Zero cents are always "0,00".
std::string writeGroupedCents(double value, bool sign) {
    if (!std::isfinite(value)) return std::string(kNoFigure);
    // Far beyond any amount the rounding's own arithmetic overflows; the value is whole there.
    const double rounded = std::fabs(value) < 1e300 ? Redondear(value, 2) : value;
    char digits[400]; // the largest double has 309 integer digits
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, std::fabs(rounded), std::chars_format::fixed, 2);
    if (error != std::errc()) return std::string(kNoFigure);
    const char* point = end - 3;
    bool zero = true;
    for (const char* p = digits; p < end; ++p)
        if (*p != '0' && *p != '.') zero = false;
    if (zero) return "0,00";

    std::string text;
    text.reserve(std::size_t(end - digits) * 4 / 3 + 4);
    if (rounded < 0)
        text += '-';
    else if (sign)
        text += '+';
    const auto whole = point - digits;
    for (std::ptrdiff_t k = 0; k < whole; ++k) {
        if (k > 0 && (whole - k) % 3 == 0) text += '.';
        text += digits[k];
    }
    text += ',';
    text.append(point + 1, 2);
    return text;
}

} // namespace

std::string WriteAmount(double value) {
    return writeGroupedCents(value, false);
}

std::string WriteDifference(double value) {
    return writeGroupedCents(value, true);
}

std::string WriteMonths(int months) {
    return std::to_string(months);
}

std::string WritePercent(double percent) {
    std::string text = writeGroupedCents(percent, false);
    if (text != kNoFigure) text += " %";
    return text;
}

} // namespace calc
