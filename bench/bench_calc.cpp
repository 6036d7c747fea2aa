// The schedule of a simulation panel: computing it, and writing every cell as a grid shows it.
//
// Cases (the argument): 0 and 1 are 150000 at 4,5 % over 360 and over 32762 terms (the longest
// schedule a grid holds); 2 and 3 are a large capital, 987654321098,76 at 4,5 %, whose figures
// carry 14 and 15 significant digits. For each case:
//   Quadre               the schedule alone, into a reused Quadre;
//   QuadreText           the schedule plus its 5 n cells as text: the term number as a whole
//                        number, the four amounts with EscribirCentims;
//   QuadreTextImporte    the same with EscribirImporte (every digit of the double);
//   ToChars              the floor: the same 5 n doubles written with std::to_chars
//                        (general, 15 digits) and nothing else;
//   Snprintf             the same with snprintf("%.15g"), for comparison.
// Every text goes into one reused buffer of fixed-size cells, as a compact grid store would.
#include "calc/amounts.h"
#include "calc/loan.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <vector>

namespace {

struct Cas {
    double P;
    double r;
    int n;
};

constexpr Cas kCasos[] = {
    {150000, 4.5, 360},
    {150000, 4.5, 32762},
    {987654321098.76, 4.5, 360},
    {987654321098.76, 4.5, 32762},
};

constexpr std::size_t kCella = 32; // bytes per cell: 15 digits, sign, comma, exponent fit

// The texts of one grid: 5 cells a row, each a fixed slot and a length.
struct Graella {
    std::vector<char> text;
    std::vector<unsigned char> llargada;
    explicit Graella(int n)
        : text(std::size_t(n) * 5 * kCella)
        , llargada(std::size_t(n) * 5) {}
    char* cella(std::size_t k) { return text.data() + k * kCella; }
};

const Cas& casDe(const benchmark::State& state) {
    return kCasos[state.range(0)];
}

void etiqueta(benchmark::State& state) {
    const Cas& c = casDe(state);
    char buf[64];
    std::snprintf(buf, sizeof buf, "P=%.2f n=%d", c.P, c.n);
    state.SetLabel(buf);
    state.SetItemsProcessed(state.iterations() * c.n * 5);
}

void BM_Quadre(benchmark::State& state) {
    const Cas& c = casDe(state);
    const calc::Cuota cuota = calc::CuotaMensual(c.P, c.r, c.n);
    calc::Quadre quadre;
    for (auto _ : state) {
        calc::CuadroAmortizacion(c.P, cuota.i, cuota.q, c.n, quadre);
        benchmark::DoNotOptimize(quadre.files.data());
        benchmark::ClobberMemory();
    }
    etiqueta(state);
}

template <std::size_t (*Escriure)(double, char*)> void quadreIText(benchmark::State& state) {
    const Cas& c = casDe(state);
    const calc::Cuota cuota = calc::CuotaMensual(c.P, c.r, c.n);
    calc::Quadre quadre;
    Graella g(c.n);
    for (auto _ : state) {
        calc::CuadroAmortizacion(c.P, cuota.i, cuota.q, c.n, quadre);
        std::size_t k = 0;
        for (int t = 1; t <= c.n; ++t) {
            const calc::FilaQuadre& f = quadre.files[std::size_t(t) - 1];
            char* p = g.cella(k);
            g.llargada[k++] = static_cast<unsigned char>(std::to_chars(p, p + kCella, t).ptr - p);
            for (double v : {f.quota, f.amortitzat, f.interessos, f.pendent}) {
                g.llargada[k] = static_cast<unsigned char>(Escriure(v, g.cella(k)));
                ++k;
            }
        }
        benchmark::DoNotOptimize(g.text.data());
        benchmark::DoNotOptimize(g.llargada.data());
        benchmark::ClobberMemory();
    }
    etiqueta(state);
}

std::size_t escriureCentims(double v, char* p) {
    return calc::EscribirCentims(v, p);
}
std::size_t escriureImporte(double v, char* p) {
    return calc::EscribirImporte(v, p);
}

void BM_QuadreText(benchmark::State& state) {
    quadreIText<escriureCentims>(state);
}
void BM_QuadreTextImporte(benchmark::State& state) {
    quadreIText<escriureImporte>(state);
}

// The 5 n doubles of the schedule, term numbers included, computed once outside the timing.
std::vector<double> valors(const Cas& c) {
    const calc::Cuota cuota = calc::CuotaMensual(c.P, c.r, c.n);
    const calc::Quadre quadre = calc::CuadroAmortizacion(c.P, cuota.i, cuota.q, c.n);
    std::vector<double> v;
    v.reserve(std::size_t(c.n) * 5);
    for (int t = 1; t <= c.n; ++t) {
        const calc::FilaQuadre& f = quadre.files[std::size_t(t) - 1];
        v.insert(v.end(), {double(t), f.quota, f.amortitzat, f.interessos, f.pendent});
    }
    return v;
}

void BM_ToChars(benchmark::State& state) {
    const Cas& c = casDe(state);
    const std::vector<double> v = valors(c);
    Graella g(c.n);
    for (auto _ : state) {
        for (std::size_t k = 0; k < v.size(); ++k) {
            char* p = g.cella(k);
            g.llargada[k] = static_cast<unsigned char>(
                std::to_chars(p, p + kCella, v[k], std::chars_format::general, 15).ptr - p);
        }
        benchmark::DoNotOptimize(g.text.data());
        benchmark::DoNotOptimize(g.llargada.data());
        benchmark::ClobberMemory();
    }
    etiqueta(state);
}

void BM_Snprintf(benchmark::State& state) {
    const Cas& c = casDe(state);
    const std::vector<double> v = valors(c);
    Graella g(c.n);
    for (auto _ : state) {
        for (std::size_t k = 0; k < v.size(); ++k)
            g.llargada[k] = static_cast<unsigned char>(std::snprintf(g.cella(k), kCella, "%.15g", v[k]));
        benchmark::DoNotOptimize(g.text.data());
        benchmark::DoNotOptimize(g.llargada.data());
        benchmark::ClobberMemory();
    }
    etiqueta(state);
}

void casos(benchmark::internal::Benchmark* b) {
    for (int k = 0; k < int(std::size(kCasos)); ++k)
        b->Arg(k);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Quadre)->Apply(casos);
BENCHMARK(BM_QuadreText)->Apply(casos);
BENCHMARK(BM_QuadreTextImporte)->Apply(casos);
BENCHMARK(BM_ToChars)->Apply(casos);
BENCHMARK(BM_Snprintf)->Apply(casos);

} // namespace
