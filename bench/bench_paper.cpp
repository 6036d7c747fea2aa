// Charts and PDF of a 360-term schedule against a 32 767-term one, offscreen: the chart built
// and painted for the first time, and the PDF written whole (schedule computed, document laid
// out, every page drawn, file renamed into place), with the PDF's size as a counter.
#include "calc/loan.h"
#include "shell/paper/documents.h"
#include "shell/paper/schedule_chart.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Every benchmark uses the same loan, 150000 at 4,5 % over n terms: the monthly instalment is
// computed first, and its i and q feed the schedule.
calc::Schedule schedule(int n) {
    const calc::Instalment c = calc::CuotaMensual(150000, 4.5, n);
    return calc::CuadroAmortizacion(150000, c.i, c.q, n);
}

void ScheduleChartFirstPaint(benchmark::State& state) {
    const int n = int(state.range(0));
    // Each iteration builds a new chart, so every timing covers a first paint and also the
    // schedule's own computation.
    for (auto _ : state) {
        const calc::Schedule q = schedule(n);
        shell::paper::ScheduleChart chart;
        chart.resize(900, 700);
        chart.setSchedule(q, 150000);
        chart.show();
        // grab() paints the widget into a pixmap even offscreen; the cache key is kept so that the
        // paint is not optimised away.
        const QPixmap painted = chart.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(ScheduleChartFirstPaint)->Arg(360)->Arg(32767)->Unit(benchmark::kMillisecond);

void SchedulePdf(benchmark::State& state) {
    const int n = int(state.range(0));
    // One folder for the whole run: every iteration writes the same file, and the size read after
    // the loop is the last PDF's.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("quadre.pdf"));
    int pages = 0;
    for (auto _ : state) {
        // The report is rebuilt each iteration because it is moved into scheduleDocument.
        shell::paper::ScheduleReport report;
        report.heading = {QStringLiteral("QUOTAMIRA"), QStringLiteral("Pas 2 · Renovar hipoteca actual"),
                          QDate(2025, 3, 12)};
        report.figures = {{QStringLiteral("Import"), QStringLiteral("150000")},
                          {QStringLiteral("Terminis"), QString::number(n)},
                          {QStringLiteral("Interès anual"), QStringLiteral("4,5 %")}};
        report.instalment = calc::CuotaMensual(150000, 4.5, n).q;
        report.headings = {QStringLiteral("TERMINI"), QStringLiteral("QUOTA"), QStringLiteral("CAP.AMORTIZ."),
                           QStringLiteral("INTERESSOS"), QStringLiteral("CAP.PENDT.")};
        report.schedule = schedule(n);
        const auto outcome = shell::paper::savePdf(shell::paper::scheduleDocument(std::move(report)), file);
        if (!outcome.ok()) state.SkipWithError(qPrintable(outcome.reason));
        pages = outcome.pages;
    }
    // Both counters come from the last iteration.
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(SchedulePdf)->Arg(360)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    // Offscreen is only the default, so a platform set by the caller is kept; the QApplication
    // must exist before any widget is made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
