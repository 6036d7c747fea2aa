// The calculate button of a simulation panel at model level: checks, instalment, schedule and
// the whole grid written as text, against the floor of writing 5·n doubles with std::to_chars.
#include "support/model_platform.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <vector>

namespace {

void CalcularCuota(benchmark::State& state) {
    testsupport::ModelApp m;
    m.app.open("frmPaso2");
    m.write("frmPaso2", "txtImp", "150000");
    m.write("frmPaso2", "txtPlazos", std::to_string(state.range(0)));
    m.write("frmPaso2", "txtInt", "4,5");
    core::Button& calculate = m.w("frmPaso2").button("Image9");
    for (auto _ : state) {
        m.app.userClicks(calculate);
        benchmark::DoNotOptimize(m.w("frmPaso2").grid("Grid1").rows());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CalcularCuota)->Arg(360)->Arg(32762)->Unit(benchmark::kMicrosecond);

void FloorToChars(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<double> values(std::size_t(n) * 5);
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = 150000.0 / double(k + 3) + 0.37;
    char buf[64];
    for (auto _ : state) {
        std::size_t total = 0;
        for (double v : values) {
            auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
            total += std::size_t(r.ptr - buf);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(FloorToChars)->Arg(360)->Arg(32762)->Unit(benchmark::kMicrosecond);

} // namespace
