// quotamira-soak --seed S --actions N: random user actions against the real program (offscreen,
// scripted), every rule checked after each one. Exit status 0 when every rule held; 1 when one
// failed, after printing the seed, the action, the rule and a shrunk scenario that shows it.
//
//   --replay FILE        the actions of a scenario file, the rules checked after each
//   --out DIR            where a failing scenario is written (default: the current folder)
//   --shrink-seconds S   time allowed to shrink a failure (default 120)
//   --progress N         a progress line every N actions
//   --reopen-every N     saves the household and opens it again every N actions, checking every figure
//   --trace              every line as it runs
//   --plant-fault NAME   a fault planted on purpose, for the soak's own test (see soak::Options)
#include "driver.h"
#include "scenario_runner.h"
#include "shell/application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iostream>

namespace {

std::uint64_t g_seed = 0;

// A crash ends the soak before it can shrink anything: at least the seed and the action, which
// --actions and --trace then repeat. (Built with the sanitizers, theirs is the better report.)
[[maybe_unused]] void crashed(int signal) { // unused in sanitizer builds
    char text[160];
    const int n =
        std::snprintf(text, sizeof text,
                      "\nquotamira-soak: seed %llu crashed at action %ld (signal %d); repeat it with "
                      "--seed %llu --actions %ld --trace\n",
                      static_cast<unsigned long long>(g_seed), soak::g_currentAction.load(), signal,
                      static_cast<unsigned long long>(g_seed), soak::g_currentAction.load());
    if (n > 0) {
        const ssize_t written = write(STDERR_FILENO, text, std::size_t(std::min(n, int(sizeof text) - 1)));
        static_cast<void>(written);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void reportCrashes() {
#if !defined(__SANITIZE_ADDRESS__)
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS})
        std::signal(s, crashed);
#endif
}

int usage() {
    std::cerr << "Ús: quotamira-soak [--seed S] [--actions N] [--out CARPETA] [--shrink-seconds S] "
                 "[--progress N] [--reopen-every N] "
                 "[--trace]\n"
                 "    quotamira-soak --replay FITXER\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    scenario::prepareHeadless();
    QApplication qapp(argc, argv);
    shell::setUpApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Accions d'usuari a l'atzar contra el programa real, amb les regles de les pantalles "
                       "comprovades després de cadascuna."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    auto option = [&parser](const char* name, const char* value, const char* description) {
        QCommandLineOption o(QString::fromLatin1(name), QString::fromUtf8(description),
                             QString::fromLatin1(value));
        parser.addOption(o);
        return o;
    };
    const QCommandLineOption seedOption = option("seed", "S", "Llavor de les accions (1 si no es dona).");
    const QCommandLineOption actionsOption = option("actions", "N", "Nombre d'accions (1000 si no es dona).");
    const QCommandLineOption replayOption =
        option("replay", "FITXER", "Repeteix les accions d'un escenari, amb les regles comprovades.");
    const QCommandLineOption outOption =
        option("out", "CARPETA", "On s'escriu l'escenari d'una fallada (la carpeta actual si no es dona).");
    const QCommandLineOption shrinkOption =
        option("shrink-seconds", "S", "Temps per reduir una fallada (120 si no es dona).");
    const QCommandLineOption progressOption = option("progress", "N", "Una línia de progrés cada N accions.");
    const QCommandLineOption faultOption =
        option("plant-fault", "NOM", "Una fallada plantada a propòsit, per a la prova del mateix soak.");
    const QCommandLineOption reopenOption =
        option("reopen-every", "N", "Desa la llar i la torna a obrir cada N accions, comprovant cada xifra.");
    const QCommandLineOption traceOption(QStringLiteral("trace"),
                                         QStringLiteral("Cada línia mentre s'executa."));
    parser.addOption(traceOption);
    if (!parser.parse(QCoreApplication::arguments())) return usage();
    if (parser.isSet(helpOption)) parser.showHelp(0);
    if (parser.isSet(versionOption)) parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) return usage();

    soak::Options options;
    std::uint64_t seed = 1;
    long actions = 1000;
    bool ok = true;
    if (parser.isSet(seedOption)) seed = parser.value(seedOption).toULongLong(&ok);
    if (ok && parser.isSet(actionsOption)) actions = parser.value(actionsOption).toLong(&ok);
    if (ok && parser.isSet(shrinkOption)) options.shrinkSeconds = parser.value(shrinkOption).toDouble(&ok);
    if (ok && parser.isSet(progressOption)) options.progressEvery = parser.value(progressOption).toLong(&ok);
    if (ok && parser.isSet(reopenOption)) options.reopenEvery = parser.value(reopenOption).toLong(&ok);
    if (!ok || actions < 0) return usage();
    const QString replay = parser.value(replayOption);
    if (parser.isSet(outOption)) options.failureDir = parser.value(outOption);
    if (parser.isSet(faultOption)) options.plantedFault = parser.value(faultOption).toStdString();
    options.trace = parser.isSet(traceOption);

    // Workbooks go to a folder of the run, removed with everything in it at the end.
    QTemporaryDir workbooks;
    if (!workbooks.isValid()) {
        std::cerr << "quotamira-soak: no es pot crear la carpeta temporal dels llibres\n";
        return 2;
    }
    options.workbooksDir = workbooks.path();
    g_seed = seed;
    reportCrashes();
    soak::Driver driver(options, std::cout);
    const int result = replay.isEmpty() ? driver.soak(seed, actions) : driver.replay(replay);
    std::cout.flush();
    return result;
}
