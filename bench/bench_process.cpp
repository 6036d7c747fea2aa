// The whole program as a user's process sees it: the scenario runner started, Step 2 opened with
// a mortgage capital from Step 1, a schedule calculated and shown with "Veure detall", the grid
// checked, the program ended. Compared for 360 terms and for the longest schedule, 32767 terms:
// the longest one should cost little more than the process itself.
#include "scenario_process.h"

#include <fstream>

namespace {

std::filesystem::path WriteScenario(int terms) {
    const std::string n = std::to_string(terms);
    const std::filesystem::path file = bench::ScenarioPath("process-" + n);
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
    bench::RunScenarioProcess(state, WriteScenario(int(state.range(0))),
                              "the schedule was not shown in full");
}
BENCHMARK(CalculateAndShowSchedule)
    ->ArgName("terminis")
    ->Arg(360)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

} // namespace
