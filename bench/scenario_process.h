// Runs the scenario runner as its own process once per benchmark iteration, so that a figure is
// the whole program's time as a user's process would see it.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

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

// Each iteration starts QUOTAMIRA_SCENARIO_EXE on the scenario and waits for it; a failed run
// stops the benchmark with `failure` as its error.
inline void RunScenarioProcess(benchmark::State& state, const std::filesystem::path& scenario,
                               const char* failure) {
    const std::string exe = QUOTAMIRA_SCENARIO_EXE;
    const std::string file = scenario.string();
    char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>(file.c_str()), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("the scenario runner could not be started");
            break;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(failure);
            break;
        }
    }
    std::filesystem::remove(scenario);
}

} // namespace bench
