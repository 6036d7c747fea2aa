#include "controls.h"

#include "app.h"
#include "calc/amounts.h"
#include "calc/errors.h"
#include "window.h"

namespace core {

namespace {

std::size_t longitudUtf8(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void treureDarrerCaracter(std::string& s) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80)
        s.pop_back();
    if (!s.empty()) s.pop_back();
}

} // namespace

Control::Control(Window& finestra, std::string nom, TipusControl tipus)
    : m_finestra(finestra)
    , m_nom(std::move(nom))
    , m_tipus(tipus) {}

void Control::setVisible(bool v) {
    if (m_visible == v) return;
    m_visible = v;
    canviat();
}

Field::Field(Window& finestra, std::string nom)
    : Control(finestra, std::move(nom), TipusControl::Casella) {}

void Field::revisar() {
    m_noValid = m_importe && !calc::ProvarLeerImporte(m_text).has_value();
}

void Field::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    revisar();
    canviat();
    App& app = finestra().app();
    // Handlers may add or replace handlers of other boxes, never of this one: index loop is safe.
    for (std::size_t k = 0; k < enCanviar.size(); ++k)
        app.trampa(enCanviar[k]);
}

void Field::setColorFons(Color c) {
    if (c == m_colorFons) return;
    m_colorFons = c;
    canviat();
}

bool Field::acceptarTecla(int codi) {
    if (!m_filtrada || calc::FiltrarTecla(codi) != 0) return true;
    finestra().app().platform().beep();
    return false;
}

void Field::teclejar(int codi) {
    App& app = finestra().app();
    if (!app.usuariTecla(*this, codi) || m_bloquejada) return;
    std::string nou = m_text;
    if (codi == 8) {
        treureDarrerCaracter(nou);
    } else if (codi == 13) {
        return;
    } else {
        if (m_longitudMaxima > 0 && longitudUtf8(nou) >= std::size_t(m_longitudMaxima)) return;
        if (codi < 0x80) {
            nou.push_back(char(codi));
        } else if (codi < 0x800) {
            nou.push_back(char(0xC0 | (codi >> 6)));
            nou.push_back(char(0x80 | (codi & 0x3F)));
        } else {
            nou.push_back(char(0xE0 | (codi >> 12)));
            nou.push_back(char(0x80 | ((codi >> 6) & 0x3F)));
            nou.push_back(char(0x80 | (codi & 0x3F)));
        }
    }
    app.usuariEdita(*this, nou);
}

Label::Label(Window& finestra, std::string nom, std::string caption)
    : Control(finestra, std::move(nom), TipusControl::Etiqueta)
    , m_caption(std::move(caption)) {}

void Label::setCaption(std::string c) {
    if (c == m_caption) return;
    m_caption = std::move(c);
    canviat();
}

Button::Button(Window& finestra, std::string nom, std::string caption)
    : Control(finestra, std::move(nom), TipusControl::Boto)
    , m_caption(std::move(caption)) {}

Grid::Grid(Window& finestra, std::string nom)
    : Control(finestra, std::move(nom), TipusControl::Graella) {}

void Grid::omplir(std::vector<FilaGraella>&& files, int scheduleTerms) {
    m_files = std::move(files);
    m_filaActual = 0;
    m_scheduleTerms = scheduleTerms;
    canviat();
}

std::vector<FilaGraella> Grid::prendre() {
    std::vector<FilaGraella> r = std::move(m_files);
    m_files.clear();
    m_scheduleTerms = 0;
    return r;
}

void Grid::setAmplades(std::array<int, 5> a) {
    ampladesTwips = a;
    canviat();
}

void Grid::setFilaActual(int fila) {
    if (fila < 0 || fila >= files())
        throw calc::ErrorAplicacio(calc::errnum::kFilaNoValida, "Valor de fila no vàlid");
    m_filaActual = fila;
}

} // namespace core
