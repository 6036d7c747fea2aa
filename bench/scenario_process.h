// Runs the scenario runner as its own process once per benchmark iteration, so that a figure is
// the whole program's time as a user's process would see it.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

// A scenario file in the temporary folder, unique to this process and tag.
inline std::filesystem::path ScenarioPath(const std::string& tag) {
    return std::filesystem::temp_directory_path() /
           ("quotamira-bench-" + tag + "-" + std::to_string(::getpid()) + ".scn");
}

// Each iteration starts QUOTAMIRA_SCENARIO_EXE on the scenario, with `options` before it, and waits
// for it; a failed run stops the benchmark with `failure` as its error. `afterEach`, untimed, checks
// and clears what a run left and returns an error text, or nullptr when all is well.
inline void RunScenarioProcess(benchmark::State& state, const std::filesystem::path& scenario,
                               const char* failure, std::vector<std::string> options = {},
                               const std::function<const char*()>& afterEach = {}) {
    const std::string exe = QUOTAMIRA_SCENARIO_EXE;
    options.insert(options.begin(), exe);
    options.push_back(scenario.string());
    std::vector<char*> argv;
    for (std::string& o : options)
        argv.push_back(o.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("the scenario runner could not be started");
            break;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(failure);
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
