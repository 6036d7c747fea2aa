// The named controls of a window: text boxes (Field), labels, buttons and schedule grids.
// They hold what the screen shows; the Qt binder mirrors them into widgets by name.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace core {

class Window;

using Color = std::optional<std::uint32_t>; // 0xRRGGBB, or none (the toolkit's normal colour)

constexpr std::uint32_t rgb(int r, int g, int b) {
    return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

enum class TipusControl { Casella, Etiqueta, Boto, Graella };

class Control {
public:
    Control(Window& finestra, std::string nom, TipusControl tipus);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& nom() const { return m_nom; }
    TipusControl tipus() const { return m_tipus; }
    Window& finestra() const { return m_finestra; }

    bool visible() const { return m_visible; }
    void setVisible(bool v);
    const std::string& tooltip() const { return m_tooltip; }
    void setTooltip(std::string t) { m_tooltip = std::move(t); }

    // The one view of this control (the binder's widget), told whenever what it shows changes.
    std::function<void()> vista;

protected:
    void canviat() {
        if (vista) vista();
    }

private:
    Window& m_finestra;
    std::string m_nom;
    TipusControl m_tipus;
    bool m_visible = true;
    std::string m_tooltip;
};

enum class Alineacio { Esquerra, Centre, Dreta };

// A text box. Its text raises the change handlers whenever it changes, typed or written by code.
class Field : public Control {
public:
    Field(Window& finestra, std::string nom);

    const std::string& text() const { return m_text; }
    // Writes the text; nothing happens when it is the same text.
    void setText(std::string text);

    bool bloquejada() const { return m_bloquejada; }
    Field& bloquejar(bool b = true) {
        m_bloquejada = b;
        return *this;
    }
    int longitudMaxima() const { return m_longitudMaxima; } // 0: no limit
    Field& limitar(int n) {
        m_longitudMaxima = n;
        return *this;
    }
    bool filtrada() const { return m_filtrada; }
    Field& filtrar(bool f = true) {
        m_filtrada = f;
        return *this;
    }
    Alineacio alineacio() const { return m_alineacio; }
    Field& alinear(Alineacio a) {
        m_alineacio = a;
        return *this;
    }
    // The name the user knows the box by, for messages ("Terminis").
    const std::string& etiqueta() const { return m_etiqueta; }
    Field& etiquetar(std::string e) {
        m_etiqueta = std::move(e);
        return *this;
    }
    // Amount boxes are marked while their text is not a number the locale reading takes.
    Field& importe(bool i) {
        m_importe = i;
        revisar();
        return *this;
    }
    bool noValid() const { return m_noValid; }

    Color colorFons() const { return m_colorFons; }
    void setColorFons(Color c);

    // The key filter of a key press: true when the key goes through, false (after a beep) when not.
    bool acceptarTecla(int codi);

    // A user's key typed at the end of the text, through the filter, lock and maximum length
    // (the model's own keyboard path, used where no widget is involved).
    void teclejar(int codi);

    std::vector<std::function<void()>> enCanviar;

private:
    void revisar();

    std::string m_text;
    bool m_bloquejada = false;
    int m_longitudMaxima = 0;
    bool m_filtrada = true;
    bool m_importe = true;
    bool m_noValid = false;
    Alineacio m_alineacio = Alineacio::Dreta;
    std::string m_etiqueta;
    Color m_colorFons;
};

class Label : public Control {
public:
    Label(Window& finestra, std::string nom, std::string caption = {});
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string c);

private:
    std::string m_caption;
};

class Button : public Control {
public:
    Button(Window& finestra, std::string nom, std::string caption = {});
    const std::string& caption() const { return m_caption; }
    // Reacts on the mouse press itself rather than on a completed click.
    bool enPremer = false;
    // Clickable controls show the pointing hand; a bare area over a picture keeps the arrow.
    bool punterMa = true;
    std::function<void()> enClicar;

private:
    std::string m_caption;
};

struct Cell {
    std::string text;
    Color color;
};

using FilaGraella = std::array<Cell, 5>;

// A five-column grid filled as a whole: the view is told once per refill, not once per cell.
class Grid : public Control {
public:
    Grid(Window& finestra, std::string nom);

    int files() const { return int(m_files.size()); }
    const Cell& cell(int fila, int columna) const {
        return m_files.at(std::size_t(fila))[std::size_t(columna)];
    }
    const std::vector<FilaGraella>& dades() const { return m_files; }
    // scheduleTerms: the terms of the schedule the rows show (term t in row t + 2), 0 for none.
    void omplir(std::vector<FilaGraella>&& files, int scheduleTerms = 0);
    int scheduleTerms() const { return m_scheduleTerms; }
    // Takes the rows back for reuse by the next refill (keeps their storage).
    std::vector<FilaGraella> prendre();

    std::array<int, 5> ampladesTwips{};
    void setAmplades(std::array<int, 5> a);

    // The current row used to copy cells out; a row outside the grid is refused with an error.
    void setFilaActual(int fila);
    int filaActual() const { return m_filaActual; }

private:
    std::vector<FilaGraella> m_files;
    int m_filaActual = 0;
    int m_scheduleTerms = 0;
};

} // namespace core
