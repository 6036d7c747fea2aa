#include "menu.h"

namespace screens {

FrmSplash::FrmSplash(core::App& app)
    : core::Window(app, "frmSplash", "") {
    afegirEtiqueta("lblTitol", "QUOTAMIRA");
    afegirEtiqueta("lblVersio", "Versió 2.0");
}

void FrmSplash::carregar() {
    app().module1().posarQuotesAZero();
}

void FrmSplash::continuar() {
    if (m_fet) return;
    m_fet = true;
    app().obrir("Form2");
    app().destruir(*this);
}

Form2::Form2(core::App& app)
    : core::Window(app, "Form2", "Quotamira") {
    struct Entrada {
        const char* boto;
        const char* tooltip;
        const char* finestra;
    };
    static constexpr Entrada kBotons[] = {
        {"Image7", "Instruccions", "frmPresentacion2"},
        {"Image6", "Què estic pagant de prèstecs?", "frmPaso1"},
        {"Image4", "Què em costaria demanar una nova hipoteca o renovar l'actual?", "frmPaso2"},
        {"Image5", "Què em costaria demanar un préstec personal?", "frmPaso3"},
        {"Image15", "Què em costaria reagrupar els meus préstecs en un préstec hipotecari?", "frmPaso4"},
        {"Image16", "Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos",
         "frmPaso5"},
        {"Image2", "Ajuda", "frmAyuda"},
        {"Image9", "Ajuda Links d' interès", "frmLinks"},
    };
    for (const Entrada& e : kBotons) {
        std::string finestra = e.finestra;
        afegirBoto(e.boto, "", e.tooltip).enClicar = [this, finestra] { this->app().obrir(finestra); };
    }
    afegirBoto("Image3", "", "Sortir del programa").enClicar = [this] { sortirPrograma(); };
}

void Form2::sortirPrograma() {
    if (app().pregunta("Sortir de l'aplicació. Desitja continuar?")) app().sortir();
}

// The main menu is never hidden: its close control asks the exit question.
void Form2::tancar() {
    sortirPrograma();
}

} // namespace screens
