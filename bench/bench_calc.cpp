// The schedule of a simulation panel: computing it, and writing every cell as a grid shows it.
//
// Cases (the argument): 0 and 1 are 150000 at 4,5 % over 360 and over 32762 terms (the longest
// schedule a grid holds); 2 and 3 are a large capital, 987654321098,76 at 4,5 %, whose figures
// carry 14 and 15 significant digits. For each case:
//   BM_Schedule              the schedule alone, into a reused calc::Schedule;
//   BM_ScheduleText          the schedule plus its 5 n cells as text: the term number as a
//                            whole number, the four amounts with writeCents;
//   BM_ScheduleTextAmounts   the same with EscribirImporte (every digit of the double);
//   BM_ToChars               the floor: the same 5 n doubles written with std::to_chars
//                            (general, 15 digits) and nothing else;
//   BM_Snprintf              the same with snprintf("%.15g"), for comparison.
// Every text goes into one reused buffer of fixed-size cells, as a compact grid store would.
#include "calc/amounts.h"
#include "calc/loan.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <vector>

namespace {

struct Case {
    double P;
    double r;
    int n;
};

constexpr Case kCases[] = {
    {150000, 4.5, 360},
    {150000, 4.5, 32762},
    {987654321098.76, 4.5, 360},
    {987654321098.76, 4.5, 32762},
};

constexpr std::size_t kCell = 32; // bytes per cell: 15 digits, sign, comma, exponent fit

// The texts of one grid: 5 cells a row, each a fixed slot and a length.
struct Grid {
    std::vector<char> text;
    std::vector<unsigned char> length;
    explicit Grid(int n)
        : text(std::size_t(n) * 5 * kCell)
        , length(std::size_t(n) * 5) {}
    char* cell(std::size_t k) { return text.data() + k * kCell; }
};

const Case& caseOf(const benchmark::State& state) {
    return kCases[state.range(0)];
}

void label(benchmark::State& state) {
    const Case& c = caseOf(state);
    char buf[64];
    std::snprintf(buf, sizeof buf, "P=%.2f n=%d", c.P, c.n);
    state.SetLabel(buf);
    state.SetItemsProcessed(state.iterations() * c.n * 5);
}

void BM_Schedule(benchmark::State& state) {
    const Case& c = caseOf(state);
    const calc::Instalment instalment = calc::CuotaMensual(c.P, c.r, c.n);
    calc::Schedule schedule;
    for (auto _ : state) {
        calc::CuadroAmortizacion(c.P, instalment.i, instalment.q, c.n, schedule);
        benchmark::DoNotOptimize(schedule.rows.data());
        benchmark::ClobberMemory();
    }
    label(state);
}

template <std::size_t (*writeAmount)(double, char*)> void scheduleAndText(benchmark::State& state) {
    const Case& c = caseOf(state);
    const calc::Instalment instalment = calc::CuotaMensual(c.P, c.r, c.n);
    calc::Schedule schedule;
    Grid g(c.n);
    for (auto _ : state) {
        calc::CuadroAmortizacion(c.P, instalment.i, instalment.q, c.n, schedule);
        std::size_t k = 0;
        for (int t = 1; t <= c.n; ++t) {
            const calc::ScheduleRow& f = schedule.rows[std::size_t(t) - 1];
            char* p = g.cell(k);
            g.length[k++] = static_cast<unsigned char>(std::to_chars(p, p + kCell, t).ptr - p);
            for (double v : {f.instalment, f.repaid, f.interest, f.outstanding}) {
                g.length[k] = static_cast<unsigned char>(writeAmount(v, g.cell(k)));
                ++k;
            }
        }
        benchmark::DoNotOptimize(g.text.data());
        benchmark::DoNotOptimize(g.length.data());
        benchmark::ClobberMemory();
    }
    label(state);
}

std::size_t writeCentsDigits(double v, char* p) {
    return calc::writeCents(v, p);
}
std::size_t writeAmountDigits(double v, char* p) {
    return calc::EscribirImporte(v, p);
}

void BM_ScheduleText(benchmark::State& state) {
    scheduleAndText<writeCentsDigits>(state);
}
void BM_ScheduleTextAmounts(benchmark::State& state) {
    scheduleAndText<writeAmountDigits>(state);
}

// The 5 n doubles of the schedule, term numbers included, computed once outside the timing.
std::vector<double> values(const Case& c) {
    const calc::Instalment instalment = calc::CuotaMensual(c.P, c.r, c.n);
    const calc::Schedule schedule = calc::CuadroAmortizacion(c.P, instalment.i, instalment.q, c.n);
    std::vector<double> v;
    v.reserve(std::size_t(c.n) * 5);
    for (int t = 1; t <= c.n; ++t) {
        const calc::ScheduleRow& f = schedule.rows[std::size_t(t) - 1];
        v.insert(v.end(), {double(t), f.instalment, f.repaid, f.interest, f.outstanding});
    }
    return v;
}

void BM_ToChars(benchmark::State& state) {
    const Case& c = caseOf(state);
    const std::vector<double> v = values(c);
    Grid g(c.n);
    for (auto _ : state) {
        for (std::size_t k = 0; k < v.size(); ++k) {
            char* p = g.cell(k);
            g.length[k] = static_cast<unsigned char>(
                std::to_chars(p, p + kCell, v[k], std::chars_format::general, 15).ptr - p);
        }
        benchmark::DoNotOptimize(g.text.data());
        benchmark::DoNotOptimize(g.length.data());
        benchmark::ClobberMemory();
    }
    label(state);
}

void BM_Snprintf(benchmark::State& state) {
    const Case& c = caseOf(state);
    const std::vector<double> v = values(c);
    Grid g(c.n);
    for (auto _ : state) {
        for (std::size_t k = 0; k < v.size(); ++k)
            g.length[k] = static_cast<unsigned char>(std::snprintf(g.cell(k), kCell, "%.15g", v[k]));
        benchmark::DoNotOptimize(g.text.data());
        benchmark::DoNotOptimize(g.length.data());
        benchmark::ClobberMemory();
    }
    label(state);
}

void cases(benchmark::internal::Benchmark* b) {
    for (int k = 0; k < int(std::size(kCases)); ++k)
        b->Arg(k);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Schedule)->Apply(cases);
BENCHMARK(BM_ScheduleText)->Apply(cases);
BENCHMARK(BM_ScheduleTextAmounts)->Apply(cases);
BENCHMARK(BM_ToChars)->Apply(cases);
BENCHMARK(BM_Snprintf)->Apply(cases);

} // namespace
