// The program put together: the desktop (QtPlatform), the model (core::App with the screens'
// windows) and its view (WindowManager). main() runs one; the scenario runner and the widget
// tests make a fresh one per scenario or test, scripted.
#pragma once

#include "core/app.h"
#include "household_files.h"
#include "language.h"
#include "paper_commands.h"
#include "qt_platform.h"
#include "window_manager.h"

#include <QObject>
#include <QString>

namespace shell {

class Application {
public:
    struct Options {
        bool scripted = false;
        QString workbooksDir; // scripted: where workbooks go as 1.xlsx, 2.xlsx...
        int splashIntervalMs = 2000;
    };

    explicit Application(const Options& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shows the splash; the main menu follows after its interval or a key press. A household file
    // given is opened once the main menu is shown, so that a message about it stands over the menu,
    // never over the splash, which goes away by itself.
    void start(const QString& householdFile = {});

    // The program in another language for the rest of the run: its translations installed, every
    // window made again in it, with the household's figures and marks, the windows shown where
    // they were and the same one active, the household file and its unsaved state as they were.
    // A household that would not come back whole keeps the language as it is, and says why.
    void speak(Language language);

    core::App& app() { return m_app; }
    QtPlatform& platform() { return m_platform; }
    WindowManager& windows() { return m_windows; }
    HouseholdFiles& files() { return m_files; }
    PaperCommands& paper() { return m_paper; }

private:
    QtPlatform m_platform;
    core::App m_app;
    WindowManager m_windows;
    HouseholdFiles m_files;
    PaperCommands m_paper;
    QObject m_queue; // what waits for the event that queued it to end; dropped with the program
};

// The program's name, version and organisation, all a command line's --version needs.
void setApplicationFacts();
// Application-wide settings done once before any window: names, icon, translations.
void setUpApplication();

} // namespace shell
