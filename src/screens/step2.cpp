#include "step2.h"

#include "common.h"

namespace screens {

FrmPaso2::FrmPaso2(core::App& app)
    : core::Window(app, "frmPaso2",
                   "2 Despeses i Rendalix: Quant em costaria demanar una nova hipoteca o renovar l´actual?") {
    posicioTwips = {{1120, 1820}};
    colorFons = core::rgb(253, 234, 243);
    afegirEtiqueta(
        "Label1",
        "Per omplir aquesta pantalla necessites les ofertes de les entitats financeres i les despeses de "
        "notaria i bancàries. En cas de no conèixer aquesta informació pots posar imports aproximats. Si "
        "necessites ajuda, marca al botó d'ajuda d'aquesta pantalla.");

    static constexpr const char* kRenovar[] = {
        "Escriptura",        "Inscripció Registre",   "Gestoria", "Impostos", "Comissions novació",
        "Taxació habitatge", "Verificació registral", "Altres"};
    static constexpr const char* kNova[] = {"Escriptura cancel·lació",
                                            "Inscripció registre",
                                            "Escriptura hipoteca nova",
                                            "Inscripció registre",
                                            "Gestoria",
                                            "Impostos",
                                            "Comissions cancel·lació",
                                            "Comissions obertura",
                                            "Comissions subrogació",
                                            "Taxació habitatge",
                                            "Verificació registral",
                                            "Altres"};
    // Tab order: the expenses, then terms and rate of both panels, then the rest.
    // Every change recomputes, an emptied box or a 0 included, so no total counts a deleted figure.
    for (int k = 0; k < 8; ++k) {
        core::Field& f = afegirCasella(Indexat("Text1", k)).limitar(7).etiquetar(kRenovar[k]);
        f.enCanviar.push_back([this] { SumarDespeses(m_marcRenovar); });
        m_marcRenovar.despeses.push_back(&f);
    }
    for (int k = 0; k < 12; ++k) {
        core::Field& f = afegirCasella(Indexat("Text2", k)).limitar(7).etiquetar(kNova[k]);
        f.enCanviar.push_back([this] { SumarDespeses(m_marcNova); });
        m_marcNova.despeses.push_back(&f);
    }
    afegirCasella("txtPlazos");
    afegirCasella("txtInt");
    afegirCasella("txtPlazos2");
    afegirCasella("txtInt2");
    afegirCasella("Text11").bloquejar().filtrar(false).alinear(core::Alineacio::Centre);
    afegirCasella("Text12").bloquejar().filtrar(false).alinear(core::Alineacio::Centre);
    afegirCasella("txtImp").etiquetar("C. Pendent Hip. + Despeses");
    afegirCasella("txtGastos1").limitar(7).etiquetar("Import addicional");
    afegirCasella("txtTotal1").filtrar(false);
    afegirCasella("txtImp2").bloquejar().etiquetar("C. Pendent Hip. + Despeses");
    afegirCasella("txtGastos2").limitar(7).etiquetar("Import addicional");
    afegirCasella("txtTotal2").filtrar(false);
    CrearControlsPanell(*this, kPrimerPanell);
    CrearControlsPanell(*this, kSegonPanell);
    m_renovar = std::make_unique<SimulationPanel>(*this, kPrimerPanell, &calc::Module1::CuotaPaso2Renovar,
                                                  "Calcular Hipoteca");
    m_nova = std::make_unique<SimulationPanel>(*this, kSegonPanell, &calc::Module1::CuotaPaso2Nueva,
                                               "Calcular Hipoteca");
    m_renovar->setAltre(m_nova.get());
    m_nova->setAltre(m_renovar.get());

    m_marcRenovar.total = "Text11";
    m_marcRenovar.base = "txtImp";
    m_marcRenovar.capital = &FrmPaso2::CapitalRenovar;
    m_marcNova.total = "Text12";
    m_marcNova.base = "txtImp2";
    m_marcNova.capital = &FrmPaso2::CapitalNueva;

    for (const char* nom : {"txtImp", "txtGastos1"})
        field(nom).enCanviar.push_back([this, &f = field(nom)] { m_renovar->CalcularImporteNuevo(f); });
    for (const char* nom : {"txtImp2", "txtGastos2"})
        field(nom).enCanviar.push_back([this, &f = field(nom)] { m_nova->CalcularImporteNuevo(f); });

    core::Button& excel = afegirBoto("cmdExcell", "Generar full de càlcul",
                                     "Generar full Excel amb les dades presentades a la pantalla");
    excel.setVisible(false);
    excel.enClicar = [this] {
        if (this->app().informe) this->app().informe(*this);
    };
    afegirBoto("Image1", "", "Ajuda PAS 2").enClicar = [this] { AjudaPantalla(*this, "PASO2"); };
    afegirBoto("Image5", "", "Què em costaria demanar un préstec personal?").enClicar = [this] {
        this->app().amagar(*this);
        this->app().obrir("frmPaso3");
    };
    afegirBoto("Image8", "", "Sortida pantalla").enClicar = [this] { this->app().destruir(*this); };
    afegirEtiqueta("Image2"); // the picture without action between the buttons
}

void FrmPaso2::SumarDespeses(const Marc& marc) {
    const double s = Sumar(marc.despeses);
    Escriure(field(marc.total), s);
    Escriure(field(marc.base), s + this->*marc.capital);
    app().punter(core::Punter::Normal);
}

void FrmPaso2::escriureBase(const Marc& marc) {
    Escriure(field(marc.base), Sumar(marc.despeses) + this->*marc.capital);
}

void FrmPaso2::carregar() {
    const std::string& capital = app().window("frmPaso1").text("Text7");
    field("txtImp").setText(capital.empty() ? "0" : capital);
    field("txtImp2").setText(capital.empty() ? "0" : capital);
}

// Each base amount box shows the Step 1 capital plus its frame's expenses, so returning to the
// screen never drops the expenses from the loan simulated.
void FrmPaso2::activar() {
    const core::Field& capital = app().window("frmPaso1").field("Text7");
    CapitalRenovar = LlegirPerSumar(capital);
    CapitalNueva = LlegirPerSumar(capital);
    escriureBase(m_marcRenovar);
    escriureBase(m_marcNova);
    grid("Grid1").setVisible(false);
    grid("Grid2").setVisible(false);
    button("cmdExcell").setVisible(false);
}

void FrmPaso2::tancar() {
    app().destruir(*this);
}

} // namespace screens
