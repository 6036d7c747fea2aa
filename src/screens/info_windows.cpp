#include "info_windows.h"

#include "common.h"

#ifndef QUOTAMIRA_HOST_CONSUM
#define QUOTAMIRA_HOST_CONSUM "https://consum.oriventa.cat"
#endif
#ifndef QUOTAMIRA_HOST_ECOFIN
#define QUOTAMIRA_HOST_ECOFIN "https://ecofin.oriventa.cat"
#endif

namespace screens {

FrmPresentacion2::FrmPresentacion2(core::App& app)
    : core::Window(app, "frmPresentacion2", "INSTRUCCIONS") {
    posicioTwips = {{320, 1720}};
    colorFons = core::rgb(224, 255, 255);
    afegirEtiqueta("Text1");
    static constexpr const char* kTooltips[] = {
        "Què estic pagant de prèstecs?",
        "Què em costaria demanar una nova hipoteca o renovar l'actual?",
        "Què em costaria demanar un préstec personal?",
        "Què em costaria reagrupar els meus préstecs en un préstec hipotecari?",
        "Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos",
        "Ajuda",
        "Sortir del programa"};
    for (int k = 1; k <= 7; ++k) {
        afegirBoto("Image" + std::to_string(k), "", kTooltips[k - 1]).enClicar = [this, k] { mostrar(k); };
        afegirEtiqueta("txt" + std::to_string(k)).setVisible(false);
        afegirEtiqueta("Shape" + std::to_string(k)).setVisible(false);
    }
    afegirBoto("Image11", "", "Què estic pagant de prèstecs?").enClicar = [this] {
        this->app().amagar(*this);
        this->app().obrir("frmPaso1");
    };
    afegirBoto("Image12", "", "Sortida pantalla").enClicar = [this] { this->app().amagar(*this); };
}

void FrmPresentacion2::carregar() {
    mostrar(1);
}

void FrmPresentacion2::mostrar(int k) {
    for (int j = 1; j <= 7; ++j) {
        label("Shape" + std::to_string(j)).setVisible(j == k);
        label("txt" + std::to_string(j)).setVisible(j == k);
    }
}

FrmMonitor::FrmMonitor(core::App& app)
    : core::Window(app, "frmMonitor", "Ajuda per omplir aquesta pantalla") {
    afegirEtiqueta("Image2");
    for (int k = 1; k <= 5; ++k)
        afegirEtiqueta("txtPaso" + std::to_string(k)).setVisible(false);
    core::Button& tancar = afegirBoto("Image1");
    tancar.punterMa = false;
    tancar.enClicar = [this] { this->app().platform().tancarModal(*this); };
}

void FrmMonitor::carregar() {
    const std::string& marcador = app().module1().PasoAyuda;
    for (int k = 1; k <= 5; ++k) {
        if (marcador == "PASO" + std::to_string(k)) {
            for (int j = 1; j <= 5; ++j)
                label("txtPaso" + std::to_string(j)).setVisible(j == k);
            return;
        }
    }
}

void FrmMonitor::tancar() {
    app().platform().tancarModal(*this);
}

FrmAyuda::FrmAyuda(core::App& app)
    : core::Window(app, "frmAyuda", "Ajuda") {
    posicioTwips = {{1520, 1820}};
    colorFons = core::rgb(255, 255, 224);
    afegirEtiqueta("Text1");
    afegirBoto("Image8", "", "Sortida pantalla").enClicar = [this] { this->app().amagar(*this); };
}

const char* const FrmLinks::kAdreces[3] = {
    QUOTAMIRA_HOST_CONSUM "/temes_de_consum/serveisfinancers2/index.html",
    QUOTAMIRA_HOST_ECOFIN "/ecofin_webacc/AppJava/frontend/bibliografia_detall.jsp?id=8795&idioma=1",
    QUOTAMIRA_HOST_ECOFIN "/ecofin_webacc/AppJava/frontend/bibliografia_detall.jsp?id=6833&idioma=1"};

FrmLinks::FrmLinks(core::App& app)
    : core::Window(app, "frmLinks", "Links d´interès") {
    colorFons = core::rgb(208, 232, 255);
    afegirEtiqueta("Label1", "En aquests enllaços trobaràs més informació:");
    static constexpr const char* kCaptions[] = {"Oriventa: Informació sobre serveis financers",
                                                "Oriventa: Fullet informatiu sobre reagrupament de crèdits",
                                                "Oriventa: Fullet informatiu sobre crèdits ràpids"};
    for (int k = 0; k < 3; ++k) {
        const std::string adreca = kAdreces[k];
        afegirBoto("Label" + std::to_string(k + 2), kCaptions[k]).enClicar = [this, adreca] {
            this->app().platform().obrirAdreca(adreca);
        };
    }
    afegirBoto("Image8", "", "Sortida pantalla").enClicar = [this] { this->app().amagar(*this); };
}

} // namespace screens
