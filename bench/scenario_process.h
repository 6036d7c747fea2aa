// Runs a program as its own process, so that a figure is the whole program's time as a user's
// process would see it: the scenario runner once per benchmark iteration, or any command.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

// A scenario file in the temporary folder, unique to this process and tag.
inline std::filesystem::path ScenarioPath(const std::string& tag) {
    return std::filesystem::temp_directory_path() /
           ("quotamira-bench-" + tag + "-" + std::to_string(::getpid()) + ".scn");
}

// A control as a scenario line names it: "frmPaso2.txtImp".
inline std::string At(const char* window, const char* control) {
    return std::string(window) + "." + control;
}

// What one run of a command cost: wall-clock time, processor time (user + system) and the
// process's peak resident set (wait4's ru_maxrss).
struct ProcessRun {
    bool started = false;
    bool ok = false; // started and ended with status 0
    double wallMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
};

// Runs args (args[0] the program's path) to its end.
inline ProcessRun RunProcess(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ProcessRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return run;
    int status = 0;
    rusage usage{};
    run.started = true;
    if (::wait4(pid, &status, 0, &usage) != pid) return run;
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    auto millis = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    run.cpuMs = millis(usage.ru_utime) + millis(usage.ru_stime);
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// Each iteration runs QUOTAMIRA_SCENARIO_EXE on the scenario, with `options` before it; a failed
// run stops the benchmark with `failure` as its error. `afterEach`, untimed, checks and clears
// what a run left and returns an error text, or nullptr when all is well.
inline void RunScenarioProcess(benchmark::State& state, const std::filesystem::path& scenario,
                               const char* failure, std::vector<std::string> options = {},
                               const std::function<const char*()>& afterEach = {}) {
    options.insert(options.begin(), QUOTAMIRA_SCENARIO_EXE);
    options.push_back(scenario.string());
    for (auto _ : state) {
        const ProcessRun run = RunProcess(options);
        if (!run.ok) {
            state.SkipWithError(run.started ? failure : "the scenario runner could not be started");
            break;
        }
        if (afterEach) {
            state.PauseTiming();
            const char* error = afterEach();
            state.ResumeTiming();
            if (error) {
                state.SkipWithError(error);
                break;
            }
        }
    }
    std::filesystem::remove(scenario);
}

} // namespace bench
