// The standard error message and the errors that computing routines report through it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

// Project name shown as the source of the program's own errors.
inline constexpr std::string_view kOrigenErrors = "Rendalix";
inline constexpr std::string_view kTitolAplicacio = "QUOTAMIRA";
inline constexpr std::string_view kTitolError = "Error";

// An error with a number and a Catalan description, caught by the error trap of a routine.
class ErrorAplicacio : public std::runtime_error {
public:
    ErrorAplicacio(int numero, std::string descripcio, std::string origen = std::string(kOrigenErrors));
    int numero() const { return m_numero; }
    const std::string& origen() const { return m_origen; }

private:
    int m_numero;
    std::string m_origen;
};

// Error numbers used by the program (the classic numbering of the runtime the screens follow).
namespace errnum {
inline constexpr int kDesbordament = 6;       // overflow
inline constexpr int kDivisioPerZero = 11;    // division by zero
inline constexpr int kTipusNoCoincident = 13; // text that is not a number
inline constexpr int kFilaNoValida = 30009;   // grid row out of range
inline constexpr int kFitxer = 75;            // file or folder error
inline constexpr int kObjecte = 91;           // no object (silent in reports)
inline constexpr int kSenseAplicacio = 429;   // no application to hand the workbook to
} // namespace errnum

// "Error # " + number (leading blank when not negative) + " se generó por " + source + CR + text.
std::string MissatgeErrorEstandard(int numero, std::string_view origen, std::string_view descripcio);

} // namespace calc
