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
    Window(App& app, std::string nom, std::string caption);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& nom() const { return m_nom; }
    const std::string& caption() const { return m_caption; }
    App& app() const { return m_app; }

    // Controls by name ("Text7", "Text1(3)"); a missing name is a programming error (throws).
    Field& field(const std::string& nom) const;
    Label& label(const std::string& nom) const;
    Button& button(const std::string& nom) const;
    Grid& grid(const std::string& nom) const;
    Control* buscar(const std::string& nom) const;
    const std::vector<Control*>& controls() const { return m_ordre; }
    const std::string& text(const std::string& nom) const { return field(nom).text(); }

    bool mostrada() const { return m_mostrada; }

    // Where activation places the window (twips from the screen's left and top); none: centred.
    std::optional<std::pair<int, int>> posicioTwips;
    // The background colour of the window, for the view.
    Color colorFons;

    // Load actions: once, when the window is created (shown or read by another screen).
    virtual void carregar() {}
    // Activation actions, after the window has been placed.
    virtual void activar() {}
    // The desktop's close control: by default the same as leaving with the exit button.
    virtual void tancar();

    // Building the window: controls are added once, in tab order for the boxes.
    Field& afegirCasella(const std::string& nom);
    Label& afegirEtiqueta(const std::string& nom, std::string caption = {});
    Button& afegirBoto(const std::string& nom, std::string caption = {}, std::string tooltip = {});
    Grid& afegirGraella(const std::string& nom);

private:
    friend class App;
    template <class T, class... A> T& afegir(const std::string& nom, A&&... args);

    App& m_app;
    std::string m_nom;
    std::string m_caption;
    bool m_mostrada = false;
    std::map<std::string, std::unique_ptr<Control>, std::less<>> m_controls;
    std::vector<Control*> m_ordre; // creation order, also the tab order of the boxes
};

} // namespace core
