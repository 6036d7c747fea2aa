// The program as main() starts it, to its main menu shown: the splash shown and drawn, skipped by
// a key as a user may, then the menu shown and drawn, with the event processing the scenario
// runner gives them. Beside bare_window.cpp it measures the program alone; the runner also loads
// Qt Test and reads its script.
#include "screens/menu_names.h"
#include "settle.h"
#include "shell/application.h"

#include <QApplication>
#include <QKeyEvent>

int main(int argc, char* argv[]) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication qapp(argc, argv);
    shell::setUpApplication();
    shell::Application program(shell::Application::Options{});
    program.start();
    bench::settle();
    QWidget* splash = program.windows().widget(frmSplash::kWindow);
    if (!splash || !splash->isVisible()) return 1;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(splash, &press);
    bench::settle();
    const QWidget* menu = program.windows().widget(Form2::kWindow);
    return menu && menu->isVisible() ? 0 : 1;
}
