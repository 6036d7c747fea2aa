#include "step1.h"

#include "common.h"

namespace screens {

namespace {
constexpr std::array<int, FrmPaso1::kFiles> kPrimerNumero = {1, 8, 15, 22, 29, 36, 49, 56, 63};
constexpr const char* kTotals[] = {"Text43", "Text44", "Text45", "Text46", "Text71", "Text48", "Text47"};
} // namespace

const std::array<const char*, FrmPaso1::kFiles> FrmPaso1::kEtiquetesFiles = {
    "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label14", "Label18", "Label19"};
const std::array<const char*, FrmPaso1::kFiles> FrmPaso1::kCaptionsFiles = {
    "Hipoteca",          "Préstec  Personal 1", "Préstec  Personal 2", "Préstec Personal 3",
    "Finançament cotxe", "Targeta 1",           "Targeta 2",           "Altres 1",
    "Altres 2"};

std::string FrmPaso1::nomCasella(int fila, int columna) {
    return "Text" + std::to_string(kPrimerNumero[std::size_t(fila)] + columna);
}

FrmPaso1::FrmPaso1(core::App& app)
    : core::Window(app, "frmPaso1", "1 Situació Actual: Quina despesa de préstecs tinc ?") {
    posicioTwips = {{1320, 1820}};
    colorFons = core::rgb(0xC0, 0xFF, 0xC0);
    for (int f = 0; f < kFiles; ++f)
        afegirEtiqueta(kEtiquetesFiles[std::size_t(f)], kCaptionsFiles[std::size_t(f)]);

    static constexpr const char* kNomsColumnes[] = {
        "% Tipus",         "Cap. Inicial", "Terminis",    "Interessos Actuals",
        "Cap. Amortitzat", "Quota Actual", "Cap. Pendent"};
    // Boxes in tab order, row by row.
    for (int f = 0; f < kFiles; ++f) {
        for (int c = 0; c < kColumnes; ++c) {
            int maxim = 7;
            if (c == CapInicial && f <= 4) maxim = 10;
            if (c == Pendent) maxim = 10;
            afegirCasella(nomCasella(f, c)).limitar(maxim).etiquetar(kNomsColumnes[c]);
        }
    }
    for (const char* t : kTotals)
        afegirCasella(t).bloquejar().alinear(core::Alineacio::Centre);

    // Every change recomputes its column, so no total keeps counting a figure that is gone.
    for (int f = 0; f < kFiles; ++f) {
        casella(f, CapInicial).enCanviar.push_back([this] { sumarColumna(CapInicial, "Text43"); });
        casella(f, Interessos).enCanviar.push_back([this, f] {
            sumarColumna(Interessos, "Text44");
            CalcularQuotaFila(f);
        });
        casella(f, Amortitzat).enCanviar.push_back([this, f] {
            sumarColumna(Amortitzat, "Text45");
            CalcularQuotaFila(f);
        });
        casella(f, Quota).enCanviar.push_back([this] { SumarQuota(); });
        casella(f, Pendent).enCanviar.push_back([this] { SumarPendent(); });
    }

    afegirBoto("cmdBorrar", "Esborrar dades").enClicar = [this] { esborrarDades(); };
    afegirBoto("cmdExcelActual", "Generar full de càlcul",
               "Generar full Excel amb les dades presentades a la pantalla")
        .enClicar = [this] {
        if (this->app().informe) this->app().informe(*this);
    };
    core::Button& ajuda = afegirBoto("Image1", "", "Ajuda PAS 1");
    ajuda.enPremer = true;
    ajuda.enClicar = [this] { AjudaPantalla(*this, "PASO1"); };
    afegirBoto("Image14", "", "Què em costaria una nova hipoteca o renovar l'actual?").enClicar = [this] {
        this->app().amagar(*this);
        this->app().obrir("frmPaso2");
    };
    afegirBoto("Image12", "", "Sortida pantalla").enClicar = [this] { this->app().amagar(*this); };
}

void FrmPaso1::sumarColumna(int columna, const char* total) {
    std::vector<const core::Field*> caselles;
    for (int f = 0; f < kFiles; ++f)
        caselles.push_back(&casella(f, columna));
    Escriure(field(total), Sumar(caselles));
}

void FrmPaso1::SumarQuota() {
    std::vector<const core::Field*> totes, senseHipoteca;
    for (int f = 0; f < kFiles; ++f) {
        totes.push_back(&casella(f, Quota));
        if (f > 0) senseHipoteca.push_back(&casella(f, Quota));
    }
    const double total = Sumar(totes);
    const double resta = Sumar(senseHipoteca);
    Escriure(field("Text46"), total);
    Escriure(field("Text71"), resta);
}

void FrmPaso1::SumarPendent() {
    std::vector<const core::Field*> totes, senseHipoteca;
    for (int f = 0; f < kFiles; ++f) {
        totes.push_back(&casella(f, Pendent));
        if (f > 0) senseHipoteca.push_back(&casella(f, Pendent));
    }
    const double total = Sumar(totes);
    const double resta = Sumar(senseHipoteca);
    Escriure(field("Text47"), total);
    Escriure(field("Text48"), resta);
}

// The row's quota is its interest plus its repaid capital; with both boxes emptied the row
// holds no instalment any more.
void FrmPaso1::CalcularQuotaFila(int fila) {
    const core::Field& interessos = casella(fila, Interessos);
    const core::Field& amortitzat = casella(fila, Amortitzat);
    core::Field& quota = casella(fila, Quota);
    if (interessos.text().empty() && amortitzat.text().empty()) {
        quota.setText("");
        return;
    }
    Escriure(quota, Sumar({&interessos, &amortitzat}));
}

void FrmPaso1::esborrarDades() {
    for (int f = 0; f < kFiles; ++f)
        for (int c = 0; c < kColumnes; ++c)
            casella(f, c).setText("");
    for (const char* t : {"Text43", "Text44", "Text45", "Text46", "Text47", "Text48", "Text71"})
        field(t).setText("");
}

} // namespace screens
