#include "application.h"

#include "calc/translate.h"
#include "language.h"
#include "pictures.h"
#include "quotamira_facts.h"
#include "reports/report_frame.h"
#include "screens/factory.h"
#include "screens/household_state.h"
#include "screens/menu.h"
#include "screens/menu_names.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>

#include <map>
#include <optional>
#include <string>
#include <vector>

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
    m_app.language = languageCode(currentLanguage()).toStdString();
    // After the pick's own event: the list picked from is one of the widgets made again.
    m_app.switchLanguage = [this](const std::string& code) {
        const std::optional<Language> language = languageFromCode(QString::fromStdString(code));
        if (!language) return;
        QTimer::singleShot(0, &m_queue, [this, language] { m_app.tick([&] { speak(*language); }); });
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

namespace {

// What a window showed besides the household's figures: which controls were shown, which one
// had the keyboard, and where the user had put it.
struct WindowState {
    std::string name;
    std::map<std::string, bool> visible;
    std::string focus;
    std::optional<QPoint> userPlace;
};

} // namespace

void Application::speak(Language language) {
    if (language == currentLanguage()) return;
    // The menu's list shows the language the program still speaks.
    auto keepLanguage = [this] {
        if (auto* menu = dynamic_cast<screens::Form2*>(m_app.existing(::Form2::kWindow)))
            menu->showLanguage(m_app.language);
    };
    if (m_app.modalWindow()) return keepLanguage();
    const household::Household figures = screens::collectHousehold(m_app, m_files.schema());
    if (const std::string problem = screens::householdRestoreProblem(figures); !problem.empty()) {
        keepLanguage();
        m_app.inform(calc::withArguments(
            calc::translate("Form2", "La llengua no ha canviat: les xifres no es podrien refer igual. %1"),
            {problem}));
        return;
    }
    const bool unsaved = m_app.unsaved();
    std::vector<WindowState> windows;
    for (core::Window* w : m_app.windows()) {
        WindowState& state = windows.emplace_back();
        state.name = w->name();
        for (const core::Control* c : w->controls())
            state.visible[c->name()] = c->visible();
        if (QWidget* top = m_windows.widget(*w); top && top->focusWidget())
            state.focus = top->focusWidget()->objectName().toStdString();
        state.userPlace = m_windows.userPlace(w->name());
    }
    std::vector<std::string> shown;
    for (const core::Window* w : m_app.shownWindows())
        shown.push_back(w->name());
    const auto charts = m_paper.shownCharts();

    useLanguage(language);
    m_app.language = languageCode(language).toStdString();
    m_app.destroyAll();
    screens::restoreHousehold(m_app, figures);
    for (const WindowState& state : windows) {
        core::Window& w = m_app.window(state.name);
        for (core::Control* c : w.controls())
            if (auto v = state.visible.find(c->name()); v != state.visible.end()) c->setVisible(v->second);
    }
    for (const std::string& name : shown)
        m_app.open(name);
    for (const WindowState& state : windows) {
        if (state.userPlace) m_windows.putAtUserPlace(state.name, *state.userPlace);
        if (QWidget* focus = m_windows.controlWidget(state.name, state.focus))
            focus->setFocus(Qt::OtherFocusReason);
    }
    for (const auto& [window, panel] : charts)
        if (core::Window* w = m_app.existing(window)) m_paper.run(*w, panel, core::App::PaperCommand::Chart);
    // The charts shown again stand over their windows; the window that was active is again.
    if (!shown.empty()) m_app.open(shown.back());
    if (unsaved)
        m_app.markChanged();
    else
        m_app.markSaved();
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
