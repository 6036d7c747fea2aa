// quotamira-scenario [--workbooks DIR] [--open FILE] FILE...: runs scenario files against the real program.
// Exit status: 0 every expectation held, 1 one failed, 2 a line that cannot be run.
#include "scenario_runner.h"
#include "shell/application.h"

#include <QApplication>

#include <algorithm>
#include <iostream>

int main(int argc, char* argv[]) {
    scenario::prepareHeadless();
    QApplication qapp(argc, argv);
    shell::setUpApplication();

    scenario::ScenarioRunner::Options options;
    QStringList files;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (int k = 0; k < args.size(); ++k) {
        if (args[k] == QLatin1String("--workbooks") && k + 1 < args.size()) {
            options.workbooksDir = args[++k];
        } else if (args[k] == QLatin1String("--open") && k + 1 < args.size()) {
            options.openFile = args[++k];
        } else if (args[k].startsWith(QLatin1String("--"))) {
            std::cerr << "quotamira-scenario: opció desconeguda " << args[k].toStdString() << '\n';
            return 2;
        } else {
            files << args[k];
        }
    }
    if (files.isEmpty()) {
        std::cerr << "Ús: quotamira-scenario [--workbooks CARPETA] [--open FITXER] FITXER...\n";
        return 2;
    }

    scenario::ScenarioRunner runner(options);
    int result = 0;
    for (const QString& f : files)
        result = std::max(result, runner.runFile(f, std::cout));
    std::cout.flush();
    return result;
}
