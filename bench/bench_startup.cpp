// Start-up against a bare Qt 6 program: the whole process to the main menu shown, offscreen, the
// splash drawn and then skipped by a key, both as the program alone (menu_window.cpp, what main()
// does) and through the scenario runner (which also loads Qt Test and reads a script), beside a
// program that only shows one window and quits, and beside Qt alone showing the same two windows
// without the program (two_windows.cpp: the part of the start-up that is Qt's showing of texts
// and buttons); their repetitions interleaved at random so all see the same machine. Time is
// wall-clock per process, and its processor time (user + system) beside it, which a busy machine
// disturbs less; memory is the process's peak resident set (wait4's ru_maxrss). After the Google
// Benchmark table, the medians of each and their ratios to the bare window are printed.
//     quotamira_bench_startup
#include "scenario_process.h"
#include "screens/menu_names.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace {

using bench::ProcessRun;

// Every run's figures by benchmark name, for the medians printed at the end.
std::map<std::string, std::vector<ProcessRun>>& samples() {
    static std::map<std::string, std::vector<ProcessRun>> all;
    return all;
}

void MeasureProcess(benchmark::State& state, const std::string& name, const std::vector<std::string>& args) {
    double peak = 0, cpu = 0;
    for (auto _ : state) {
        const ProcessRun run = bench::RunProcess(args);
        if (!run.ok) {
            state.SkipWithError("the program failed or did not start");
            return;
        }
        state.SetIterationTime(run.wallMs / 1000.0);
        peak = std::max(peak, run.peakMiB);
        cpu += run.cpuMs;
        samples()[name].push_back(run);
    }
    state.counters["peak_MiB"] = peak;
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

std::filesystem::path menuScenario() {
    static const std::filesystem::path file = [] {
        const auto f = bench::ScenarioPath("startup");
        std::ofstream(f) << "expect " << Form2::kWindow << " state = shown\n";
        return f;
    }();
    return file;
}

void BareQtWindow(benchmark::State& state) {
    MeasureProcess(state, "bare Qt window", {QUOTAMIRA_BARE_WINDOW_EXE});
}

void QtTwoWindows(benchmark::State& state) {
    MeasureProcess(state, "Qt alone, same windows", {QUOTAMIRA_TWO_WINDOWS_EXE});
}

void StartupToMainMenu(benchmark::State& state) {
    MeasureProcess(state, "Quotamira main menu", {QUOTAMIRA_MENU_WINDOW_EXE});
}

void RunnerToMainMenu(benchmark::State& state) {
    MeasureProcess(state, "runner main menu", {QUOTAMIRA_SCENARIO_EXE, menuScenario().string()});
}

// Short repetitions of each, interleaved (see main), so a busy moment hits both alike.
BENCHMARK(BareQtWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(6);
BENCHMARK(QtTwoWindows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(6);
BENCHMARK(StartupToMainMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(6);
BENCHMARK(RunnerToMainMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(6);

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    // Both programs on the same platform plugin, whatever the caller's display.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    argc = int(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(menuScenario());

    const auto& bare = samples()["bare Qt window"];
    if (bare.empty()) return 0;
    auto column = [](const std::vector<ProcessRun>& v, double ProcessRun::*field) {
        std::vector<double> out;
        for (const ProcessRun& s : v)
            out.push_back(s.*field);
        return median(out);
    };
    const double bareMs = column(bare, &ProcessRun::wallMs);
    const double bareCpu = column(bare, &ProcessRun::cpuMs);
    const double bareMiB = column(bare, &ProcessRun::peakMiB);
    std::printf("\nmedians of %zu runs each; ratios to the bare Qt window\n", bare.size());
    std::printf("%-22s %9s %9s %10s %8s %8s %8s\n", "", "wall ms", "cpu ms", "peak MiB", "wall", "cpu",
                "memory");
    std::printf("%-22s %9.1f %9.1f %10.1f\n", "bare Qt window", bareMs, bareCpu, bareMiB);
    for (const char* name : {"Qt alone, same windows", "Quotamira main menu", "runner main menu"}) {
        const auto& runs = samples()[name];
        if (runs.empty()) continue;
        const double ms = column(runs, &ProcessRun::wallMs), cpu = column(runs, &ProcessRun::cpuMs),
                     mib = column(runs, &ProcessRun::peakMiB);
        std::printf("%-22s %9.1f %9.1f %10.1f %7.2fx %7.2fx %7.2fx\n", name, ms, cpu, mib, ms / bareMs,
                    cpu / bareCpu, mib / bareMiB);
    }
    return 0;
}
