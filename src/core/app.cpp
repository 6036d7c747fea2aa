#include "app.h"

#include "calc/amounts.h"
#include "calc/errors.h"

#include <algorithm>
#include <new>

namespace core {

// One user event: windows destroyed while it runs are freed only once it has ended, so no
// handler ever runs on a freed window.
class App::Esdeveniment {
public:
    explicit Esdeveniment(App& app)
        : m_app(app) {
        ++m_app.m_profunditat;
    }
    ~Esdeveniment() {
        if (--m_app.m_profunditat == 0) m_app.m_perAlliberar.clear();
    }

private:
    App& m_app;
};

App::App(Platform& platform, FabricaFinestres fabrica)
    : m_platform(platform)
    , m_fabrica(std::move(fabrica)) {}

App::~App() {
    m_observer = nullptr;
    m_finestres.clear();
    m_perAlliberar.clear();
}

Window* App::existent(const std::string& nom) const {
    auto it = m_finestres.find(nom);
    return it == m_finestres.end() ? nullptr : it->second.get();
}

Window& App::window(const std::string& nom) {
    if (Window* w = existent(nom)) return *w;
    std::unique_ptr<Window> nova = m_fabrica(*this, nom);
    if (!nova) throw std::logic_error("finestra desconeguda: " + nom);
    Window& w = *nova;
    m_finestres.emplace(nom, std::move(nova));
    if (m_observer) m_observer->creada(w);
    trampa([&] { w.carregar(); });
    return w;
}

void App::obrir(const std::string& nom) {
    Esdeveniment e(*this);
    Window& w = window(nom);
    if (!w.m_mostrada) {
        w.m_mostrada = true;
        if (m_observer) m_observer->mostrada(w);
    }
    activar(w);
}

void App::amagar(Window& w) {
    if (!w.m_mostrada) return;
    w.m_mostrada = false;
    if (m_observer) m_observer->amagada(w);
    finestraAmagada(w);
}

void App::finestraAmagada(Window& w) {
    if (m_activa != &w) return;
    m_activa = nullptr;
    activarDarreraMostrada();
}

void App::activarDarreraMostrada() {
    for (auto it = m_ordreActivacio.rbegin(); it != m_ordreActivacio.rend(); ++it) {
        if ((*it)->m_mostrada) {
            activar(**it);
            return;
        }
    }
}

// The window is gone before another one is activated in its place: that one's activation reads
// the program as it now is, never the figures of the screen going away.
void App::destruir(Window& w) {
    const bool eraActiva = m_activa == &w;
    if (eraActiva) m_activa = nullptr;
    amagar(w);
    std::erase(m_ordreActivacio, &w);
    auto it = m_finestres.find(w.nom());
    if (it != m_finestres.end() && it->second.get() == &w) {
        if (m_observer) m_observer->destruida(w);
        m_perAlliberar.push_back(std::move(it->second));
        m_finestres.erase(it);
    }
    if (eraActiva) activarDarreraMostrada();
    if (m_profunditat == 0) m_perAlliberar.clear();
}

void App::activar(Window& w) {
    // A window destroyed while it was being opened (a splash that hands over at once) is freed
    // when the event ends: it must not become, or be kept as, the active one.
    if (existent(w.nom()) != &w) return;
    if (m_activa == &w) {
        if (m_observer) m_observer->activada(w);
        return;
    }
    m_activa = &w;
    std::erase(m_ordreActivacio, &w);
    m_ordreActivacio.push_back(&w);
    if (m_observer) m_observer->activada(w);
    if (w.posicioTwips) moure(w, w.posicioTwips->first, w.posicioTwips->second);
    trampa([&] { w.activar(); });
}

void App::moure(Window& w, int xTwips, int yTwips) {
    if (m_observer) m_observer->moguda(w, xTwips, yTwips);
}

void App::usuariEdita(Field& f, const std::string& text) {
    Esdeveniment e(*this);
    f.setText(text);
}

bool App::usuariTecla(Field& f, int codi) {
    Esdeveniment e(*this);
    bool passa = true;
    trampa([&] { passa = f.acceptarTecla(codi); });
    return passa;
}

void App::usuariClica(Button& b) {
    Esdeveniment e(*this);
    if (b.enClicar) trampa(b.enClicar);
}

void App::usuariActiva(Window& w) {
    Esdeveniment e(*this);
    if (w.m_mostrada && m_activa != &w) activar(w);
}

void App::usuariTanca(Window& w) {
    Esdeveniment e(*this);
    trampa([&] { w.tancar(); });
}

void App::tick(const std::function<void()>& accio) {
    Esdeveniment e(*this);
    trampa(accio);
}

void App::ajudaPantalla(Window& qui, const std::string& marcador) {
    Esdeveniment e(*this);
    m_module1.PasoAyuda = marcador;
    Window& ajuda = window("frmMonitor");
    ajuda.m_mostrada = true;
    if (m_observer) m_observer->mostrada(ajuda);
    activar(ajuda);
    m_platform.executarModal(ajuda);
    destruir(ajuda);
    m_module1.PasoAyuda.clear();
    if (qui.m_mostrada) activar(qui);
}

void App::informacio(const std::string& text) {
    m_platform.missatge(text, std::string(calc::kTitolAplicacio), Botons::Ok, Icona::Informacio);
}

bool App::pregunta(const std::string& text) {
    return m_platform.missatge(text, std::string(calc::kTitolAplicacio), Botons::SiNo, Icona::Pregunta) ==
           Resposta::Si;
}

void App::errorEstandard(int numero, const std::string& origen, const std::string& descripcio) {
    m_platform.missatge(calc::MissatgeErrorEstandard(numero, origen, descripcio),
                        std::string(calc::kTitolError), Botons::Ok, Icona::Cap);
}

void App::punter(Punter p) {
    m_punter = p;
    m_platform.punter(p);
}

void App::trampa(const std::function<void()>& rutina) {
    const std::string origen(calc::kOrigenErrors);
    try {
        rutina();
        return;
    } catch (const calc::ErrorAplicacio& e) {
        punter(Punter::Normal);
        errorEstandard(e.numero(), e.origen(), e.what());
    } catch (const calc::ImporteNoValido& e) {
        punter(Punter::Normal);
        errorEstandard(calc::errnum::kTipusNoCoincident, origen, e.what());
    } catch (const std::bad_alloc&) {
        punter(Punter::Normal);
        errorEstandard(7, origen, "No hi ha prou memòria per acabar l'operació.");
    } catch (const std::exception&) {
        punter(Punter::Normal);
        errorEstandard(5, origen, "S'ha produït un error inesperat.");
    } catch (...) {
        punter(Punter::Normal);
        errorEstandard(5, origen, "S'ha produït un error inesperat.");
    }
    // The message box itself may throw nothing further: errors stop here.
}

void App::sortir() {
    m_enMarxa = false;
    m_platform.sortir();
}

} // namespace core
