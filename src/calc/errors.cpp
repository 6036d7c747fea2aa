/*
 * Turns the exception in flight into a Failure of number, source and text, and builds the standard
 * message shown for one.
 */
#include "errors.h"

#include "amounts.h"
#include "translate.h"

#include <new>

namespace calc {

AppError::AppError(int number, std::string description, std::string source)
    : std::runtime_error(std::move(description))
    , m_number(number)
    , m_source(std::move(source)) {}

Failure describeCurrentException() {
    const std::string source(kErrorSource);
    try {
        // Must run inside a catch handler: a bare throw with no exception in flight calls
        // std::terminate.
        throw;
    } catch (const AppError& e) {
        return {e.number(), e.source(), e.what()};
    } catch (const InvalidAmount& e) {
        return {errnum::kTypeMismatch, source, e.what()};
    } catch (const std::bad_alloc&) {
        return {errnum::kOutOfMemory, source,
                translate("Quotamira", "No hi ha prou memòria per acabar l'operació.")};
#ifndef NDEBUG
    } catch (const std::logic_error&) {
        // Debug builds let logic errors escape instead of reporting them as an unexpected error.
        throw;
#endif
    } catch (...) {
        return {errnum::kInvalidCall, source, translate("Quotamira", "S'ha produït un error inesperat.")};
    }
}

std::string standardErrorMessage(int number, std::string_view source, std::string_view description) {
    // A number not below 0 is written with a blank before it, where a minus sign would be.
    const std::string shownNumber = (number >= 0 ? " " : "") + std::to_string(number);
    std::string t =
        withArguments(translate("Quotamira", "Error # %1 se generó por %2"), {shownNumber, source});
    // A carriage return separates the heading from the description.
    t += '\r';
    t += description;
    return t;
}

} // namespace calc
