// Figures written for reading rather than for typing back: the comparison of options and the
// schedule view show amounts grouped by thousands with exactly two decimals.
//
// Rounding to the cent here is Redondear(value, 2): half away from zero, a value whose 15-digit
// text ends in an exact half counting as that half (the double nearest 1.005 lies below it, and
// still gives 1,01). Not so everywhere: the schedule's cells are written by calc::writeCents,
// which brings a value to the cent with NormalizarImporte. The rounded value is written with
// exactly two decimals, so noise of a billionth of a cent never shows. A value that rounds to
// zero cents is "0,00", never "-0,00". Texts do not depend on the locale. A value that is not
// finite is kNoFigure.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// What a cell shows when its figure cannot be given.
inline constexpr std::string_view kNoFigure = "—";

// "152.250,66", "-1.234,50", "0,00".
std::string WriteAmount(double value);

// A signed difference: "+1.234,50", "-0,50", and "0,00" when it rounds to no cents. To make the
// shown difference that of the shown figures, pass the difference of the figures each rounded
// with Redondear(x, 2).
std::string WriteDifference(double value);

// A count of months as a plain whole number: "360".
std::string WriteMonths(int months);

// A percentage (3.555 for 3,555 %) with two decimals and " %": "3,56 %", "1.250,00 %".
std::string WritePercent(double percent);

} // namespace calc
