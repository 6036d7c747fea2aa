#include "window.h"

#include "app.h"

#include <stdexcept>

namespace core {

Window::Window(App& app, std::string nom, std::string caption)
    : m_app(app)
    , m_nom(std::move(nom))
    , m_caption(std::move(caption)) {}

Window::~Window() = default;

template <class T, class... A> T& Window::afegir(const std::string& nom, A&&... args) {
    auto c = std::make_unique<T>(*this, nom, std::forward<A>(args)...);
    T& ref = *c;
    auto [it, nou] = m_controls.emplace(nom, std::move(c));
    if (!nou) throw std::logic_error("control repetit: " + m_nom + "." + nom);
    m_ordre.push_back(&ref);
    return ref;
}

Field& Window::afegirCasella(const std::string& nom) {
    return afegir<Field>(nom);
}
Label& Window::afegirEtiqueta(const std::string& nom, std::string caption) {
    return afegir<Label>(nom, std::move(caption));
}
Button& Window::afegirBoto(const std::string& nom, std::string caption, std::string tooltip) {
    Button& b = afegir<Button>(nom, std::move(caption));
    b.setTooltip(std::move(tooltip));
    return b;
}
Grid& Window::afegirGraella(const std::string& nom) {
    return afegir<Grid>(nom);
}

Control* Window::buscar(const std::string& nom) const {
    auto it = m_controls.find(nom);
    return it == m_controls.end() ? nullptr : it->second.get();
}

namespace {
template <class T>
T& comprovar(Control* c, TipusControl t, const std::string& finestra, const std::string& nom) {
    if (!c || c->tipus() != t) throw std::logic_error("no existeix el control " + finestra + "." + nom);
    return static_cast<T&>(*c);
}
} // namespace

Field& Window::field(const std::string& nom) const {
    return comprovar<Field>(buscar(nom), TipusControl::Casella, m_nom, nom);
}
Label& Window::label(const std::string& nom) const {
    return comprovar<Label>(buscar(nom), TipusControl::Etiqueta, m_nom, nom);
}
Button& Window::button(const std::string& nom) const {
    return comprovar<Button>(buscar(nom), TipusControl::Boto, m_nom, nom);
}
Grid& Window::grid(const std::string& nom) const {
    return comprovar<Grid>(buscar(nom), TipusControl::Graella, m_nom, nom);
}

void Window::tancar() {
    m_app.amagar(*this);
}

} // namespace core
