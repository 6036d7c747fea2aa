// The Step 2 workbook at its largest: two schedules of 32 762 terms from the real screen, written
// as an .xlsx file through the report frame; and its parts: the writer on the recording back end,
// the writer into the sheet model alone, and the file from a finished model.
#include "support/model_platform.h"

#include "reports/recording_application.h"
#include "reports/report_frame.h"
#include "reports/workbook_writers.h"
#include "reports/xlsx_application.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr int kTerminis = 32762;
constexpr double kCelles = 2.0 * kTerminis * 5;

// Both panels of Step 2 calculated with the longest schedule the grid holds.
struct Pas2Ple {
    testsupport::ModelApp m;
    fs::path carpeta;

    Pas2Ple() {
        std::string plantilla = (fs::temp_directory_path() / "quotamira-bench-XXXXXX").string();
        if (!::mkdtemp(plantilla.data())) std::abort();
        carpeta = plantilla;
        m.platform.carpetaLlibres = carpeta.string();
        m.app.obrir("frmPaso2");
        m.escriure("frmPaso2", "txtImp", "150000");
        m.escriure("frmPaso2", "txtPlazos", std::to_string(kTerminis));
        m.escriure("frmPaso2", "txtInt", "4,5");
        m.clicar("frmPaso2", "Image9");
        m.escriure("frmPaso2", "txtImp2", "98765,43");
        m.escriure("frmPaso2", "txtPlazos2", std::to_string(kTerminis));
        m.escriure("frmPaso2", "txtInt2", "3,15");
        m.clicar("frmPaso2", "Image10");
    }
    ~Pas2Ple() { fs::remove_all(carpeta); }
    core::Window& w() { return m.w("frmPaso2"); }
};

void InformePas2Xlsx(benchmark::State& state) {
    Pas2Ple p;
    for (auto _ : state) {
        reports::GenerarInforme(p.w());
        state.PauseTiming();
        if (!p.m.platform.missatges.empty()) state.SkipWithError(p.m.platform.missatges.back().c_str());
        state.counters["MB"] = double(fs::file_size(p.m.platform.llibresOberts.back())) / 1e6;
        fs::remove(p.m.platform.llibresOberts.back());
        state.ResumeTiming();
    }
    state.counters["cells/s"] =
        benchmark::Counter(kCelles * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(InformePas2Xlsx)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The writer and the interface alone: every setting as a line of text.
void InformePas2Enregistrat(benchmark::State& state) {
    Pas2Ple p;
    std::vector<std::string> linies;
    for (auto _ : state) {
        linies.clear();
        reports::RecordingApplication app(linies);
        reports::InformePas2(app.afegirLlibre().primerFull(), p.w());
        benchmark::DoNotOptimize(linies.data());
    }
    state.counters["cells/s"] =
        benchmark::Counter(kCelles * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(InformePas2Enregistrat)->Unit(benchmark::kMillisecond);

// The writer into the xlsx back end's sheet model, without writing the file.
void InformePas2Model(benchmark::State& state) {
    Pas2Ple p;
    for (auto _ : state) {
        reports::XlsxApplication app(p.carpeta / "no-escrit.xlsx");
        reports::InformePas2(app.afegirLlibre().primerFull(), p.w());
        benchmark::DoNotOptimize(&app.model());
    }
    state.counters["cells/s"] =
        benchmark::Counter(kCelles * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(InformePas2Model)->Unit(benchmark::kMillisecond);

// The file from a finished model: resolving formats, libxlsxwriter, compression, rename.
void EscriureXlsx(benchmark::State& state) {
    Pas2Ple p;
    reports::XlsxApplication app(p.carpeta / "no-escrit.xlsx");
    reports::InformePas2(app.afegirLlibre().primerFull(), p.w());
    const fs::path desti = p.carpeta / "llibre.xlsx";
    for (auto _ : state) {
        reports::EscriureXlsx(app.model(), desti);
        state.PauseTiming();
        fs::remove(desti);
        state.ResumeTiming();
    }
    state.counters["cells/s"] =
        benchmark::Counter(kCelles * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(EscriureXlsx)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
