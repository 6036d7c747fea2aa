// quotamira-scenario [--workbooks DIR] [--open FILE] [--lang ca|es|en] FILE...: runs scenario files against
// the real program. Exit status: 0 every expectation held, 1 one failed, 2 a line that cannot be run.
#include "scenario_runner.h"
#include "shell/application.h"
#include "shell/language.h"

#include <QApplication>
#include <QCommandLineParser>

#include <algorithm>
#include <iostream>

// Parses the command line, sets up a headless Qt application and runs each scenario file named on
// it through one ScenarioRunner, returning the worst status any file gave. prepareHeadless has to
// run before QApplication is built, because it chooses the Qt platform through the environment
// that the application reads when it is constructed. A parse error, a language the option cannot
// give or an empty file list each return 2 before any scenario runs. --workbooks and --open reach
// the runner's options only when they are given.
int main(int argc, char* argv[]) {
    scenario::prepareHeadless();
    QApplication qapp(argc, argv);
    shell::setUpApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Executa escenaris contra el programa real."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption workbooks(QStringLiteral("workbooks"),
                                       QStringLiteral("Carpeta on van els llibres de càlcul."),
                                       QStringLiteral("CARPETA"));
    parser.addOption(workbooks);
    const QCommandLineOption open(QStringLiteral("open"), QStringLiteral("Fitxer de la llar a obrir."),
                                  QStringLiteral("FITXER"));
    parser.addOption(open);
    // Catalan unless asked, whatever the environment says: scenarios read the Catalan texts.
    const QCommandLineOption lang = shell::languageOption();
    parser.addOption(lang);
    parser.addPositionalArgument(QStringLiteral("FITXER"), QStringLiteral("Escenaris a executar."),
                                 QStringLiteral("FITXER..."));
    if (!parser.parse(QCoreApplication::arguments())) {
        std::cerr << "quotamira-scenario: " << parser.errorText().toStdString() << '\n';
        return 2;
    }
    // showHelp and showVersion both end the process, so neither option goes on to run scenarios.
    if (parser.isSet(help)) parser.showHelp(0);
    if (parser.isSet(version)) parser.showVersion();
    const std::optional<shell::Language> language =
        shell::chosenLanguage(parser, lang, shell::Language::Catalan);
    if (!language) return 2;
    shell::useLanguage(*language);
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        std::cerr
            << "Ús: quotamira-scenario [--workbooks CARPETA] [--open FITXER] [--lang ca|es|en] FITXER...\n";
        return 2;
    }
    scenario::ScenarioRunner::Options options;
    if (parser.isSet(workbooks)) options.workbooksDir = parser.value(workbooks);
    if (parser.isSet(open)) options.openFile = parser.value(open);
    // The runner keeps the language so that each file's start can reapply it, even after an
    // earlier file switched languages.
    options.language = *language;

    scenario::ScenarioRunner runner(options);
    int result = 0;
    // Every file runs even after one fails, and std::max keeps the worst status: a file giving 1
    // after one that gave 2 still leaves 2.
    for (const QString& f : files)
        result = std::max(result, runner.runFile(f, std::cout));
    std::cout.flush();
    return result;
}
