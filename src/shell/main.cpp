// Quotamira: what a household's loans cost, today and if it changed them.
#include "household/household_file.h"
#include "shell/application.h"
#include "shell/language.h"

#include <QApplication>
#include <QCommandLineParser>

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

} // namespace

int main(int argc, char* argv[]) {
    // High-DPI scaling is on by default in Qt 6; fractional factors are kept as the desktop gives them.
    if (asksOnlyForText(argc, argv)) {
        QCoreApplication core(argc, argv);
        shell::setApplicationFacts();
        shell::useLanguage(shell::desktopLanguage());
        QCommandLineParser parser;
        describe(parser, shell::languageOption());
        parser.process(core); // answers and ends the program
        return 0;
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication qapp(argc, argv);
    shell::setUpApplication();
    // The desktop's language, for --help too, unless --lang chooses another.
    shell::useLanguage(shell::desktopLanguage());

    // --help and --version answer and end; anything else that is not a file is refused the same way.
    QCommandLineParser parser;
    const QCommandLineOption lang = shell::languageOption();
    describe(parser, lang);
    parser.process(qapp);
    const std::optional<shell::Language> language =
        shell::chosenLanguage(parser, lang, shell::currentLanguage());
    if (!language) return 1; // as for an option it does not know
    shell::useLanguage(*language);

    // quotamira FILE: the household file opened once the main menu is shown; one that cannot be
    // used is told and the program goes on, empty.
    const QStringList files = parser.positionalArguments();
    shell::Application program(shell::Application::Options{});
    program.start(files.isEmpty() ? QString() : fileArgument(files.first(), argc, argv));
    return QApplication::exec();
}
