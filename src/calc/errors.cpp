#include "errors.h"

namespace calc {

ErrorAplicacio::ErrorAplicacio(int numero, std::string descripcio, std::string origen)
    : std::runtime_error(std::move(descripcio))
    , m_numero(numero)
    , m_origen(std::move(origen)) {}

std::string MissatgeErrorEstandard(int numero, std::string_view origen, std::string_view descripcio) {
    std::string t = "Error # ";
    if (numero >= 0) t += ' ';
    t += std::to_string(numero);
    t += " se generó por ";
    t += origen;
    t += '\r';
    t += descripcio;
    return t;
}

} // namespace calc
