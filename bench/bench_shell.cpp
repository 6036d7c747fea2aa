// A keystroke in a Step 1 amount box through the whole cascade at model level. (The time from
// process start to the main menu shown is bench_startup's.)
#include "screens/step1.h"
#include "screens/step1_names.h"
#include "support/model_platform.h"

#include <benchmark/benchmark.h>

namespace {

// Every row of Step 1 filled, so that each column sum reads nine boxes.
void FillStep1(testsupport::ModelApp& m) {
    m.app.open(frmPaso1::kWindow);
    for (int row = 0; row < screens::FrmPaso1::kRows; ++row)
        for (int col = 0; col < screens::FrmPaso1::kColumns; ++col)
            m.type(frmPaso1::kWindow, screens::FrmPaso1::boxName(row, col), "1234,5");
}

// One key typed and one backspace into a box whose change recomputes. Interessos Actuals runs
// its column total, the row's quota and, through it, both quota totals; Cap. Inicial only its
// column total.
void KeystrokeStep1(benchmark::State& state, const char* name) {
    testsupport::ModelApp m;
    FillStep1(m);
    core::Field& box = m.f(frmPaso1::kWindow, name);
    for (auto _ : state) {
        box.type('7');
        box.type(8);
    }
    benchmark::DoNotOptimize(m.f(frmPaso1::kWindow, frmPaso1::Text46).text());
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK_CAPTURE(KeystrokeStep1, Interest, frmPaso1::Text11)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KeystrokeStep1, Initial, frmPaso1::Text2)->Unit(benchmark::kMicrosecond);

// A refused key: the filter and the beep only.
void KeystrokeRefused(benchmark::State& state) {
    testsupport::ModelApp m;
    FillStep1(m);
    core::Field& box = m.f(frmPaso1::kWindow, frmPaso1::Text2);
    for (auto _ : state)
        box.type('x');
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(KeystrokeRefused)->Unit(benchmark::kMicrosecond);

} // namespace
