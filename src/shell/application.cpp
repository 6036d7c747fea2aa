#include "application.h"

#include "language.h"
#include "pictures.h"
#include "quotamira_facts.h"
#include "reports/report_frame.h"
#include "screens/factory.h"
#include "screens/menu_names.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>

namespace shell {

Application::Application(const Options& options)
    : m_app(m_platform, screens::createWindow)
    , m_windows(m_app)
    , m_files(m_app)
    , m_paper(m_app, m_platform, m_windows) {
    m_platform.setScripted(options.scripted, options.workbooksDir);
    m_platform.setWindowManager(&m_windows);
    m_windows.setSplashInterval(options.splashIntervalMs);
    m_app.report = [](core::Window& w) { reports::generateReport(w); };
    m_app.saveReport = [](core::Window& w) {
        reports::generateReport(w, reports::xlsxFactory(), reports::Destination::ChosenFile);
    };
    m_app.fileCommand = [this](core::App::FileCommand c) { return m_files.run(c); };
    m_app.paper = [this](core::Window& w, const std::string& panel, core::App::PaperCommand c) {
        m_paper.run(w, panel, c);
    };
}

Application::~Application() {
    m_platform.setWindowManager(nullptr);
}

void Application::start(const QString& householdFile) {
    if (!householdFile.isEmpty()) {
        // After the hand-over has ended: the menu is shown and active, and the splash is gone.
        m_app.started = [this, householdFile] {
            QTimer::singleShot(
                0, &m_queue, [this, householdFile] { m_app.tick([&] { m_files.openPath(householdFile); }); });
        };
    }
    m_app.open(frmSplash::kWindow);
}

void setApplicationFacts() {
    QCoreApplication::setApplicationName(QStringLiteral(QUOTAMIRA_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUOTAMIRA_VERSION));
    QCoreApplication::setOrganizationDomain(QStringLiteral("oriventa.cat"));
}

void setUpApplication() {
    // No display name: the desktop would add it to every window's and message box's title, which
    // must read exactly as designed.
    setApplicationFacts();
    QGuiApplication::setDesktopFileName(QStringLiteral(QUOTAMIRA_APP_ID));
    QGuiApplication::setWindowIcon(QIcon(picturePath("icona.svg")));
    // Windows are hidden and shown by the model; only the model ends the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::Catalan, QLocale::Spain));

    // Catalan until the program or the runner chooses (useLanguage), Qt's own buttons too.
    useLanguage(Language::Catalan);
}

} // namespace shell
