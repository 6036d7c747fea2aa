// Amount text: how the screens read the text of their boxes as numbers and write numbers back.
//
// Every figure lives in a box as text ("1.234,56": comma decimals, optional full-stop thousands).
// Two readings exist: ValorImporte (forgiving, reads the leading number of any text, used by the
// change guards) and LeerImporte (strict, used for every sum and calculation). Unreadable text never
// throws across the user interface: tryLeerImporte says "not a number" with an empty optional.
// Kept names: FiltrarTecla, ValorImporte, LeerImporte, EscribirImporte, NormalizarImporte,
// Redondear. Everything else is ours, in English.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

// Raised by LeerImporte for text the locale reading cannot take ("," or "1,2,3" or letters).
class InvalidAmount : public std::runtime_error {
public:
    explicit InvalidAmount(std::string_view text);
};

// Position (1..13) of a typed character in the key set "0123456789," + BS + CR, or 0 when refused.
std::int16_t FiltrarTecla(int code);

// Reading independent of regional settings: commas become decimal points, full stops vanish,
// then the leading number of the text is read (blanks skipped, optional exponent). Never fails:
// text without a leading number, or a number beyond the double range, reads 0.
double ValorImporte(std::string_view text);

// The leading-number reading alone, on the unchanged text (a comma stops it: "12,5" reads 12).
// Used for the terms and rate checks and for the number of rows a workbook copies.
double readLeadingNumber(std::string_view text);
// The same, with `overflowed` set when the leading number is too large for a double (it reads 0).
double readLeadingNumber(std::string_view text, bool& overflowed);

// The locale reading used for arithmetic. Empty text is 0. Accepts an optional minus sign,
// integer digits (full stops only between groups of three), an optional comma and decimals,
// surrounding blanks. Anything else, or a value beyond the double range, is not a number.
std::optional<double> tryLeerImporte(std::string_view text);
double LeerImporte(std::string_view text); // throws InvalidAmount

// Writes a double with up to 15 significant digits, comma decimals, no trailing zeros,
// no thousands separators; negative zero is "0". Fixed notation for magnitudes from 1e-10
// up to below 1e15; beyond that an exponent form ("1E+15") that amounts never reach.
std::string EscribirImporte(double value);
// Same as EscribirImporte into a caller's buffer (at least 32 chars); returns the length.
std::size_t EscribirImporte(double value, char* buffer);

// A sum brought to two decimals: the value as written with 15 significant digits, rounded
// half away from zero at the cent. Exactly 0 stays 0.
double NormalizarImporte(double value);

// A figure for the screen, rounded to the cent first so that no representation noise shows.
// Equal to EscribirImporte(NormalizarImporte(value)), written in one pass.
std::string writeCents(double value);
std::size_t writeCents(double value, char* buffer);

// Rounding to 0..9 decimals with the exact-half correction. Outside 0..9 is a programming
// error: asserted in debug builds, 0 in release builds.
double Redondear(double value, int decimals);

// n for the schedule: the locale reading rounded to a whole number, halves to the even neighbour.
double roundHalfEven(double value);

namespace detail {
// Redondear with the exact half always decided on the written text (no shortcut); for tests.
double roundViaText(double value, int decimals);
// The writers without their fast paths, for differential tests. The three tiers, from the
// cheapest: whole-number arithmetic for 0.01 <= |x| < 1e15 away from a rounding half; the
// shortest round-trip text (...PerText); a correctly rounded 15-digit conversion (...PerPrecisio).
std::size_t writeAmountViaPrecision(double value, char* buffer);
std::size_t writeAmountViaText(double value, char* buffer);
std::size_t writeCentsViaText(double value, char* buffer);
double normalizeAmountViaText(double value);
} // namespace detail

} // namespace calc
