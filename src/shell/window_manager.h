// The view of the model's windows: one top-level widget per model window, built from its layout
// when the model creates the window, bound to it by name, shown, hidden, raised, moved and
// destroyed as the model says. Activation and the desktop's close control go back to the model,
// which decides (the Qt close itself is always refused).
#pragma once

#include "binder.h"
#include "core/app.h"

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace shell {

class WindowManager : public QObject, public core::AppObserver {
    Q_OBJECT
public:
    explicit WindowManager(core::App& app, QObject* parent = nullptr);
    ~WindowManager() override;

    core::App& app() { return m_app; }

    // The splash's wait before the main menu (2000 ms; tests shorten it).
    void setSplashInterval(int ms) { m_splashInterval = ms; }
    int splashInterval() const { return m_splashInterval; }

    // The top-level widget of a window, or null when the window does not exist.
    QWidget* widget(const std::string& window) const;
    // What the window shows: its layout, inside the scroll area a window larger than its screen
    // scrolls; the top-level widget itself for a window without one (the splash).
    QWidget* content(const std::string& window) const;
    QWidget* widget(const core::Window& window) const { return widget(window.name()); }
    // The widget bound to a control, or null.
    QWidget* controlWidget(const std::string& window, const std::string& control) const;
    QWidget* controlWidget(const core::Control& c) const {
        return controlWidget(c.window().name(), c.name());
    }
    const Binder* binder(const std::string& window) const;

    // Where the user has put a window (its frame's corner), if anywhere: the window made again, in
    // another language, goes back there.
    std::optional<QPoint> userPlace(const std::string& window) const;
    void putAtUserPlace(const std::string& window, QPoint topLeft);

    // The program is ending: every window goes away without asking the model.
    void closeAll();

    // Shows a modal window and returns once it has closed (the model hid or destroyed it).
    void runModal(core::Window& window);

    // AppObserver
    void windowCreated(core::Window& w) override;
    void windowShown(core::Window& w) override;
    void windowHidden(core::Window& w) override;
    void windowDestroyed(core::Window& w) override;
    void windowActivated(core::Window& w) override;
    void windowMoved(core::Window& w, int xTwips, int yTwips) override;
    void windowCaptionChanged(core::Window& w) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        core::Window* model = nullptr;
        QPointer<QWidget> widget;
        std::unique_ptr<Binder> binder;
        bool placed = false;    // shown once already (centred windows are centred only then)
        QPoint placedAt;        // where the program last put it
        bool userMoved = false; // moved by the user: it stays there for the rest of the run
        // Shown, and not yet shown framed by the desktop: what the desktop does to it meanwhile
        // (framing, moving it) is not the user's doing, and it is kept inside the screen.
        bool settling = false;
        int corrections = 0; // moves back inside while settling, each answered by the desktop
    };

    Entry* entryFor(const QObject* watched);
    void userActivated(const std::string& window);
    void centre(QWidget* w);
    void placeInside(Entry& e, QPoint topLeft);
    void sizeToContents(QWidget* w) const;
    QMargins frameOf(const QWidget* w) const;
    QRect outerOf(const QWidget* w) const;
    bool keepInside(Entry& e);
    void startSettling(Entry& e);
    void settle(Entry& e);

    core::App& m_app;
    std::map<std::string, Entry, std::less<>> m_entries;
    int m_splashInterval = 2000;
    bool m_closing = false;
    // The desktop's frame around a window (title bar, borders), learnt from the first window it
    // framed: a window not yet framed is sized and placed as if it had the same.
    QMargins m_frame;
    const bool m_framesLater; // an X11 window manager frames a window before it shows it
    // The window the program itself asked the desktop to activate last, until the desktop
    // confirms it: activations of other windows arriving meanwhile are echoes of older requests.
    QPointer<QWidget> m_requested;
    QElapsedTimer m_requestedAt;
};

} // namespace shell
