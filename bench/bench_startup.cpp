// Start-up against a bare Qt 6 program: the whole process to the main menu shown (the scenario
// runner, splash skipped, offscreen) and a program that only shows one window and quits, their
// repetitions interleaved at random so both see the same machine. Time is wall-clock per process,
// and its processor time (user + system) beside it, which a busy machine disturbs less; memory is
// the process's peak resident set (wait4's ru_maxrss). After the Google Benchmark table, the
// medians of both and their ratios are printed.
//     quotamira_bench_startup
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Sample {
    double ms = 0;
    double cpuMs = 0;
    double peakMiB = 0;
};

// Every run's figures by benchmark name, for the medians printed at the end.
std::map<std::string, std::vector<Sample>>& samples() {
    static std::map<std::string, std::vector<Sample>> all;
    return all;
}

// Runs argv to its end; false when it could not start or did not end with status 0.
bool runOnce(std::vector<std::string> args, Sample& sample) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return false;
    sample.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    auto millis = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    sample.cpuMs = millis(usage.ru_utime) + millis(usage.ru_stime);
    sample.peakMiB = double(usage.ru_maxrss) / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RunProcess(benchmark::State& state, const std::string& name, const std::vector<std::string>& args) {
    double peak = 0, cpu = 0;
    for (auto _ : state) {
        Sample s;
        if (!runOnce(args, s)) {
            state.SkipWithError("the program failed or did not start");
            return;
        }
        state.SetIterationTime(s.ms / 1000.0);
        peak = std::max(peak, s.peakMiB);
        cpu += s.cpuMs;
        samples()[name].push_back(s);
    }
    state.counters["peak_MiB"] = peak;
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

std::filesystem::path menuScenario() {
    static const std::filesystem::path file = [] {
        const auto f = std::filesystem::temp_directory_path() /
                       ("quotamira-bench-startup-" + std::to_string(::getpid()) + ".scn");
        std::ofstream(f) << "expect Form2 state = shown\n";
        return f;
    }();
    return file;
}

void BareQtWindow(benchmark::State& state) {
    RunProcess(state, "bare Qt window", {QUOTAMIRA_BARE_WINDOW_EXE});
}

void StartupToMainMenu(benchmark::State& state) {
    RunProcess(state, "Quotamira main menu", {QUOTAMIRA_SCENARIO_EXE, menuScenario().string()});
}

// Short repetitions of each, interleaved (see main), so a busy moment hits both alike.
BENCHMARK(BareQtWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(6);
BENCHMARK(StartupToMainMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(6);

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
    const auto& menu = samples()["Quotamira main menu"];
    if (bare.empty() || menu.empty()) return 0;
    auto column = [](const std::vector<Sample>& v, double Sample::*field) {
        std::vector<double> out;
        for (const Sample& s : v)
            out.push_back(s.*field);
        return median(out);
    };
    const double bareMs = column(bare, &Sample::ms), menuMs = column(menu, &Sample::ms);
    const double bareCpu = column(bare, &Sample::cpuMs), menuCpu = column(menu, &Sample::cpuMs);
    const double bareMiB = column(bare, &Sample::peakMiB), menuMiB = column(menu, &Sample::peakMiB);
    std::printf("\nmedians of %zu and %zu runs\n", bare.size(), menu.size());
    std::printf("%-22s %9s %9s %10s\n", "", "wall ms", "cpu ms", "peak MiB");
    std::printf("%-22s %9.1f %9.1f %10.1f\n", "bare Qt window", bareMs, bareCpu, bareMiB);
    std::printf("%-22s %9.1f %9.1f %10.1f\n", "Quotamira main menu", menuMs, menuCpu, menuMiB);
    std::printf("%-22s %8.2fx %8.2fx %9.2fx\n", "ratio", menuMs / bareMs, menuCpu / bareCpu,
                menuMiB / bareMiB);
    return 0;
}
