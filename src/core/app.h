// The application model: the windows (created on first use, hidden, destroyed), which one is
// active, the shared values, and the error trap every computing event handler runs inside.
//
// Layers: calc (pure maths) <- core (this model) <- screens (the windows' own rules)
// <- reports (workbooks) <- shell (Qt widgets mirroring the model).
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
    virtual void creada(Window&) {}
    virtual void mostrada(Window&) {}
    virtual void amagada(Window&) {}
    virtual void destruida(Window&) {}
    virtual void activada(Window&) {}
    virtual void moguda(Window&, int /*xTwips*/, int /*yTwips*/) {}
};

using FabricaFinestres = std::function<std::unique_ptr<Window>(App&, const std::string& nom)>;

class App {
public:
    App(Platform& platform, FabricaFinestres fabrica);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Platform& platform() { return m_platform; }
    calc::Module1& module1() { return m_module1; }
    void setObserver(AppObserver* o) { m_observer = o; }

    // The window, created hidden with its load actions on first use.
    Window& window(const std::string& nom);
    Window* existent(const std::string& nom) const;
    template <class W> W& window(const std::string& nom) { return static_cast<W&>(window(nom)); }

    // Create if needed, show as an independent window, bring forward and activate.
    void obrir(const std::string& nom);
    void amagar(Window& w);
    void destruir(Window& w);
    // The window becomes the program's active one: placed, then its activation actions.
    void activar(Window& w);
    Window* activa() const { return m_activa; }
    void moure(Window& w, int xTwips, int yTwips);

    // The user's own doings, from the view. Each runs as one event: handlers inside the trap,
    // windows destroyed meanwhile are freed when the event ends.
    void usuariEdita(Field& f, const std::string& text);
    bool usuariTecla(Field& f, int codi);
    void usuariClica(Button& b);
    void usuariActiva(Window& w);
    void usuariTanca(Window& w);
    void tick(const std::function<void()>& accio);

    // The per-screen help: marker set, help window shown modally, marker emptied, opener active.
    void ajudaPantalla(Window& qui, const std::string& marcador);

    // Message helpers.
    void informacio(const std::string& text); // OK, information icon, "QUOTAMIRA"
    bool pregunta(const std::string& text);   // Yes/No, question icon, "QUOTAMIRA"
    void errorEstandard(int numero, const std::string& origen, const std::string& descripcio);
    void punter(Punter p);
    Punter punterActual() const { return m_punter; }

    // Runs a computing routine inside the standard error trap: an exception becomes the
    // standard error message and never leaves the handler.
    void trampa(const std::function<void()>& rutina);

    void sortir();
    bool enMarxa() const { return m_enMarxa; }

    // Writes the workbook of a screen (its "Generar full de càlcul" button). Set by whoever puts
    // the program together, since workbooks are a layer above the screens.
    std::function<void(Window&)> informe;

private:
    class Esdeveniment;
    void finestraAmagada(Window& w);
    void activarDarreraMostrada(); // the shown window activated most recently

    Platform& m_platform;
    FabricaFinestres m_fabrica;
    AppObserver* m_observer = nullptr;
    calc::Module1 m_module1;
    std::map<std::string, std::unique_ptr<Window>, std::less<>> m_finestres;
    std::vector<std::unique_ptr<Window>> m_perAlliberar;
    std::vector<Window*> m_ordreActivacio; // most recent last
    Window* m_activa = nullptr;
    int m_profunditat = 0;
    Punter m_punter = Punter::Normal;
    bool m_enMarxa = true;
};

} // namespace core
