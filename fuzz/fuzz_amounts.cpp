// libFuzzer target for the amount readers and writers: pasted text reaches them unfiltered.
//
// The input is read twice: as a text for the readers, and (its first 8 bytes) as a double for
// the writers and the rounding. Properties checked on every input:
//  - no crash, no undefined behaviour, no exception from the routines that promise none;
//  - tryLeerImporte and ValorImporte agree on every text tryLeerImporte can read;
//  - EscribirImporte then tryLeerImporte gives back x to 15 significant digits, for finite x
//    with 1e-9 <= |x| < 1e15 (the magnitudes amounts reach);
//  - writeCents(x) == EscribirImporte(NormalizarImporte(x));
//  - Redondear and detail::roundViaText give the same double for 0..9 decimals;
//  - the writers' fast paths agree with their references: EscribirImporte with
//    detail::writeAmountViaText and detail::writeAmountViaPrecision, writeCents with
//    detail::writeCentsViaText, NormalizarImporte with detail::normalizeAmountViaText.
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

[[noreturn]] void fail(const char* property, const std::string& detail) {
    std::fprintf(stderr, "propietat violada: %s\n%s\n", property, detail.c_str());
    std::abort();
}

std::string sample(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g (%a)", x, x);
    return buf;
}

// x rounded to 15 significant digits, as text: two doubles with the same text agree to 15 digits.
std::string fifteenDigits(double x) {
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    return std::string(buf, r.ptr);
}

bool sameDouble(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

void textProbe(std::string_view text) {
    for (char c : text) {
        const auto ch = static_cast<unsigned char>(c);
        const int pos = calc::FiltrarTecla(ch);
        if (pos < 0 || pos > 13) fail("FiltrarTecla within 0..13", std::to_string(ch));
    }

    const double value = calc::ValorImporte(text);
    if (!std::isfinite(value)) fail("ValorImporte is finite", sample(value));
    const double initial = calc::readLeadingNumber(text);
    if (!std::isfinite(initial)) fail("readLeadingNumber is finite", sample(initial));

    const std::optional<double> read = calc::tryLeerImporte(text);
    if (read) {
        if (!std::isfinite(*read)) fail("tryLeerImporte is finite", sample(*read));
        if (*read != value)
            fail("tryLeerImporte == ValorImporte",
                 "text «" + std::string(text) + "»: " + sample(*read) + " vs " + sample(value));
        // LeerImporte is the same reading and must not throw here.
        if (calc::LeerImporte(text) != *read) fail("LeerImporte == tryLeerImporte", std::string(text));
    } else {
        try {
            (void)calc::LeerImporte(text);
            fail("LeerImporte refuses what tryLeerImporte refuses", std::string(text));
        } catch (const calc::InvalidAmount&) {
        }
    }
}

void numberProbe(double x, int decimals) {
    char buf[64];
    const std::string written = calc::EscribirImporte(x);
    const std::size_t n = calc::EscribirImporte(x, buf);
    if (n > 32 || std::string_view(buf, n) != written) fail("EscribirImporte into a buffer", written);
    const std::size_t np = calc::detail::writeAmountViaPrecision(x, buf);
    if (std::string_view(buf, np) != written)
        fail("EscribirImporte == detail::writeAmountViaPrecision", sample(x) + ": «" + written + "»");
    const std::size_t nt = calc::detail::writeAmountViaText(x, buf);
    if (std::string_view(buf, nt) != written)
        fail("EscribirImporte == detail::writeAmountViaText", sample(x) + ": «" + written + "»");

    const double ax = std::fabs(x);
    if (std::isfinite(x) && ax >= 1e-9 && ax < 1e15) {
        const std::optional<double> back = calc::tryLeerImporte(written);
        if (!back) fail("tryLeerImporte reads EscribirImporte", sample(x) + " -> «" + written + "»");
        if (fifteenDigits(*back) != fifteenDigits(x))
            fail("round trip to 15 digits", sample(x) + " -> «" + written + "» -> " + sample(*back));
    }

    const double normal = calc::NormalizarImporte(x);
    const std::string toCents = calc::writeCents(x);
    if (toCents != calc::EscribirImporte(normal))
        fail("writeCents == EscribirImporte(NormalizarImporte)",
             sample(x) + ": «" + toCents + "» vs «" + calc::EscribirImporte(normal) + "»");
    const std::size_t nc = calc::writeCents(x, buf);
    if (std::string_view(buf, nc) != toCents) fail("writeCents into a buffer", toCents);
    const std::size_t nct = calc::detail::writeCentsViaText(x, buf);
    if (std::string_view(buf, nct) != toCents)
        fail("writeCents == detail::writeCentsViaText", sample(x) + ": «" + toCents + "»");
    if (!sameDouble(normal, calc::detail::normalizeAmountViaText(x)))
        fail("NormalizarImporte == detail::normalizeAmountViaText", sample(x));

    const double fast = calc::Redondear(x, decimals);
    const double text = calc::detail::roundViaText(x, decimals);
    if (!sameDouble(fast, text))
        fail("Redondear == detail::roundViaText", sample(x) + " decimals " + std::to_string(decimals) + ": " +
                                                      sample(fast) + " vs " + sample(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    textProbe(text);

    // The same bytes as a double: 8 raw bytes when there are enough, else the text's own value.
    double x = 0;
    if (size >= 8)
        std::memcpy(&x, data, sizeof x);
    else
        x = calc::ValorImporte(text);
    const int decimals = size > 8 ? data[8] % 10 : 2;
    numberProbe(x, decimals);
    // Amounts usually are whole cents or halves of them: exercise those neighbourhoods too.
    if (std::isfinite(x) && std::fabs(x) < 1e13) {
        numberProbe(std::nearbyint(x * 100) / 100, decimals);
        numberProbe((std::nearbyint(x * 100) + 0.5) / 100, decimals);
        numberProbe(std::nextafter((std::nearbyint(x * 100) + 0.5) / 100, 0.0), decimals);
    }
    return 0;
}
