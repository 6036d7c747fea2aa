// The application model: the windows (created on first use, hidden, destroyed), which one is
// active, the shared values, and the error trap every computing event handler runs inside.
//
// Layers, each using only those before it: calc (amounts and loan maths, pure C++) <- core (this
// model) <- screens (the windows' own rules) <- reports (workbooks) <- shell (the Qt front end:
// widgets mirroring the model). Beside them, on calc and Qt, and used by shell: files (the one
// safe way to save what the user asks for), household (the household file) and shell/paper
// (charts, printing and PDF, reached through shell/paper/module.h).
#pragma once

#include "calc/module1.h"
#include "platform.h"
#include "window.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core {

// What the view is told about the windows' lives.
class AppObserver {
public:
    virtual ~AppObserver() = default;
    virtual void windowCreated(Window&) {}
    virtual void windowShown(Window&) {}
    virtual void windowHidden(Window&) {}
    virtual void windowDestroyed(Window&) {}
    virtual void windowActivated(Window&) {}
    virtual void windowMoved(Window&, int /*xTwips*/, int /*yTwips*/) {}
    virtual void windowCaptionChanged(Window&) {}
};

using WindowFactory = std::function<std::unique_ptr<Window>(App&, const std::string& name)>;

class App {
public:
    App(Platform& platform, WindowFactory factory);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Platform& platform() { return m_platform; }
    calc::Module1& module1() { return m_module1; }
    void setObserver(AppObserver* o) { m_observer = o; }

    // The window, created hidden with its load actions on first use.
    Window& window(const std::string& name);
    Window* existing(const std::string& name) const;
    template <class W> W& window(const std::string& name) { return static_cast<W&>(window(name)); }

    // Create if needed, show as an independent window, bring forward and activate.
    void open(const std::string& name);
    void hide(Window& w);
    void destroy(Window& w);
    // The window becomes the program's active one: placed, then its activation actions.
    void activate(Window& w);
    Window* active() const { return m_active; }
    // Every window there is now, by name.
    std::vector<Window*> windows() const;
    // The shown windows, the one activated longest ago first and the active one last.
    std::vector<Window*> shownWindows() const;
    // Every window goes at once, none activated in between: they are about to be made again.
    void destroyAll();
    void move(Window& w, int xTwips, int yTwips);
    // The window's title changed: its caption (Window::setCaption), or the household file's state
    // it shows.
    void captionChanged(Window& w);

    // The user's own doings, from the view. Each runs as one event: handlers inside the trap,
    // windows destroyed meanwhile are freed when the event ends.
    void userEdits(Field& f, const std::string& text);
    bool userKey(Field& f, int code);
    void userClicks(Button& b);
    void userChooses(Choice& c, int index);
    // A click on a check box: checked becomes unchecked and back; a disabled one stays.
    void userToggles(CheckBox& c);
    // Enter in a box (after its key filter passed it).
    void userEnters(Field& f);
    void userActivates(Window& w);
    void userCloses(Window& w);
    void tick(const std::function<void()>& action);

    // The per-screen help: marker set, the window named `helpWindow` shown modally, marker emptied,
    // opener active.
    void screenHelp(Window& who, const std::string& helpWindow, const std::string& marker);
    // The window shown modally now, or null. The other windows wait behind it: what still reaches
    // them from the user (a screen reader's press, a click queued before it came up) is ignored.
    const Window* modalWindow() const { return m_modal; }
    bool waitsBehindModal(const Window& w) const { return m_modal && m_modal != &w; }

    // While set, messages are kept here instead of shown (Yes/No questions then get No): opening a
    // household file replays typing whose messages the user saw when typing it.
    void keepMessages(std::vector<std::string>* kept) { m_keptMessages = kept; }

    // Message helpers.
    void inform(const std::string& text); // OK, information icon, "QUOTAMIRA"
    bool ask(const std::string& text);    // Yes/No, question icon, "QUOTAMIRA"
    void standardError(int number, const std::string& source, const std::string& description);
    void pointer(Pointer p);
    Pointer currentPointer() const { return m_pointer; }

    // Runs a computing routine inside the standard error trap: an exception becomes the
    // standard error message and never leaves the handler.
    void trap(const std::function<void()>& routine);

    void quit();
    bool running() const { return m_running; }

    // Writes the workbook of a screen: report for its "Generar full de càlcul" button (the
    // desktop opens it), saveReport for "Desa el full de càlcul com a..." (where the user
    // chooses). Set by whoever puts the program together, since workbooks are a layer above the
    // screens.
    std::function<void(Window&)> report;
    std::function<void(Window&)> saveReport;

    // The household file's commands from the main menu or their shortcuts. Set by whoever puts
    // the program together, since files are a layer above the screens. True when the command
    // went through (saved, opened); false when it failed or the user cancelled it.
    enum class FileCommand { Save, SaveAs, Open };
    std::function<bool(FileCommand)> fileCommand;

    // A chart, a print or a PDF of what a window shows: a simulation panel, named by its calculate
    // button, or the whole window (an empty panel). Set by whoever puts the program together,
    // since charts and paper are the toolkit's.
    enum class PaperCommand { Chart, Print, Pdf };
    std::function<void(Window&, const std::string& panel, PaperCommand)> paper;

    // The language the windows speak ("ca", "es" or "en"), and what picking another on the main
    // menu does: every window made again in it, with the figures, marks and places it had. Set by
    // whoever puts the program together, since languages are the toolkit's.
    std::string language = "ca";
    std::function<void(const std::string& language)> switchLanguage;

    // Runs once the splash has handed over to the main menu: what the start was asked for besides
    // (a household file named on the command line). Set by whoever puts the program together.
    std::function<void()> started;

    // Whether figures changed since the last save or open: the user's edits and calculations.
    bool unsaved() const { return m_unsaved; }
    void markChanged() { setUnsaved(true); }
    void markSaved() { setUnsaved(false); }
    // The name of the open household file, shown to the user; empty when none is open.
    const std::string& fileName() const { return m_fileName; }
    void setFileName(std::string name);

    // Before the figures on screen give way (leaving, opening another file): with unsaved
    // figures, asks question with Save, Discard and Cancel. True when the figures were
    // saved, or there was nothing to save, or the user lets them go; false when the user cancels
    // or the save did not happen (failed, or its file dialog cancelled).
    bool settleUnsaved(const std::string& question);

private:
    class Event;
    void windowHidden(Window& w);
    void activateLastShown(); // the shown window activated most recently
    void setUnsaved(bool unsaved);
    void fileStateChanged();

    Platform& m_platform;
    WindowFactory m_factory;
    AppObserver* m_observer = nullptr;
    calc::Module1 m_module1;
    std::map<std::string, std::unique_ptr<Window>, std::less<>> m_windows;
    std::vector<std::unique_ptr<Window>> m_toFree;
    std::vector<Window*> m_activationOrder; // most recent last
    Window* m_active = nullptr;
    Window* m_modal = nullptr;
    int m_depth = 0;
    Pointer m_pointer = Pointer::Normal;
    bool m_running = true;
    bool m_unsaved = false;
    std::string m_fileName;
    std::vector<std::string>* m_keptMessages = nullptr;
};

} // namespace core
