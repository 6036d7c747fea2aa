#include "errors.h"

namespace calc {

AppError::AppError(int number, std::string description, std::string source)
    : std::runtime_error(std::move(description))
    , m_number(number)
    , m_source(std::move(source)) {}

std::string standardErrorMessage(int number, std::string_view source, std::string_view description) {
    std::string t = "Error # ";
    if (number >= 0) t += ' ';
    t += std::to_string(number);
    t += " se generó por ";
    t += source;
    t += '\r';
    t += description;
    return t;
}

} // namespace calc
