// The yardstick for start-up: a bare Qt 6 Widgets program that shows one window and quits, with
// the same event processing the scenario runner gives the main menu before checking it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
    return window.isVisible() ? 0 : 1;
}
