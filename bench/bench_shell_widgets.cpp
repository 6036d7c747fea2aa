// A keystroke into a Step 1 box through the real widgets (offscreen): key event, key filter,
// QLineEdit, binder, the model's cascade, and every box it rewrites updated on the screen.
#include "shell/application.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void KeystrokeStep1Widget(benchmark::State& state) {
    shell::Application program(shell::Application::Options{true, QString(), 2000});
    program.app().open("frmPaso1");
    auto* box = qobject_cast<QLineEdit*>(program.windows().controlWidget("frmPaso1", "Text11"));
    for (const char* name : {"Text4", "Text5", "Text12", "Text18", "Text19", "Text25", "Text26"}) {
        auto* other = qobject_cast<QLineEdit*>(program.windows().controlWidget("frmPaso1", name));
        QTest::keyClicks(other, "1234,5");
    }
    for (auto _ : state) {
        QTest::keyClick(box, '7');
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(KeystrokeStep1Widget)->Unit(benchmark::kMicrosecond);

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
