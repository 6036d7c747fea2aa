/*
 * Owns the windows by name and creates each one through the factory the first time it is asked
 * for. It tracks the active window and the order in which windows were activated. Every user event
 * runs inside an Event guard that counts how deeply events are nested. A window destroyed during
 * an event moves to m_toFree and is freed only when the outermost event ends. Handlers run through
 * trap, which turns any exception into the standard error message. If an observer is set, it hears
 * of each window's creation, showing, hiding, destruction, activation, move and caption change.
 */
#include "app.h"

#include "calc/amounts.h"
#include "calc/errors.h"

#include <algorithm>
#include <new>
#include <utility>

namespace core {

// One user event: windows destroyed while it runs are freed only once it has ended, so no
// handler ever runs on a freed window.
class App::Event {
public:
    // Events can nest, for example when a handler opens a window, which then loads and activates.
    // Only the end of the outermost event clears m_toFree.
    explicit Event(App& app)
        : m_app(app) {
        ++m_app.m_depth;
    }
    ~Event() {
        if (--m_app.m_depth == 0) m_app.m_toFree.clear();
    }

private:
    App& m_app;
};

App::App(Platform& platform, WindowFactory factory)
    : m_platform(platform)
    , m_factory(std::move(factory)) {}

App::~App() {
    // The observer is unset before any window is freed.
    m_observer = nullptr;
    m_windows.clear();
    m_toFree.clear();
}

Window* App::existing(const std::string& name) const {
    auto it = m_windows.find(name);
    return it == m_windows.end() ? nullptr : it->second.get();
}

Window& App::window(const std::string& name) {
    if (Window* w = existing(name)) return *w;
    std::unique_ptr<Window> created = m_factory(*this, name);
    if (!created) throw std::logic_error("finestra desconeguda: " + name); // untranslated: programmer's error
    Window& w = *created;
    m_windows.emplace(name, std::move(created));
    // The observer hears of the new window before its load actions run, so the view already
    // mirrors it when load changes its controls. If load throws, the error is shown and the window
    // is still returned.
    if (m_observer) m_observer->windowCreated(w);
    trap([&] { w.load(); });
    return w;
}

void App::open(const std::string& name) {
    Event e(*this);
    Window& w = window(name);
    // Opening a window that is already shown only activates it, so windowShown is sent once per
    // showing.
    if (!w.m_shown) {
        w.m_shown = true;
        if (m_observer) m_observer->windowShown(w);
    }
    activate(w);
}

void App::hide(Window& w) {
    if (!w.m_shown) return;
    w.m_shown = false;
    if (m_observer) m_observer->windowHidden(w);
    windowHidden(w);
}

void App::windowHidden(Window& w) {
    // Hiding a window that is not the active one leaves activation unchanged.
    if (m_active != &w) return;
    m_active = nullptr;
    activateLastShown();
}

void App::activateLastShown() {
    // Walks back from the most recently activated window and skips hidden ones. If no window is
    // shown, nothing becomes active.
    for (auto it = m_activationOrder.rbegin(); it != m_activationOrder.rend(); ++it) {
        if ((*it)->m_shown) {
            activate(**it);
            return;
        }
    }
}

// The window is gone before another one is activated in its place: that one's activation reads
// the program as it now is, never the figures of the screen going away.
void App::destroy(Window& w) {
    const bool wasActive = m_active == &w;
    if (wasActive) m_active = nullptr;
    hide(w);
    std::erase(m_activationOrder, &w);
    auto it = m_windows.find(w.name());
    // This check lets a window that was already removed pass through. It then frees nothing a
    // second time and leaves alone any newer window registered under the same name.
    if (it != m_windows.end() && it->second.get() == &w) {
        if (m_observer) m_observer->windowDestroyed(w);
        // The window is moved here rather than freed, so handlers still on the stack keep using a
        // live window until the event ends.
        m_toFree.push_back(std::move(it->second));
        m_windows.erase(it);
    }
    if (wasActive) activateLastShown();
    // When called outside any event, the window is freed at once.
    if (m_depth == 0) m_toFree.clear();
}

std::vector<Window*> App::windows() const {
    std::vector<Window*> all;
    for (const auto& [name, w] : m_windows)
        all.push_back(w.get());
    return all;
}

std::vector<Window*> App::shownWindows() const {
    std::vector<Window*> shown;
    for (Window* w : m_activationOrder)
        if (w->m_shown) shown.push_back(w);
    // A shown window never activated (none today) comes before those that were.
    for (const auto& [name, w] : m_windows)
        if (w->m_shown && std::find(shown.begin(), shown.end(), w.get()) == shown.end())
            shown.insert(shown.begin(), w.get());
    return shown;
}

void App::destroyAll() {
    // The active window and the activation order are cleared first, so no destroy call below
    // activates another window in between.
    m_active = nullptr;
    m_activationOrder.clear();
    // Always takes the first entry, because destroy erases it from the map.
    while (!m_windows.empty())
        destroy(*m_windows.begin()->second);
}

void App::activate(Window& w) {
    // A window destroyed while it was being opened (a splash that hands over at once) is freed
    // when the event ends: it must not become, or be kept as, the active one.
    if (existing(w.name()) != &w) return;
    // Activating the window that is already active only tells the observer again. The window is
    // not placed again and its activation actions do not run.
    if (m_active == &w) {
        if (m_observer) m_observer->windowActivated(w);
        return;
    }
    m_active = &w;
    std::erase(m_activationOrder, &w);
    m_activationOrder.push_back(&w);
    if (m_observer) m_observer->windowActivated(w);
    // The window's stored place, if it has one, is reported before its activation actions run.
    if (w.positionTwips) move(w, w.positionTwips->first, w.positionTwips->second);
    trap([&] { w.activate(); });
}

void App::move(Window& w, int xTwips, int yTwips) {
    if (m_observer) m_observer->windowMoved(w, xTwips, yTwips);
}

void App::captionChanged(Window& w) {
    if (m_observer) m_observer->windowCaptionChanged(w);
}

void App::setUnsaved(bool unsaved) {
    // An unchanged state sends nothing, so captions and windows hear only of real changes.
    if (unsaved == m_unsaved) return;
    m_unsaved = unsaved;
    fileStateChanged();
}

void App::setFileName(std::string name) {
    if (name == m_fileName) return;
    m_fileName = std::move(name);
    fileStateChanged();
}

void App::fileStateChanged() {
    for (const auto& [name, w] : m_windows) {
        // Only windows that show the file mark get a caption update. Every window's
        // fileStateChanged runs in its own trap, so one failure does not stop the others.
        if (w->fileMark != Window::FileMark::None) captionChanged(*w);
        trap([&w] { w->fileStateChanged(); });
    }
}

bool App::settleUnsaved(const std::string& question) {
    if (!m_unsaved) return true;
    switch (m_platform.message(question, std::string(calc::kAppTitle), MessageButtons::SaveDiscardCancel,
                               MessageIcon::Question)) {
    case Reply::Save:
        // Save counts only when a file command is set and reports success. With no file command
        // set, the result is false, the same as a cancel.
        return fileCommand && fileCommand(FileCommand::Save);
    case Reply::Discard:
        return true;
    // Cancel, and any other reply, keep the figures as they are.
    default:
        return false;
    }
}

void App::userEdits(Field& f, const std::string& text) {
    Event e(*this);
    // The text is compared before setText so that only a real difference marks the file as
    // changed.
    if (f.text() != text) markChanged();
    f.setText(text);
}

bool App::userKey(Field& f, int code) {
    Event e(*this);
    bool passes = true;
    trap([&] { passes = f.acceptKey(code); });
    return passes;
}

void App::userEnters(Field& f) {
    // This is checked before the Event opens, so input meant for a window behind a modal one is
    // dropped without starting any event.
    if (waitsBehindModal(f.window())) return;
    Event e(*this);
    if (f.onEnter) trap(f.onEnter);
}

void App::userClicks(Button& b) {
    if (waitsBehindModal(b.window())) return;
    Event e(*this);
    if (b.onClick) trap(b.onClick);
}

void App::userChooses(Choice& c, int index) {
    if (waitsBehindModal(c.window())) return;
    Event e(*this);
    trap([&] { c.setCurrent(index); });
}

void App::userToggles(CheckBox& c) {
    if (waitsBehindModal(c.window()) || !c.enabled()) return;
    Event e(*this);
    trap([&] { c.setChecked(!c.checked()); });
}

void App::userActivates(Window& w) {
    if (waitsBehindModal(w)) return;
    Event e(*this);
    if (w.m_shown && m_active != &w) activate(w);
}

void App::userCloses(Window& w) {
    if (waitsBehindModal(w)) return;
    Event e(*this);
    trap([&] { w.close(); });
}

void App::tick(const std::function<void()>& action) {
    Event e(*this);
    trap(action);
}

void App::screenHelp(Window& who, const std::string& helpWindow, const std::string& marker) {
    Event e(*this);
    m_module1.PasoAyuda = marker;
    Window& help = window(helpWindow);
    {
        // Modal from before the view is told it shows: the view shows a modal window only once,
        // by its modal loop.
        struct Modal {
            Window*& current;
            Window* outer;
            // Restores the outer modal window when the block is left, including when runModal
            // throws, so nested help windows unwind in order.
            ~Modal() { current = outer; }
        } modal{m_modal, std::exchange(m_modal, &help)};
        help.m_shown = true;
        if (m_observer) m_observer->windowShown(help);
        activate(help);
        m_platform.runModal(help);
    }
    // The help window is destroyed only after its modal loop ends. After that the marker is
    // emptied, and the opener is reactivated if it is still shown.
    destroy(help);
    m_module1.PasoAyuda.clear();
    if (who.m_shown) activate(who);
}

void App::inform(const std::string& text) {
    // While messages are being kept, nothing is shown; in that state ask answers false, that is,
    // No.
    if (m_keptMessages) return m_keptMessages->push_back(text);
    m_platform.message(text, std::string(calc::kAppTitle), MessageButtons::Ok, MessageIcon::Information);
}

bool App::ask(const std::string& text) {
    if (m_keptMessages) {
        m_keptMessages->push_back(text);
        return false;
    }
    return m_platform.message(text, std::string(calc::kAppTitle), MessageButtons::YesNo,
                              MessageIcon::Question) == Reply::Yes;
}

void App::standardError(int number, const std::string& source, const std::string& description) {
    if (m_keptMessages)
        return m_keptMessages->push_back(calc::standardErrorMessage(number, source, description));
    m_platform.message(calc::standardErrorMessage(number, source, description),
                       std::string(calc::kErrorTitle), MessageButtons::Ok, MessageIcon::None);
}

void App::pointer(Pointer p) {
    m_pointer = p;
    m_platform.pointer(p);
}

void App::trap(const std::function<void()>& routine) {
    try {
        routine();
    } catch (...) {
        const calc::Failure f = calc::describeCurrentException();
        // The pointer is set back to normal first, so a busy pointer left by the failed routine
        // does not stay on screen during the message.
        pointer(Pointer::Normal);
        standardError(f.number, f.source, f.description);
    }
    // The message box itself may throw nothing further: errors stop here.
}

void App::quit() {
    m_running = false;
    m_platform.quit();
}

} // namespace core
