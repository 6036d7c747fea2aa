// A window of the program: its named controls, its load and activation actions, its place.
#pragma once

#include "controls.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {

class App;

class Window {
public:
    Window(App& app, std::string name, std::string caption);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return m_name; }
    // The caption as designed: what workbooks and printouts head their pages with.
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);
    // What the window's title bar shows: the caption, followed by the household file's state
    // where the window shows it (fileMark).
    std::string title() const;
    App& app() const { return m_app; }

    // Controls by name ("Text7", "Text1(3)"); a missing name is a programming error (throws).
    Field& field(const std::string& name) const;
    Label& label(const std::string& name) const;
    Button& button(const std::string& name) const;
    Grid& grid(const std::string& name) const;
    Choice& choice(const std::string& name) const;
    CheckBox& checkBox(const std::string& name) const;
    Control* find(const std::string& name) const;
    const std::vector<Control*>& controls() const { return m_order; }
    // The order the Tab key walks the controls: those the screen names first (setTabOrder), in
    // its order, then the others in the order they were created. The view follows it.
    void setTabOrder(const std::vector<std::string>& names);
    std::vector<const Control*> tabOrder() const;
    const std::string& text(const std::string& name) const { return field(name).text(); }

    bool isShown() const { return m_shown; }

    // Where activation places the window (twips from the screen's left and top); none: centred.
    std::optional<std::pair<int, int>> positionTwips;
    // The background colour of the window, for the view.
    Color background;
    // Only ever shown modally (App::screenHelp): the view makes it a dialog.
    bool modal = false;
    // How much of the household file's state the title shows after the caption: nothing; the
    // mark of unsaved figures only; or the open file's name as well, marked while unsaved.
    enum class FileMark { None, WhenUnsaved, FileName };
    FileMark fileMark = FileMark::None;

    // Load actions: once, when the window is created (shown or read by another screen).
    virtual void load() {}
    // Activation actions, after the window has been placed.
    virtual void activate() {}
    // The desktop's close control: by default the same as leaving with the exit button.
    virtual void close();
    // The open household file, or whether its figures are saved, changed.
    virtual void fileStateChanged() {}

    // Building the window: controls are added once.
    Field& addField(const std::string& name);
    Label& addLabel(const std::string& name, std::string caption = {});
    Button& addButton(const std::string& name, std::string caption = {}, std::string tooltip = {});
    Grid& addGrid(const std::string& name);
    Choice& addChoice(const std::string& name, std::vector<std::string> items, std::string tooltip = {});
    CheckBox& addCheckBox(const std::string& name, std::string caption = {});

private:
    friend class App;
    template <class T, class... A> T& add(const std::string& name, A&&... args);

    App& m_app;
    std::string m_name;
    std::string m_caption;
    bool m_shown = false;
    std::map<std::string, std::unique_ptr<Control>, std::less<>> m_controls;
    std::vector<Control*> m_order;          // creation order
    std::vector<const Control*> m_tabFirst; // named by setTabOrder
};

} // namespace core
