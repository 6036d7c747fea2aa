/*
 * Builds a window's named controls, looks them up by name and kind, and composes its title from
 * the caption and the App's household file state. The map keyed by name owns each control, while
 * m_order keeps raw pointers in creation order; the tab order falls back on that order after the
 * names setTabOrder lists. A lookup of a missing name, or of a control of another kind, throws a
 * logic_error as a programming error. Caption changes and closing are handed to the App.
 */
#include "window.h"
#include "calc/translate.h"

#include "app.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace core {

Window::Window(App& app, std::string name, std::string caption)
    : m_app(app)
    , m_name(std::move(name))
    , m_caption(std::move(caption)) {}

Window::~Window() = default;

namespace {

// The title's forms, each whole: %1 the caption, %2 the open file's name.
constexpr const char* kTitleUnsaved = QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "%1 — * sense desar");
// These two forms have no words to translate, so they are used as they stand; only the form
// without a file name goes through translate.
constexpr std::string_view kTitleFileUnsaved = "%1 — *%2";
constexpr std::string_view kTitleFile = "%1 — %2";

} // namespace

// An unsaved household outweighs FileMark: under WhenUnsaved the file's name is shown too when one
// is open. With caption "Quotes" and file "casa", unsaved gives "Quotes — *casa"; saved gives
// "Quotes — casa" under FileName and plain "Quotes" under WhenUnsaved.
std::string Window::title() const {
    if (fileMark == FileMark::None) return m_caption;
    const std::string& file = m_app.fileName();
    if (m_app.unsaved())
        return calc::withArguments(file.empty() ? calc::translate("Quotamira", kTitleUnsaved)
                                                : std::string(kTitleFileUnsaved),
                                   {m_caption, file});
    if (fileMark == FileMark::FileName && !file.empty())
        return calc::withArguments(kTitleFile, {m_caption, file});
    return m_caption;
}

void Window::setCaption(std::string caption) {
    // The same caption again returns before the App is told, so the App hears only of real
    // changes.
    if (caption == m_caption) return;
    m_caption = std::move(caption);
    m_app.captionChanged(*this);
}

// The control is built before the name is checked; on a repeated name it is destroyed as the
// exception leaves, so m_order holds only controls the map owns.
template <class T, class... A> T& Window::add(const std::string& name, A&&... args) {
    auto c = std::make_unique<T>(*this, name, std::forward<A>(args)...);
    T& ref = *c;
    auto [it, inserted] = m_controls.emplace(name, std::move(c));
    if (!inserted)
        throw std::logic_error("control repetit: " + m_name + "." + name); // untranslated: programmer's error
    m_order.push_back(&ref);
    return ref;
}

void Window::setTabOrder(const std::vector<std::string>& names) {
    // Each call replaces the earlier list; an unknown name throws once the names before it are
    // already taken.
    m_tabFirst.clear();
    for (const std::string& name : names) {
        const Control* c = find(name);
        if (!c)
            throw std::logic_error(
                "ordre de tabulació amb un control que no existeix: " + // untranslated: programmer's error
                m_name + "." + name);
        m_tabFirst.push_back(c);
    }
}

std::vector<const Control*> Window::tabOrder() const {
    // Created A, B, C with setTabOrder({"C"}) walks C, A, B.
    std::vector<const Control*> order = m_tabFirst;
    for (const Control* c : m_order)
        if (std::find(m_tabFirst.begin(), m_tabFirst.end(), c) == m_tabFirst.end()) order.push_back(c);
    return order;
}

Field& Window::addField(const std::string& name) {
    return add<Field>(name);
}
Label& Window::addLabel(const std::string& name, std::string caption) {
    return add<Label>(name, std::move(caption));
}
Button& Window::addButton(const std::string& name, std::string caption, std::string tooltip) {
    Button& b = add<Button>(name, std::move(caption));
    b.setTooltip(std::move(tooltip));
    return b;
}
Grid& Window::addGrid(const std::string& name) {
    return add<Grid>(name);
}
Choice& Window::addChoice(const std::string& name, std::vector<std::string> items, std::string tooltip) {
    Choice& c = add<Choice>(name, std::move(items));
    c.setTooltip(std::move(tooltip));
    return c;
}

CheckBox& Window::addCheckBox(const std::string& name, std::string caption) {
    return add<CheckBox>(name, std::move(caption));
}

Control* Window::find(const std::string& name) const {
    auto it = m_controls.find(name);
    return it == m_controls.end() ? nullptr : it->second.get();
}

namespace {
// The kind is compared before the cast, so the static_cast only ever goes to the control's own
// type.
template <class T> T& check(Control* c, ControlKind t, const std::string& window, const std::string& name) {
    if (!c || c->kind() != t)
        throw std::logic_error("no existeix el control " + // untranslated: programmer's error
                               window + "." + name);
    return static_cast<T&>(*c);
}
} // namespace

Field& Window::field(const std::string& name) const {
    return check<Field>(find(name), ControlKind::Field, m_name, name);
}
Label& Window::label(const std::string& name) const {
    return check<Label>(find(name), ControlKind::Label, m_name, name);
}
Button& Window::button(const std::string& name) const {
    return check<Button>(find(name), ControlKind::Button, m_name, name);
}
Grid& Window::grid(const std::string& name) const {
    return check<Grid>(find(name), ControlKind::Grid, m_name, name);
}
Choice& Window::choice(const std::string& name) const {
    return check<Choice>(find(name), ControlKind::Choice, m_name, name);
}

CheckBox& Window::checkBox(const std::string& name) const {
    return check<CheckBox>(find(name), ControlKind::CheckBox, m_name, name);
}

// The window is handed to App::hide rather than destroyed.
void Window::close() {
    m_app.hide(*this);
}

} // namespace core
