#include "step3.h"

#include "calc/amounts.h"
#include "common.h"

namespace screens {

FrmPaso3::FrmPaso3(core::App& app)
    : core::Window(app, "frmPaso3", "3 Altres Préstecs: Quant em costaria demandar un préstec personal ?") {
    posicioTwips = {{1320, 1820}};
    colorFons = core::rgb(255, 255, 192);
    afegirEtiqueta(
        "Label1",
        "Omple les caselles de despeses per cancel·lació dels préstecs personals o targetes de crèdit. Les "
        "comissions de cancel·lació han de venir reflectides als contractes dels préstecs o de les "
        "targetes de crédit. EN CAS DE NO DISPOSAR DEL DETALL DE LES DESPESES ES POT POSAR UN IMPORT "
        "APROXIMAT A LA CASELLA DEL TOTAL");

    static constexpr const char* kCancelacio[] = {"Préstec 1", "Préstec 2", "Préstec 3", "Préstec cotxe",
                                                  "Targeta 1", "Targeta 2", "Altres"};
    for (int k = 0; k < 7; ++k) {
        core::Field& f = afegirCasella(Indexat("Text1", k)).limitar(7).etiquetar(kCancelacio[k]);
        f.enCanviar.push_back([this] { SumarCancelacio(); });
        m_cancelacio.push_back(&f);
    }
    static constexpr const char* kNou[] = {"Comissió bancària obertura", "Despeses notaria"};
    for (int k = 0; k < 2; ++k) {
        core::Field& f = afegirCasella(Indexat("Text2", k)).limitar(7).etiquetar(kNou[k]);
        f.enCanviar.push_back([this] { SumarDespesesNou(); });
        m_despesesNou.push_back(&f);
    }
    afegirCasella("txtGastos2").limitar(7).etiquetar("Import préstec nou");
    afegirCasella("txtPlazos2");
    afegirCasella("txtInt2");
    afegirCasella("Text3").bloquejar().filtrar(false);
    afegirCasella("Text4").bloquejar().filtrar(false);
    afegirCasella("Text11").bloquejar().filtrar(false).alinear(core::Alineacio::Centre);
    afegirCasella("Text12").bloquejar().filtrar(false).alinear(core::Alineacio::Centre);
    afegirCasella("txtImp2").bloquejar().filtrar(false).etiquetar("Total despeses");
    afegirCasella("txtTotal2").filtrar(false);
    CrearControlsPanell(*this, kSegonPanell);
    m_panell = std::make_unique<SimulationPanel>(*this, kSegonPanell, &calc::Module1::CuotaPaso3,
                                                 "Calcular préstecs");

    field("Text11").enCanviar.push_back([this] { SumarTotalDespeses(); });
    field("Text12").enCanviar.push_back([this] { SumarTotalDespeses(); });
    for (const char* nom : {"txtImp2", "txtGastos2"})
        field(nom).enCanviar.push_back([this, &f = field(nom)] { m_panell->CalcularImporteNuevo(f); });

    afegirBoto("cmdExcell", "Generar full de càlcul",
               "Generar full Excel amb les dades presentades a la pantalla")
        .enClicar = [this] {
        if (this->app().informe) this->app().informe(*this);
    };
    afegirBoto("Image2", "", "Ajuda PAS 3").enClicar = [this] { AjudaPantalla(*this, "PASO3"); };
    afegirBoto("Image15", "", "Què em costaria reagrupar tots els deutes en un préstec hipotecari?")
        .enClicar = [this] {
        this->app().amagar(*this);
        this->app().obrir("frmPaso4");
    };
    afegirBoto("Image8", "", "Sortir").enClicar = [this] { this->app().amagar(*this); };
}

void FrmPaso3::SumarCancelacio() {
    Escriure(field("Text11"), Sumar(m_cancelacio));
    app().punter(core::Punter::Normal);
}

void FrmPaso3::SumarDespesesNou() {
    Escriure(field("Text12"), Sumar(m_despesesNou));
    app().punter(core::Punter::Normal);
}

// The new loan's base amount always carries the current loans it cancels plus both fee totals.
void FrmPaso3::SumarTotalDespeses() {
    Escriure(field("txtImp2"), Sumar({&field("Text3"), &field("Text11"), &field("Text12")}));
    app().punter(core::Punter::Normal);
}

void FrmPaso3::refrescar() {
    core::Window& pas1 = app().window("frmPaso1");
    Escriure(field("Text3"), calc::ValorImporte(pas1.text("Text48")));
    Escriure(field("Text4"), calc::ValorImporte(pas1.text("Text71")));
    SumarTotalDespeses();
}

void FrmPaso3::carregar() {
    grid("Grid2").setVisible(false);
    button("cmdExcell").setVisible(false);
    refrescar();
}

void FrmPaso3::activar() {
    refrescar();
}

} // namespace screens
