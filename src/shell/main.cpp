// Quotamira: what a household's loans cost, today and if it changed them.
#include "shell/application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // High-DPI scaling is on by default in Qt 6; fractional factors are kept as the desktop gives them.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication qapp(argc, argv);
    shell::setUpApplication();
    shell::Application program(shell::Application::Options{});
    program.start();
    // quotamira FILE: the household file opened at start; one that cannot be used is told and the
    // program starts empty.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) program.files().openPath(args.at(1));
    return QApplication::exec();
}
