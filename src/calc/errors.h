// The standard error message and the errors that computing routines report through it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

// Project name shown as the source of the program's own errors.
inline constexpr std::string_view kErrorSource = "Rendalix";
inline constexpr std::string_view kAppTitle = "QUOTAMIRA";
inline constexpr std::string_view kErrorTitle = "Error";

// An error with a number and a Catalan description, caught by the error trap of a routine.
class AppError : public std::runtime_error {
public:
    AppError(int number, std::string description, std::string source = std::string(kErrorSource));
    int number() const { return m_number; }
    const std::string& source() const { return m_source; }

private:
    int m_number;
    std::string m_source;
};

// Error numbers used by the program (the classic numbering of the runtime the screens follow).
namespace errnum {
inline constexpr int kInvalidCall = 5;     // unexpected failure: a call the program did not foresee
inline constexpr int kOverflow = 6;        // overflow
inline constexpr int kOutOfMemory = 7;     // not enough memory
inline constexpr int kDivisionByZero = 11; // division by zero
inline constexpr int kTypeMismatch = 13;   // text that is not a number
inline constexpr int kInvalidRow = 30009;  // grid row out of range
inline constexpr int kFileError = 75;      // file or folder error
inline constexpr int kNoObject = 91;       // no object (silent in reports)
inline constexpr int kNoApplication = 429; // no application to hand the workbook to
} // namespace errnum

// What the standard error message says about a failure.
struct Failure {
    int number;
    std::string source;
    std::string description;
};

// The exception in flight, described for the standard error message; call it only inside a
// catch block. The one mapping from failures to messages: the error trap and the report frame
// both use it. In debug builds a programming error (std::logic_error, such as a missing control)
// is thrown on instead, so that the test that met it stops rather than seeing a message box.
Failure describeCurrentException();

// "Error # " + number (leading blank when not negative) + " se generó por " + source + CR + text.
std::string standardErrorMessage(int number, std::string_view source, std::string_view description);

} // namespace calc
