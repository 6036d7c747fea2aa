// The calculate button of a simulation panel at model level: checks, instalment, schedule and
// the whole grid written as text, against the floor of writing 5·n doubles with std::to_chars;
// the comparison and the rate stress figures refreshed over a household of nine current loans
// and five panels at 32 767 terms; the savings window's plan for an extra euro a month over the
// nine loans, and a repayment on a 32 767-term panel.
#include "screens/simulations.h"
#include "support/model_platform.h"

#include <benchmark/benchmark.h>

#include "screens/comparison.h"
#include "screens/comparison_names.h"
#include "screens/savings_model.h"
#include "screens/step1.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step5_names.h"
#include "screens/stress_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

void CalcularCuota(benchmark::State& state) {
    testsupport::ModelApp m;
    m.app.open(frmPaso2::kWindow);
    m.write(frmPaso2::kWindow, frmPaso2::txtImp, "150000");
    m.write(frmPaso2::kWindow, frmPaso2::txtPlazos, std::to_string(state.range(0)));
    m.write(frmPaso2::kWindow, frmPaso2::txtInt, "4,5");
    core::Button& calculate = m.w(frmPaso2::kWindow).button(frmPaso2::Image9);
    for (auto _ : state) {
        m.app.userClicks(calculate);
        benchmark::DoNotOptimize(m.w(frmPaso2::kWindow).grid(frmPaso2::Grid1).rows());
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

// Nine current loans of about 30 years and the five panels calculated at 32 767 terms.
void fillHousehold(testsupport::ModelApp& m) {
    using screens::FrmPaso1;
    for (int row = 0; row < FrmPaso1::kRows; ++row) {
        const double rate = 2.5 + 0.5 * row, outstanding = 20000.0 + 15000.0 * row;
        const double i = rate / 1200;
        const double instalment = std::ceil(outstanding * i / (1 - std::pow(1 + i, -360)) * 100) / 100;
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", instalment);
        std::string q = text;
        q.replace(q.find('.'), 1, ",");
        m.write(frmPaso1::kWindow, FrmPaso1::boxName(row, FrmPaso1::Rate),
                std::to_string(int(rate * 10) / 10) + "," + std::to_string(int(rate * 10) % 10));
        m.write(frmPaso1::kWindow, FrmPaso1::boxName(row, FrmPaso1::Instalment), q);
        m.write(frmPaso1::kWindow, FrmPaso1::boxName(row, FrmPaso1::Outstanding),
                std::to_string(int(outstanding)));
    }
    for (const screens::Simulation& p : screens::kSimulations) {
        m.app.open(p.window);
        m.write(p.window, p.controls.additional, "5000");
        m.write(p.window, p.controls.terms, "32767");
        m.write(p.window, p.controls.interest, "3");
        m.app.userClicks(m.w(p.window).button(p.controls.calculate));
    }
    m.write(frmPaso5::kWindow, frmPaso5::txtIngMensu, "3000");
}

// The comparison refreshed as at its activation: each current loan run month by month.
void RefreshComparison(benchmark::State& state) {
    testsupport::ModelApp m;
    fillHousehold(m);
    auto& comparison = m.app.window<screens::FrmComparativa>(frmComparativa::kWindow);
    comparison.refresh();
    if (comparison.shown().options[1].months != 32767 || !comparison.shown().options[0].months ||
        *comparison.shown().options[0].months < 300)
        state.SkipWithError("the household is not the one described");
    for (auto _ : state) {
        comparison.refresh();
        benchmark::DoNotOptimize(comparison.grid(frmComparativa::GridComparativa).rows());
    }
}
BENCHMARK(RefreshComparison)->Unit(benchmark::kMicrosecond);

// The stress figures refreshed: every current loan variable, so each is run month by month again
// under each rise; the panels revised after their fixed year.
void RefreshStressModel(benchmark::State& state) {
    testsupport::ModelApp m;
    fillHousehold(m);
    screens::StressChoices choices = screens::defaultStressChoices();
    choices.variable.fill(true);
    const screens::StressTable first = screens::stressOptions(m.app, choices);
    for (const screens::StressedOption& o : first.options)
        if (!o.total[3]) state.SkipWithError("the household is not the one described");
    for (auto _ : state)
        benchmark::DoNotOptimize(screens::stressOptions(m.app, choices));
}
BENCHMARK(RefreshStressModel)->Unit(benchmark::kMicrosecond);

// The longest plan: an extra 1 € a month over nine loans of about 30 years, without extra and in
// both orders, with every loan's balances for the chart.
void SavingsPlan(benchmark::State& state) {
    testsupport::ModelApp m;
    fillHousehold(m);
    const screens::HouseholdPlan first = screens::householdPlan(m.app, 1);
    if (first.loans.size() != 9 || !first.plans[1].months || *first.plans[1].months < 300)
        state.SkipWithError("the household is not the one described");
    state.counters["months"] = double(first.plans[1].months.value_or(0));
    state.counters["monthsWithout"] = double(first.plans[0].months.value_or(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(screens::householdPlan(m.app, 1));
}
BENCHMARK(SavingsPlan)->Unit(benchmark::kMicrosecond);

// One repayment on the renewal panel of 32 767 terms before its first payment: its schedule
// summed, a new one of 32 767 rows for the lower instalment and the walk for the shorter term.
void SavingsRepayment(benchmark::State& state) {
    testsupport::ModelApp m;
    fillHousehold(m);
    const std::vector<screens::SavingsLoan> loans = screens::savingsLoans(m.app);
    const auto renewal =
        std::find_if(loans.begin(), loans.end(), [](const screens::SavingsLoan& l) { return l.option == 1; });
    if (renewal == loans.end() || renewal->months != 32767) {
        state.SkipWithError("the household is not the one described");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(screens::repaymentFigures(m.app, *renewal, 0, 10000, 0.25));
}
BENCHMARK(SavingsRepayment)->Unit(benchmark::kMicrosecond);

} // namespace
