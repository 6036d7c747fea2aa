// The whole program as a user's process sees it: the scenario runner started, Step 2 opened with
// a mortgage capital from Step 1, a schedule calculated and shown with "Veure detall", the grid
// checked, the program ended. Compared for 360 terms and for the longest schedule, 32767 terms:
// the longest one should cost little more than the process itself.
// Then the Step 2 workbook with two 32 762-term schedules as a whole process: the same run with
// and without the "Generar full de càlcul" click, the file written into a folder (--workbooks);
// the difference is what the report costs the user. bench_reports_openpyxl.py gives the same
// workbook written by openpyxl, also as a whole process, for comparison.
// Then the schedule's chart shown, and its PDF written, as whole processes, for 360 and 32767 terms.
#include "scenario_process.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"

#include <fstream>
#include <random>

namespace {

using bench::At;

std::filesystem::path WriteScenario(int terms) {
    const std::string n = std::to_string(terms);
    const std::filesystem::path file = bench::ScenarioPath("process-" + n);
    std::ofstream(file) << "open " << frmPaso1::kWindow << "\n"
                        << "type " << At(frmPaso1::kWindow, frmPaso1::Text7) << " 150000\n"
                        << "click " << At(frmPaso1::kWindow, frmPaso1::Image14) << "\n"
                        << "type " << At(frmPaso2::kWindow, frmPaso2::txtPlazos) << " " << n << "\n"
                        << "type " << At(frmPaso2::kWindow, frmPaso2::txtInt) << " 4,5\n"
                        << "click " << At(frmPaso2::kWindow, frmPaso2::Image9) << "\n"
                        << "click " << At(frmPaso2::kWindow, frmPaso2::Command9) << "\n"
                        << "expect " << At(frmPaso2::kWindow, frmPaso2::Grid1) << " visible = yes\n"
                        << "expect " << At(frmPaso2::kWindow, frmPaso2::Grid1) << " rows = " << terms + 10
                        << "\n";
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

// Step 2 opened alone and its renewal panel calculated: 150 000 at 4,5 % over `terms` terms.
void CalculateRenewal(std::ostream& out, const std::string& terms) {
    out << "open " << frmPaso2::kWindow << "\n"
        << "paste " << At(frmPaso2::kWindow, frmPaso2::txtImp) << " 150000\n"
        << "paste " << At(frmPaso2::kWindow, frmPaso2::txtPlazos) << " " << terms << "\n"
        << "paste " << At(frmPaso2::kWindow, frmPaso2::txtInt) << " 4,5\n"
        << "click " << At(frmPaso2::kWindow, frmPaso2::Image9) << "\n";
}

// The same schedule calculated, then its chart shown ("Gràfic") and drawn whole; without the chart
// as a baseline (chart 0). The chart of the longest schedule should cost little more than the
// chart of a 30-year mortgage.
std::filesystem::path WriteChartScenario(int terms, bool chart) {
    const std::string n = std::to_string(terms);
    const std::filesystem::path file = bench::ScenarioPath("chart-" + n + (chart ? "" : "-none"));
    std::ofstream out(file);
    CalculateRenewal(out, n);
    if (chart)
        out << "click " << At(frmPaso2::kWindow, frmPaso2::cmdChart1) << "\n"
            << "snapshot " << At(frmPaso2::kWindow, frmPaso2::Image9) << " " << file.string() << ".png\n";
    out << "expect messages = 0\n";
    return file;
}

void ShowScheduleChart(benchmark::State& state) {
    const bool chart = state.range(1) != 0;
    const std::filesystem::path file = WriteChartScenario(int(state.range(0)), chart);
    bench::RunScenarioProcess(state, file, "the chart was not shown");
    std::filesystem::remove(file.string() + ".png");
}
BENCHMARK(ShowScheduleChart)
    ->ArgNames({"terminis", "grafic"})
    ->Args({360, 0})
    ->Args({360, 1})
    ->Args({32767, 0})
    ->Args({32767, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// "Desa en PDF..." of a schedule as a whole process, the PDF's size and pages as counters.
void SchedulePdfProcess(benchmark::State& state) {
    const std::string n = std::to_string(state.range(0));
    const std::filesystem::path file = bench::ScenarioPath("pdf-" + n);
    const std::filesystem::path pdf = file.string() + ".pdf";
    {
        std::ofstream out(file);
        CalculateRenewal(out, n);
        out << "pdf " << At(frmPaso2::kWindow, frmPaso2::Image9) << " " << pdf.string() << "\n"
            << "expect messages = 0\n";
    }
    double bytes = 0;
    bench::RunScenarioProcess(state, file, "the PDF was not written", {}, [&]() -> const char* {
        std::error_code error;
        bytes = double(std::filesystem::file_size(pdf, error));
        return error ? "no PDF was written" : nullptr;
    });
    state.counters["bytes"] = bytes;
    std::filesystem::remove(pdf);
}
BENCHMARK(SchedulePdfProcess)
    ->ArgName("terminis")
    ->Arg(360)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// A household with all five panels calculated at the longest term, saved ("Desa com a...") and
// opened again ("Obre...") in the same run; without the file (household 0) as the baseline.
void HouseholdSaveAndOpen(benchmark::State& state) {
    const bool withFile = state.range(0) != 0;
    const std::filesystem::path file = bench::ScenarioPath(withFile ? "household" : "no-household");
    const std::filesystem::path household = file.string() + ".quotamira";
    {
        std::ofstream out(file);
        out << "open " << frmPaso1::kWindow << "\n"
            << "type " << At(frmPaso1::kWindow, frmPaso1::Text7) << " 150000\n";
        const struct {
            const char* window;
            const char* terms;
            const char* rate;
            const char* calculate;
        } panels[] = {{frmPaso2::kWindow, frmPaso2::txtPlazos, frmPaso2::txtInt, frmPaso2::Image9},
                      {frmPaso2::kWindow, frmPaso2::txtPlazos2, frmPaso2::txtInt2, frmPaso2::Image10},
                      {frmPaso3::kWindow, frmPaso3::txtPlazos2, frmPaso3::txtInt2, frmPaso3::Image10},
                      {frmPaso4::kWindow, frmPaso4::txtPlazos, frmPaso4::txtInt, frmPaso4::Image9},
                      {frmPaso4::kWindow, frmPaso4::txtPlazos2, frmPaso4::txtInt2, frmPaso4::Image10}};
        for (const auto& p : panels) {
            out << "open " << p.window << "\n";
            if (std::string(p.window) == frmPaso3::kWindow)
                out << "paste " << At(frmPaso3::kWindow, frmPaso3::txtGastos2) << " 6000\n";
            out << "paste " << p.window << "." << p.terms << " 32767\n"
                << "paste " << p.window << "." << p.rate << " 4,5\n"
                << "click " << p.window << "." << p.calculate << "\n";
        }
        if (withFile)
            out << "save " << household.string() << "\n"
                << "load " << household.string() << "\n"
                << "expect unsaved = no\n";
        out << "expect messages = 0\n";
    }
    double bytes = 0;
    bench::RunScenarioProcess(state, file, "the household was not saved and opened", {},
                              [&]() -> const char* {
                                  if (!withFile) return nullptr;
                                  std::error_code error;
                                  bytes = double(std::filesystem::file_size(household, error));
                                  std::filesystem::remove(household);
                                  return error ? "no household file was written" : nullptr;
                              });
    state.counters["bytes"] = bytes;
}
BENCHMARK(HouseholdSaveAndOpen)
    ->ArgName("llar")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

std::filesystem::path WriteWorkbookScenario(bool report) {
    const std::filesystem::path file = bench::ScenarioPath(report ? "workbook" : "no-workbook");
    std::ofstream out(file);
    CalculateRenewal(out, "32762");
    out << "paste " << At(frmPaso2::kWindow, frmPaso2::txtImp2) << " 98765,43\n"
        << "paste " << At(frmPaso2::kWindow, frmPaso2::txtPlazos2) << " 32762\n"
        << "paste " << At(frmPaso2::kWindow, frmPaso2::txtInt2) << " 3,15\n"
        << "click " << At(frmPaso2::kWindow, frmPaso2::Image10) << "\n"
        << "click " << At(frmPaso2::kWindow, frmPaso2::Command9) << "\n";
    if (report) out << "click " << At(frmPaso2::kWindow, frmPaso2::cmdExcell) << "\n";
    out << "expect messages = 0\n";
    return file;
}

void Step2Workbook(benchmark::State& state) {
    const bool report = state.range(0) != 0;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("quotamira-bench-workbooks-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    bench::RunScenarioProcess(state, WriteWorkbookScenario(report),
                              report ? "the workbook was not written" : "the schedules were not calculated",
                              {"--workbooks", folder.string()}, [&]() -> const char* {
                                  // Each run numbers its workbooks from 1 and never overwrites one.
                                  const bool written = std::filesystem::remove(folder / "1.xlsx");
                                  return written == report ? nullptr : "the run left the wrong files";
                              });
    std::filesystem::remove_all(folder);
}
BENCHMARK(Step2Workbook)
    ->ArgName("informe")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

} // namespace
