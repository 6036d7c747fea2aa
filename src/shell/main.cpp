// Quotamira: what a household's loans cost, today and if it changed them.
#include "household/household_file.h"
#include "shell/application.h"
#include "shell/language.h"

#include <QApplication>
#include <QCommandLineParser>

#include <optional>
#include <string_view>

namespace {

// The parser decodes a name that is not UTF-8 into another name; its own bytes name the file.
QString fileArgument(const QString& parsed, int argc, char* argv[]) {
    for (int k = argc - 1; k > 0; --k)
        if (QString::fromLocal8Bit(argv[k]) == parsed) return household::decodeFileName(argv[k]);
    return parsed;
}

// What the program takes on its command line.
void describe(QCommandLineParser& parser, const QCommandLineOption& lang) {
    parser.setApplicationDescription(
        QCoreApplication::translate("Quotamira", "Calculadora de préstecs per a les llars."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("Quotamira", "FITXER"),
        QCoreApplication::translate("Quotamira", "Fitxer de la llar (.quotamira) que s'obre en començar."),
        QCoreApplication::translate("Quotamira", "[FITXER]"));
    parser.addOption(lang);
}

// --help and --version are answered in a terminal with no display too, so they are read before
// the window system is reached.
bool asksOnlyForText(int argc, char* argv[]) {
    for (int k = 1; k < argc; ++k) {
        const std::string_view a = argv[k];
        if (a == "--") break;
        if (a == "-h" || a == "-?" || a == "--help" || a == "--help-all" || a == "-v" || a == "--version")
            return true;
    }
    return false;
}

// The language --lang asks for, else the desktop's; nothing when --lang names one the program does
// not speak (said on the error output). Read before the answer to --help is written, so that
// "--lang en --help" answers in English.
std::optional<shell::Language> askedLanguage(const QStringList& arguments) {
    QCommandLineParser probe;
    const QCommandLineOption lang = shell::languageOption();
    describe(probe, lang);
    probe.parse(arguments); // only --lang is read here: help, version and mistakes are answered later
    return shell::chosenLanguage(probe, lang, shell::desktopLanguage());
}

} // namespace

int main(int argc, char* argv[]) {
    // High-DPI scaling is on by default in Qt 6; fractional factors are kept as the desktop gives them.
    if (asksOnlyForText(argc, argv)) {
        QCoreApplication core(argc, argv);
        shell::setApplicationFacts();
        shell::useLanguage(shell::desktopLanguage());
        const std::optional<shell::Language> language = askedLanguage(core.arguments());
        if (!language) return 1;
        shell::useLanguage(*language);
        QCommandLineParser parser;
        describe(parser, shell::languageOption());
        parser.process(core); // answers and ends the program
        return 0;
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication qapp(argc, argv);
    shell::setUpApplication();
    // The desktop's language unless --lang chooses another, for the messages about the command
    // line too.
    shell::useLanguage(shell::desktopLanguage());
    const std::optional<shell::Language> language = askedLanguage(qapp.arguments());
    if (!language) return 1; // as for an option it does not know
    shell::useLanguage(*language);

    // Anything that is neither an option nor a file is refused and ends the program.
    QCommandLineParser parser;
    describe(parser, shell::languageOption());
    parser.process(qapp);

    // quotamira FILE: the household file opened once the main menu is shown; one that cannot be
    // used is told and the program goes on, empty.
    const QStringList files = parser.positionalArguments();
    shell::Application program(shell::Application::Options{});
    program.start(files.isEmpty() ? QString() : fileArgument(files.first(), argc, argv));
    return QApplication::exec();
}
