#include "cell_value.h"

#include "calc/amounts.h"

namespace reports {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A double keeps 15 significant decimal digits; longer figures would not come back the same.
constexpr int kMaxDigits = 15;

} // namespace

CellValue interpretText(std::string_view text) {
    if (text.empty()) return {};
    CellValue text_{CellValue::Kind::Text};

    // The written form that a number format reproduces: an optional minus, an integer part
    // without leading zeros (full stops every three digits, or none at all), and an optional
    // comma with at least one decimal.
    std::size_t p = 0;
    const bool negative = text[0] == '-';
    if (negative) ++p;
    const std::size_t wholeStart = p;
    int wholeDigits = 0, group = 0;
    bool grouped = false;
    for (; p < text.size() && text[p] != ','; ++p) {
        if (isDigit(text[p])) {
            ++wholeDigits;
            ++group;
        } else if (text[p] == '.') {
            if (group == 0 || group > 3 || (grouped && group != 3)) return text_;
            grouped = true;
            group = 0;
        } else {
            return text_;
        }
    }
    if (wholeDigits == 0 || (grouped && group != 3)) return text_;
    if (text[wholeStart] == '0' && wholeDigits > 1) return text_;
    int decimals = 0;
    if (p < text.size()) {
        for (++p; p < text.size(); ++p) {
            if (!isDigit(text[p])) return text_;
            ++decimals;
        }
        if (decimals == 0) return text_; // "12," would show as 12
    }
    const bool wholeZero = wholeDigits == 1 && text[wholeStart] == '0';
    if ((wholeZero ? 0 : wholeDigits) + decimals > kMaxDigits) return text_;

    std::optional<double> v = calc::tryLeerImporte(text);
    if (!v) return text_;
    if (*v == 0 && negative) return text_; // "-0" would show as 0
    return {CellValue::Kind::Number, *v, decimals, grouped};
}

std::string numberFormat(int decimals, bool grouped) {
    std::string f = grouped ? "#,##0" : "0";
    if (decimals > 0) f += '.' + std::string(std::size_t(decimals), '0');
    return f;
}

} // namespace reports
