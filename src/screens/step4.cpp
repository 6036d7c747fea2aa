#include "step4.h"

#include "calc/amounts.h"
#include "common.h"

namespace screens {

FrmPaso4::FrmPaso4(core::App& app)
    : core::Window(app, "frmPaso4",
                   "4 Reagrupament: Quant em costaria reagrupar tots els deutes en un préstec hipotecari ?") {
    posicioTwips = {{1320, 1820}};
    colorFons = core::rgb(192, 255, 255);
    afegirEtiqueta(
        "Label1",
        "Omple les caselles d´import, terminis i % d´interès per conèixer la quota a pagar. Pots provar "
        "quina opció et resulta més convenient si renovar la hipoteca actual o contractar-ne una de nova. "
        "La majoria dels imports vénen per defecte de les operacions realitzades a les pantalles "
        "anteriors, si no els has omplert, introdueix directament els imports per fer els càlculs. Si "
        "necessites ajuda, marca el botó d'ajuda d'aquesta pantalla.");
    // Tab order: the user's boxes of each panel.
    afegirCasella("txtGastos1").etiquetar("Import addicional");
    afegirCasella("txtPlazos");
    afegirCasella("txtInt");
    afegirCasella("txtGastos2").etiquetar("Import addicional");
    afegirCasella("txtPlazos2");
    afegirCasella("txtInt2");
    for (int k = 0; k < 5; ++k)
        afegirCasella(Indexat("Text1", k)).bloquejar().filtrar(false);
    for (int k = 0; k < 5; ++k)
        afegirCasella(Indexat("Text2", k)).bloquejar(k != 4).filtrar(false);
    afegirCasella("txtImp").bloquejar().filtrar(false).etiquetar("Cap. Pendent Hipot. + Despeses");
    afegirCasella("txtTotal1").filtrar(false);
    afegirCasella("txtImp2").bloquejar().filtrar(false).etiquetar("Cap. Pendent Hipot. + Despeses");
    afegirCasella("txtTotal2").filtrar(false);
    CrearControlsPanell(*this, kPrimerPanell);
    CrearControlsPanell(*this, kSegonPanell);
    m_renovar = std::make_unique<SimulationPanel>(*this, kPrimerPanell, &calc::Module1::CuotaPaso4Renovar,
                                                  "Calcular Hipoteca");
    m_nova = std::make_unique<SimulationPanel>(*this, kSegonPanell, &calc::Module1::CuotaPaso4Nueva,
                                               "Calcular Hipoteca");
    m_renovar->setAltre(m_nova.get());
    m_nova->setAltre(m_renovar.get());

    // Every change of a base or additional amount recomputes the new amount, 0 and empty included,
    // so a new amount box never keeps a figure that is no longer on the screen.
    for (const char* nom : {"txtImp", "txtGastos1"})
        field(nom).enCanviar.push_back([this, &f = field(nom)] { m_renovar->CalcularImporteNuevo(f); });
    for (const char* nom : {"txtImp2", "txtGastos2"})
        field(nom).enCanviar.push_back([this, &f = field(nom)] { m_nova->CalcularImporteNuevo(f); });

    afegirBoto("cmdExcell", "Generar full de càlcul",
               "Generar full Excel amb les dades presentades a la pantalla")
        .enClicar = [this] {
        if (this->app().informe) this->app().informe(*this);
    };
    afegirBoto("Image1", "", "Ajuda PAS 4").enClicar = [this] { AjudaPantalla(*this, "PASO4"); };
    afegirBoto("Image16", "",
               "Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos")
        .enClicar = [this] {
        this->app().amagar(*this);
        this->app().obrir("frmPaso5");
    };
    afegirBoto("Image8", "", "Sortida pantalla").enClicar = [this] { this->app().amagar(*this); };
    afegirEtiqueta("Image2"); // the picture without action between the buttons
}

void FrmPaso4::carregar() {
    ResumenReagrupamiento();
}

void FrmPaso4::activar() {
    ResumenReagrupamiento();
}

// Texts are copied unchanged; a copied text that is not a number counts 0 in the sums, as it
// does on the screen it comes from.
void FrmPaso4::ResumenReagrupamiento() {
    const std::string capital = app().window("frmPaso1").text("Text7");
    const std::string despesesRenovar = app().window("frmPaso2").text("Text11");
    const std::string despesesNova = app().window("frmPaso2").text("Text12");
    const std::string cancelacio = app().window("frmPaso3").text("Text11");
    auto suma = [this](const char* a, const char* b) {
        return calc::EscribirImporte(LlegirPerSumar(field(a)) + LlegirPerSumar(field(b)));
    };
    field("Text1(0)").setText(capital);
    field("Text2(0)").setText(capital);
    field("Text1(1)").setText(despesesRenovar);
    field("Text1(2)").setText(cancelacio);
    field("Text1(3)").setText(suma("Text1(1)", "Text1(2)"));
    field("Text1(4)").setText(suma("Text1(0)", "Text1(3)"));
    field("txtImp").setText(field("Text1(4)").text());
    field("Text2(1)").setText(despesesNova);
    field("Text2(2)").setText(cancelacio);
    field("Text2(3)").setText(suma("Text2(1)", "Text2(2)"));
    field("Text2(4)").setText(suma("Text2(0)", "Text2(3)"));
    field("txtImp2").setText(field("Text2(4)").text());
}

} // namespace screens
