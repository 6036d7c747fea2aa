// libFuzzer target for the amount readers and writers: pasted text reaches them unfiltered.
//
// The input is read twice: as a text for the readers, and (its first 8 bytes) as a double for
// the writers and the rounding. Properties checked on every input:
//  - no crash, no undefined behaviour, no exception from the routines that promise none;
//  - ProvarLeerImporte and ValorImporte agree on every text ProvarLeerImporte can read;
//  - EscribirImporte then ProvarLeerImporte gives back x to 15 significant digits, for finite x
//    with 1e-9 <= |x| < 1e15 (the magnitudes amounts reach);
//  - EscribirCentims(x) == EscribirImporte(NormalizarImporte(x));
//  - Redondear and detail::RedondearPerText give the same double for 0..9 decimals;
//  - the writers' fast paths agree with their references: EscribirImporte with
//    detail::EscribirImportePerText and detail::EscribirImportePerPrecisio, EscribirCentims with
//    detail::EscribirCentimsPerText, NormalizarImporte with detail::NormalizarImportePerText.
#include "calc/amounts.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void falla(const char* propietat, const std::string& detall) {
    std::fprintf(stderr, "propietat violada: %s\n%s\n", propietat, detall.c_str());
    std::abort();
}

std::string mostra(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g (%a)", x, x);
    return buf;
}

// x rounded to 15 significant digits, as text: two doubles with the same text agree to 15 digits.
std::string quinzeDigits(double x) {
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    return std::string(buf, r.ptr);
}

bool mateixDouble(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

void provaText(std::string_view text) {
    for (unsigned char ch : text) {
        const int pos = calc::FiltrarTecla(ch);
        if (pos < 0 || pos > 13) falla("FiltrarTecla dins 0..13", std::to_string(ch));
    }

    const double valor = calc::ValorImporte(text);
    if (!std::isfinite(valor)) falla("ValorImporte finit", mostra(valor));
    const double inicial = calc::LlegirNombreInicial(text);
    if (!std::isfinite(inicial)) falla("LlegirNombreInicial finit", mostra(inicial));

    const std::optional<double> llegit = calc::ProvarLeerImporte(text);
    if (llegit) {
        if (!std::isfinite(*llegit)) falla("ProvarLeerImporte finit", mostra(*llegit));
        if (*llegit != valor)
            falla("ProvarLeerImporte == ValorImporte",
                  "text «" + std::string(text) + "»: " + mostra(*llegit) + " vs " + mostra(valor));
        // LeerImporte is the same reading and must not throw here.
        if (calc::LeerImporte(text) != *llegit) falla("LeerImporte == ProvarLeerImporte", std::string(text));
    } else {
        try {
            (void)calc::LeerImporte(text);
            falla("LeerImporte refuses what ProvarLeerImporte refuses", std::string(text));
        } catch (const calc::ImporteNoValido&) {
        }
    }
}

void provaNombre(double x, int decimals) {
    char buf[64];
    const std::string escrit = calc::EscribirImporte(x);
    const std::size_t n = calc::EscribirImporte(x, buf);
    if (n > 32 || std::string_view(buf, n) != escrit) falla("EscribirImporte into a buffer", escrit);
    const std::size_t np = calc::detail::EscribirImportePerPrecisio(x, buf);
    if (std::string_view(buf, np) != escrit)
        falla("EscribirImporte == EscribirImportePerPrecisio", mostra(x) + ": «" + escrit + "»");
    const std::size_t nt = calc::detail::EscribirImportePerText(x, buf);
    if (std::string_view(buf, nt) != escrit)
        falla("EscribirImporte == EscribirImportePerText", mostra(x) + ": «" + escrit + "»");

    const double ax = std::fabs(x);
    if (std::isfinite(x) && ax >= 1e-9 && ax < 1e15) {
        const std::optional<double> enrere = calc::ProvarLeerImporte(escrit);
        if (!enrere) falla("ProvarLeerImporte reads EscribirImporte", mostra(x) + " -> «" + escrit + "»");
        if (quinzeDigits(*enrere) != quinzeDigits(x))
            falla("round trip to 15 digits", mostra(x) + " -> «" + escrit + "» -> " + mostra(*enrere));
    }

    const double normal = calc::NormalizarImporte(x);
    const std::string centims = calc::EscribirCentims(x);
    if (centims != calc::EscribirImporte(normal))
        falla("EscribirCentims == EscribirImporte(NormalizarImporte)",
              mostra(x) + ": «" + centims + "» vs «" + calc::EscribirImporte(normal) + "»");
    const std::size_t nc = calc::EscribirCentims(x, buf);
    if (std::string_view(buf, nc) != centims) falla("EscribirCentims into a buffer", centims);
    const std::size_t nct = calc::detail::EscribirCentimsPerText(x, buf);
    if (std::string_view(buf, nct) != centims)
        falla("EscribirCentims == EscribirCentimsPerText", mostra(x) + ": «" + centims + "»");
    if (!mateixDouble(normal, calc::detail::NormalizarImportePerText(x)))
        falla("NormalizarImporte == NormalizarImportePerText", mostra(x));

    const double rapid = calc::Redondear(x, decimals);
    const double text = calc::detail::RedondearPerText(x, decimals);
    if (!mateixDouble(rapid, text))
        falla("Redondear == RedondearPerText", mostra(x) + " decimals " + std::to_string(decimals) + ": " +
                                                   mostra(rapid) + " vs " + mostra(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    provaText(text);

    // The same bytes as a double: 8 raw bytes when there are enough, else the text's own value.
    double x = 0;
    if (size >= 8)
        std::memcpy(&x, data, sizeof x);
    else
        x = calc::ValorImporte(text);
    const int decimals = size > 8 ? data[8] % 10 : 2;
    provaNombre(x, decimals);
    // Amounts usually are whole cents or halves of them: exercise those neighbourhoods too.
    if (std::isfinite(x) && std::fabs(x) < 1e13) {
        provaNombre(std::nearbyint(x * 100) / 100, decimals);
        provaNombre((std::nearbyint(x * 100) + 0.5) / 100, decimals);
        provaNombre(std::nextafter((std::nearbyint(x * 100) + 0.5) / 100, 0.0), decimals);
    }
    return 0;
}
