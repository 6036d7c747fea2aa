#include "cell_value.h"

#include "calc/amounts.h"

namespace reports {

namespace {

bool esDigit(char c) {
    return c >= '0' && c <= '9';
}

// A double keeps 15 significant decimal digits; longer figures would not come back the same.
constexpr int kDigitsMax = 15;

} // namespace

ValorCella InterpretarText(std::string_view text) {
    if (text.empty()) return {};
    ValorCella text_{ValorCella::Tipus::Text};

    // The written form that a number format reproduces: an optional minus, an integer part
    // without leading zeros (full stops every three digits, or none at all), and an optional
    // comma with at least one decimal.
    std::size_t p = 0;
    const bool negatiu = text[0] == '-';
    if (negatiu) ++p;
    const std::size_t iniciEnter = p;
    int digitsEnter = 0, grup = 0;
    bool milers = false;
    for (; p < text.size() && text[p] != ','; ++p) {
        if (esDigit(text[p])) {
            ++digitsEnter;
            ++grup;
        } else if (text[p] == '.') {
            if (grup == 0 || grup > 3 || (milers && grup != 3)) return text_;
            milers = true;
            grup = 0;
        } else {
            return text_;
        }
    }
    if (digitsEnter == 0 || (milers && grup != 3)) return text_;
    if (text[iniciEnter] == '0' && digitsEnter > 1) return text_;
    int decimals = 0;
    if (p < text.size()) {
        for (++p; p < text.size(); ++p) {
            if (!esDigit(text[p])) return text_;
            ++decimals;
        }
        if (decimals == 0) return text_; // "12," would show as 12
    }
    const bool enterZero = digitsEnter == 1 && text[iniciEnter] == '0';
    if ((enterZero ? 0 : digitsEnter) + decimals > kDigitsMax) return text_;

    std::optional<double> v = calc::ProvarLeerImporte(text);
    if (!v) return text_;
    if (*v == 0 && negatiu) return text_; // "-0" would show as 0
    return {ValorCella::Tipus::Nombre, *v, decimals, milers};
}

std::string FormatNombre(int decimals, bool milers) {
    std::string f = milers ? "#,##0" : "0";
    if (decimals > 0) f += '.' + std::string(std::size_t(decimals), '0');
    return f;
}

} // namespace reports
