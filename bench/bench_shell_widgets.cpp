// A keystroke into a Step 1 box through the real widgets (offscreen): key event, key filter,
// QLineEdit, binder, the model's cascade, and every box it rewrites updated on the screen.
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "shell/application.h"
#include "shell/schedule_view.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void KeystrokeStep1Widget(benchmark::State& state) {
    shell::Application program(shell::Application::Options{true, QString(), 2000});
    program.app().open(frmPaso1::kWindow);
    auto* box =
        qobject_cast<QLineEdit*>(program.windows().controlWidget(frmPaso1::kWindow, frmPaso1::Text11));
    for (const char* name : {frmPaso1::Text4, frmPaso1::Text5, frmPaso1::Text12, frmPaso1::Text18,
                             frmPaso1::Text19, frmPaso1::Text25, frmPaso1::Text26}) {
        auto* other = qobject_cast<QLineEdit*>(program.windows().controlWidget(frmPaso1::kWindow, name));
        QTest::keyClicks(other, QStringLiteral("1234,5"));
    }
    for (auto _ : state) {
        QTest::keyClick(box, '7');
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(KeystrokeStep1Widget)->Unit(benchmark::kMicrosecond);

// Copying a whole schedule of the longest loan a panel computes in full (32 762 terms, 32 772
// rows with headings and totals) as the user does: select all, Ctrl+C. The text is built from the
// shown form of every cell and handed to the clipboard.
void CopyWholeSchedule(benchmark::State& state) {
    shell::Application program(shell::Application::Options{true, QString(), 2000});
    program.app().open(frmPaso1::kWindow);
    QTest::keyClicks(
        qobject_cast<QLineEdit*>(program.windows().controlWidget(frmPaso1::kWindow, frmPaso1::Text7)),
        QStringLiteral("150000"));
    program.app().open(frmPaso2::kWindow);
    QTest::keyClicks(
        qobject_cast<QLineEdit*>(program.windows().controlWidget(frmPaso2::kWindow, frmPaso2::txtPlazos)),
        QStringLiteral("32762"));
    QTest::keyClicks(
        qobject_cast<QLineEdit*>(program.windows().controlWidget(frmPaso2::kWindow, frmPaso2::txtInt)),
        QStringLiteral("4,5"));
    QTest::mouseClick(program.windows().controlWidget(frmPaso2::kWindow, frmPaso2::Image9), Qt::LeftButton);
    QTest::mouseClick(program.windows().controlWidget(frmPaso2::kWindow, frmPaso2::Command9), Qt::LeftButton);
    auto* view = qobject_cast<shell::ScheduleView*>(
        program.windows().controlWidget(frmPaso2::kWindow, frmPaso2::Grid1));
    view->selectAll();
    qsizetype chars = 0;
    for (auto _ : state) {
        view->copySelection();
        chars = QApplication::clipboard()->text().size();
    }
    state.counters["rows"] = double(view->model()->rowCount());
    state.counters["chars"] = double(chars);
}
BENCHMARK(CopyWholeSchedule)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    shell::setUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
