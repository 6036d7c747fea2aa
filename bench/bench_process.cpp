// The whole program as a user's process sees it: the scenario runner started, Step 2 opened with
// a mortgage capital from Step 1, a schedule calculated and shown with "Veure detall", the grid
// checked, the program ended. Compared for 360 terms and for the longest schedule, 32767 terms:
// the longest one should cost little more than the process itself.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::filesystem::path WriteScenario(int terms) {
    const std::string n = std::to_string(terms);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("quotamira-bench-process-" + std::to_string(::getpid()) + "-" + n + ".scn");
    std::ofstream(file) << "open frmPaso1\n"
                        << "type frmPaso1.Text7 150000\n"
                        << "click frmPaso1.Image14\n"
                        << "type frmPaso2.txtPlazos " << n << "\n"
                        << "type frmPaso2.txtInt 4,5\n"
                        << "click frmPaso2.Image9\n"
                        << "click frmPaso2.Command9\n"
                        << "expect frmPaso2.Grid1 visible = yes\n"
                        << "expect frmPaso2.Grid1 rows = " << terms + 10 << "\n";
    return file;
}

void CalculateAndShowSchedule(benchmark::State& state) {
    const std::filesystem::path scenario = WriteScenario(int(state.range(0)));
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
            state.SkipWithError("the schedule was not shown in full");
            break;
        }
    }
    std::filesystem::remove(scenario);
}
BENCHMARK(CalculateAndShowSchedule)
    ->ArgName("terminis")
    ->Arg(360)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

} // namespace
