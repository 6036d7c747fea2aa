#include "step5.h"

#include "calc/amounts.h"
#include "calc/errors.h"
#include "common.h"

#include <cmath>

namespace screens {

namespace {
// Step 1 instalments other than the mortgage: the same rows as its total "Quota resta préstecs".
constexpr const char* kQuotesSenseHipoteca[] = {"Text13", "Text20", "Text27", "Text34",
                                                "Text41", "Text54", "Text61", "Text68"};
constexpr const char* kResultats[] = {"Text1(1)", "Text1(2)", "Text1(3)", "Text1(5)", "Text1(4)", "Text2(0)",
                                      "Text2(2)", "Text2(1)", "Text2(5)", "Text2(3)", "Text2(4)", "Text3(0)",
                                      "Text3(2)", "Text3(1)", "Text3(5)", "Text3(3)", "Text3(4)", "Text4(0)",
                                      "Text4(1)", "Text4(2)", "Text4(4)", "Text4(3)"};
constexpr const char* kPercentatges[] = {"Text1(4)", "Text2(1)", "Text2(4)",
                                         "Text3(1)", "Text3(4)", "Text4(3)"};
} // namespace

FrmPaso5::FrmPaso5(core::App& app)
    : core::Window(
          app, "frmPaso5",
          "5 Percentatge: Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus "
          "ingressos.") {
    posicioTwips = {{1520, 1820}};
    colorFons = core::rgb(255, 224, 192);
    afegirEtiqueta("Label1",
                   "Si has omplert les pantalles anteriors, els imports surten per defecte. Només has "
                   "d'introduir el total d'ingressos mensuals i clicar el botó de calcular.");
    afegirCasella("txtIngMensu").limitar(10).etiquetar("INTRODUIR TOTAL INGRESSOS MENSUALS");
    for (const char* nom : kResultats)
        afegirCasella(nom).bloquejar().filtrar(false).importe(false);
    for (const char* nom : kPercentatges)
        field(nom).alinear(core::Alineacio::Centre);
    field("Text1(4)").setColorFons(core::rgb(255, 255, 255));
    afegirEtiqueta("Label18", "Situació de risc: Per sobre del 40% dels ingressos mensuals.");
    afegirEtiqueta("Label19", "Precaució: Entre el 40% i el 30% dels ingressos mensuals.");
    afegirEtiqueta("Label20", "Tranquil·litat: Per sota del 30% dels ingressos mensuals.");
    afegirBoto("Image10", "", "Calcular percentatge").enClicar = [this] { calcular(); };
    afegirBoto("Image2", "", "Ajuda PAS 5").enClicar = [this] { AjudaPantalla(*this, "PASO5"); };
    afegirBoto("Image8", "", "Sortida pantalla").enClicar = [this] { this->app().amagar(*this); };
}

void FrmPaso5::activar() {
    core::App& a = app();
    core::Window& pas1 = a.window("frmPaso1");
    const double M = LlegirPerSumar(pas1.field("Text6"));
    Escriure(field("Text1(1)"), M);
    double L = 0;
    for (const char* nom : kQuotesSenseHipoteca)
        L = L + LlegirPerSumar(pas1.field(nom));
    Escriure(field("Text1(2)"), L);
    Escriure(field("Text1(3)"), M + L);
    auto terme = [](const std::string& text) { return text.empty() ? std::string("0") : text; };
    field("Text1(5)").setText(terme(pas1.text("Text3")));

    const calc::Module1& m = a.module1();
    core::Window& pas2 = a.window("frmPaso2");
    Escriure(field("Text2(0)"), m.CuotaPaso2Renovar);
    field("Text2(2)").setText(terme(pas2.text("txtPlazos")));
    core::Window& pas4 = a.window("frmPaso4");
    Escriure(field("Text2(5)"), m.CuotaPaso4Renovar);
    field("Text2(3)").setText(terme(pas4.text("txtPlazos")));
    Escriure(field("Text3(0)"), m.CuotaPaso2Nueva);
    field("Text3(2)").setText(terme(a.window("frmPaso2").text("txtPlazos2")));
    Escriure(field("Text3(5)"), m.CuotaPaso4Nueva);
    field("Text3(3)").setText(terme(a.window("frmPaso4").text("txtPlazos2")));

    Escriure(field("Text4(0)"), M);
    Escriure(field("Text4(1)"), m.CuotaPaso3);
    Escriure(field("Text4(2)"), m.CuotaPaso3 + M);
    field("Text4(4)").setText(terme(a.window("frmPaso3").text("txtPlazos2")));
    a.punter(core::Punter::Normal);
}

void FrmPaso5::calcular() {
    core::App& a = app();
    core::Field& ingressos = field("txtIngMensu");
    if (ingressos.text().empty()) {
        a.punter(core::Punter::Normal);
        a.informacio("Introdueixi un import");
        a.platform().focus(ingressos);
        return;
    }
    if (ingressos.text() == "0" || !(calc::ValorImporte(ingressos.text()) > 0)) return;
    // An income the locale reading cannot take is reported once, before any percentage changes.
    auto valor = LlegirPerCalcular(ingressos);
    if (!valor || !(*valor > 0)) return;
    static constexpr std::pair<const char*, const char*> kParelles[] = {
        {"Text1(3)", "Text1(4)"}, {"Text2(0)", "Text2(1)"}, {"Text3(0)", "Text3(1)"},
        {"Text4(2)", "Text4(3)"}, {"Text2(5)", "Text2(4)"}, {"Text3(5)", "Text3(4)"}};
    for (auto [origen, desti] : kParelles)
        a.trampa([&] { CalcularPorcentaje(origen, desti, *valor); });
}

void FrmPaso5::CalcularPorcentaje(const char* origen, const char* desti, double ingressos) {
    const std::string& text = field(origen).text();
    const double q = text.empty() ? 0 : calc::ValorImporte(text);
    double p = q * 100 / ingressos;
    if (!std::isfinite(p))
        throw calc::ErrorAplicacio(calc::errnum::kDesbordament, "Desbordament en calcular el percentatge.");
    if (p != 0) p = calc::NormalizarImporte(p);
    p = calc::Redondear(p, 3);
    core::Field& t = field(desti);
    t.setText(calc::EscribirImporte(p) + " %");
    t.setColorFons(p > 40 ? kVermell : (p >= 30 ? kGroc : kVerd));
    app().punter(core::Punter::Normal);
}

} // namespace screens
