// What a comparison of options costs to compute, before any window is involved:
//   NineCurrentLoans     the remaining payments of nine current loans of about 30 years each;
//   FiveCostSolves       the effective annual cost of five simulated loans of 32 767 terms;
//   ComparisonFigures    both, plus writing every figure as the comparison shows it;
//   SlowestCurrentLoan   the worst row there is: an instalment a cent above the interest, which
//                        runs all 32 767 months before it counts as never repaid.
#include "calc/figure_text.h"
#include "calc/loan.h"
#include "calc/total_cost.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct CurrentLoan {
    double rate;
    double capital;
    int terms;
};

// Nine rows of about 30 years: outstanding capital and instalment of a loan that has just begun.
constexpr CurrentLoan kCurrentLoans[] = {
    {4.5, 150000, 360}, {3.25, 90000, 360}, {5.1, 60000, 348}, {2.9, 200000, 372},  {6.75, 45000, 360},
    {3.8, 120000, 354}, {4.05, 80000, 366}, {7.2, 30000, 360}, {1.95, 250000, 360},
};

struct SimulatedLoan {
    double amount;
    double expenses;
    double rate;
};

constexpr int kLongestTerms = 32767;
constexpr SimulatedLoan kSimulatedLoans[] = {
    {153000, 3000, 4.5}, {155500, 5500, 3.75}, {30000, 900, 7.5}, {176000, 4000, 4.25}, {181000, 9000, 2.1},
};

struct Row {
    double rate;
    double instalment;
    double outstanding;
};

std::vector<Row> currentRows() {
    std::vector<Row> rows;
    for (const CurrentLoan& loan : kCurrentLoans)
        rows.push_back({loan.rate, calc::CuotaMensual(loan.capital, loan.rate, loan.terms).q, loan.capital});
    return rows;
}

std::vector<double> simulatedInstalments() {
    std::vector<double> instalments;
    for (const SimulatedLoan& loan : kSimulatedLoans)
        instalments.push_back(calc::CuotaMensual(loan.amount, loan.rate, kLongestTerms).q);
    return instalments;
}

void BM_NineCurrentLoans(benchmark::State& state) {
    const std::vector<Row> rows = currentRows();
    int months = 0;
    for (auto _ : state) {
        for (const Row& row : rows) {
            const auto payoff = calc::RemainingPayments(row.rate, row.instalment, row.outstanding);
            benchmark::DoNotOptimize(payoff);
            months += payoff ? payoff->months : 0;
        }
    }
    state.counters["months"] = double(months) / double(state.iterations());
}

void BM_FiveCostSolves(benchmark::State& state) {
    const std::vector<double> instalments = simulatedInstalments();
    for (auto _ : state) {
        for (std::size_t k = 0; k < instalments.size(); ++k) {
            const SimulatedLoan& loan = kSimulatedLoans[k];
            benchmark::DoNotOptimize(
                calc::EffectiveAnnualCost(loan.amount, loan.expenses, instalments[k], kLongestTerms));
        }
    }
}

void BM_ComparisonFigures(benchmark::State& state) {
    const std::vector<Row> rows = currentRows();
    const std::vector<double> instalments = simulatedInstalments();
    std::vector<std::string> cells;
    for (auto _ : state) {
        cells.clear();
        double total = 0;
        int months = 0;
        for (const Row& row : rows) {
            const auto payoff = calc::RemainingPayments(row.rate, row.instalment, row.outstanding);
            total += payoff ? payoff->total : 0;
            months = std::max(months, payoff ? payoff->months : 0);
        }
        cells.push_back(calc::WriteAmount(total));
        cells.push_back(calc::WriteMonths(months));
        for (std::size_t k = 0; k < instalments.size(); ++k) {
            const SimulatedLoan& loan = kSimulatedLoans[k];
            const double optionTotal = instalments[k] * kLongestTerms;
            cells.push_back(calc::WriteAmount(instalments[k]));
            cells.push_back(calc::WriteAmount(optionTotal));
            cells.push_back(calc::WriteDifference(optionTotal - total));
            cells.push_back(calc::WriteMonths(kLongestTerms));
            const auto cost =
                calc::EffectiveAnnualCost(loan.amount, loan.expenses, instalments[k], kLongestTerms);
            cells.push_back(cost ? calc::WritePercent(*cost * 100) : std::string(calc::kNoFigure));
        }
        benchmark::DoNotOptimize(cells.data());
    }
}

void BM_SlowestCurrentLoan(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::RemainingPayments(0.01, 8.01, 1000000));
}

BENCHMARK(BM_NineCurrentLoans)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiveCostSolves)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComparisonFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlowestCurrentLoan)->Unit(benchmark::kMicrosecond);

} // namespace
