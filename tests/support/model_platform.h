// A Platform for model-level tests and tools: nothing is shown, message boxes are answered from
// a queue and everything the model asked for is recorded.
#pragma once

#include "core/app.h"
#include "screens/factory.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class ModelPlatform : public core::Platform {
public:
    core::Resposta missatge(const std::string& text, const std::string& titol, core::Botons botons,
                            core::Icona icona) override {
        missatges.push_back(text);
        titols.push_back(titol);
        icones.push_back(icona);
        if (!respostes.empty()) {
            core::Resposta r = respostes.front();
            respostes.pop_front();
            return r;
        }
        return botons == core::Botons::SiNo ? core::Resposta::No : core::Resposta::Ok;
    }
    void beep() override { ++beeps; }
    void punter(core::Punter p) override { punterActual = p; }
    void focus(core::Field& casella) override { focusA = casella.finestra().nom() + "." + casella.nom(); }
    void executarModal(core::Window& w) override {
        ++modals;
        for (int k = 1; k <= 5; ++k) {
            auto* c = w.buscar("txtPaso" + std::to_string(k));
            if (c && c->visible()) ajudaVisible = k;
        }
    }
    void tancarModal(core::Window&) override {}
    void obrirAdreca(const std::string& adreca) override { adreces.push_back(adreca); }
    std::string rutaLlibreNou(const std::string& pas) override {
        return carpetaLlibres + "/" + std::to_string(++llibres) + "-" + pas + ".xlsx";
    }
    void obrirLlibre(const std::string& ruta, std::function<void(core::OpenFailure)>) override {
        llibresOberts.push_back(ruta);
    }
    void sortir() override { sortit = true; }

    std::deque<core::Resposta> respostes;
    std::vector<std::string> missatges;
    std::vector<std::string> titols;
    std::vector<core::Icona> icones;
    std::vector<std::string> adreces;
    std::vector<std::string> llibresOberts;
    std::string carpetaLlibres = "/tmp";
    std::string focusA;
    core::Punter punterActual = core::Punter::Normal;
    int beeps = 0;
    int modals = 0;
    int ajudaVisible = 0;
    int llibres = 0;
    bool sortit = false;
};

// The whole program's model, without widgets.
struct ModelApp {
    ModelPlatform platform;
    core::App app{platform, screens::CrearFinestra};

    core::Window& w(const std::string& nom) { return app.window(nom); }
    core::Field& f(const std::string& finestra, const std::string& nom) {
        return app.window(finestra).field(nom);
    }
    // Types text key by key at the end of the box, as a user would.
    void teclejar(const std::string& finestra, const std::string& nom, const std::string& text) {
        core::Field& c = f(finestra, nom);
        for (unsigned char ch : text)
            c.teclejar(ch);
    }
    void escriure(const std::string& finestra, const std::string& nom, const std::string& text) {
        app.usuariEdita(f(finestra, nom), text);
    }
    void clicar(const std::string& finestra, const std::string& nom) {
        app.usuariClica(app.window(finestra).button(nom));
    }
};

} // namespace testsupport
