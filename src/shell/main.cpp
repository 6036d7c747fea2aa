// Quotamira: what a household's loans cost, today and if it changed them.
#include "shell/application.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[]) {
    // High-DPI scaling is on by default in Qt 6; fractional factors are kept as the desktop gives them.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication qapp(argc, argv);
    shell::setUpApplication();

    // --help and --version answer and end; anything else that is not a file is refused the same way.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Calculadora de préstecs per a les llars."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FITXER"),
                                 QStringLiteral("Fitxer de la llar (.quotamira) que s'obre en començar."),
                                 QStringLiteral("[FITXER]"));
    parser.process(qapp);

    // quotamira FILE: the household file opened once the main menu is shown; one that cannot be
    // used is told and the program goes on, empty.
    const QStringList files = parser.positionalArguments();
    shell::Application program(shell::Application::Options{});
    program.start(files.isEmpty() ? QString() : files.first());
    return QApplication::exec();
}
