// The Step 2 workbook at its largest: two schedules of 32 762 terms from the real screen, written
// as an .xlsx file through the report frame; and its parts: the writer on the recording back end,
// the writer into the sheet model alone, and the file from a finished model.
#include "support/model_platform.h"

#include "reports/recording_application.h"
#include "reports/report_frame.h"
#include "reports/workbook_writers.h"
#include "reports/xlsx_application.h"
#include "screens/step2_names.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr int kTerms = 32762;
constexpr double kCells = 2.0 * kTerms * 5;

// Both panels of Step 2 calculated with the longest schedule the grid holds.
struct Step2Filled {
    testsupport::ModelApp m;
    fs::path folder;

    Step2Filled() {
        std::string pattern = (fs::temp_directory_path() / "quotamira-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        m.platform.workbookFolder = folder.string();
        m.app.open(frmPaso2::kWindow);
        m.write(frmPaso2::kWindow, frmPaso2::txtImp, "150000");
        m.write(frmPaso2::kWindow, frmPaso2::txtPlazos, std::to_string(kTerms));
        m.write(frmPaso2::kWindow, frmPaso2::txtInt, "4,5");
        m.click(frmPaso2::kWindow, frmPaso2::Image9);
        m.write(frmPaso2::kWindow, frmPaso2::txtImp2, "98765,43");
        m.write(frmPaso2::kWindow, frmPaso2::txtPlazos2, std::to_string(kTerms));
        m.write(frmPaso2::kWindow, frmPaso2::txtInt2, "3,15");
        m.click(frmPaso2::kWindow, frmPaso2::Image10);
    }
    ~Step2Filled() { fs::remove_all(folder); }
    core::Window& w() { return m.w(frmPaso2::kWindow); }
};

void Step2Xlsx(benchmark::State& state) {
    Step2Filled p;
    for (auto _ : state) {
        reports::generateReport(p.w());
        state.PauseTiming();
        if (!p.m.platform.messages.empty()) state.SkipWithError(p.m.platform.messages.back().c_str());
        state.counters["MB"] = double(fs::file_size(p.m.platform.openWorkbooks.back())) / 1e6;
        fs::remove(p.m.platform.openWorkbooks.back());
        state.ResumeTiming();
    }
    state.counters["cells/s"] =
        benchmark::Counter(kCells * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Step2Xlsx)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The writer and the interface alone: every setting as a line of text.
void Step2Recorded(benchmark::State& state) {
    Step2Filled p;
    std::vector<std::string> lines;
    for (auto _ : state) {
        lines.clear();
        reports::RecordingApplication app(lines);
        reports::writeStep2(app.addWorkbook().firstSheet(), p.w());
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["cells/s"] =
        benchmark::Counter(kCells * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Step2Recorded)->Unit(benchmark::kMillisecond);

// The writer into the xlsx back end's sheet model, without writing the file.
void Step2Model(benchmark::State& state) {
    Step2Filled p;
    for (auto _ : state) {
        reports::XlsxApplication app(p.folder / "no-escrit.xlsx");
        reports::writeStep2(app.addWorkbook().firstSheet(), p.w());
        benchmark::DoNotOptimize(&app.model());
    }
    state.counters["cells/s"] =
        benchmark::Counter(kCells * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Step2Model)->Unit(benchmark::kMillisecond);

// The file from a finished model: resolving formats, libxlsxwriter, compression, rename.
void writeXlsx(benchmark::State& state) {
    Step2Filled p;
    reports::XlsxApplication app(p.folder / "no-escrit.xlsx");
    reports::writeStep2(app.addWorkbook().firstSheet(), p.w());
    const fs::path target = p.folder / "llibre.xlsx";
    for (auto _ : state) {
        reports::writeXlsx(app.model(), target);
        state.PauseTiming();
        fs::remove(target);
        state.ResumeTiming();
    }
    state.counters["cells/s"] =
        benchmark::Counter(kCells * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(writeXlsx)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
