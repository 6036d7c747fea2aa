#include "common.h"

#include "calc/amounts.h"

namespace screens {

double LlegirPerSumar(const core::Field& casella) {
    return calc::ProvarLeerImporte(casella.text()).value_or(0.0);
}

double Sumar(const std::vector<const core::Field*>& caselles) {
    double s = 0;
    for (const core::Field* c : caselles)
        s = s + LlegirPerSumar(*c);
    if (s != 0) s = calc::NormalizarImporte(s);
    return s;
}

void Escriure(core::Field& casella, double valor) {
    casella.setText(calc::EscribirImporte(valor));
}

std::optional<double> LlegirPerCalcular(core::Field& casella) {
    std::optional<double> v;
    if (!casella.text().empty()) v = calc::ProvarLeerImporte(casella.text());
    if (v) return v;
    core::App& app = casella.finestra().app();
    app.punter(core::Punter::Normal);
    const std::string nom = casella.etiqueta().empty() ? casella.nom() : casella.etiqueta();
    if (casella.text().empty())
        app.informacio("La casella \"" + nom + "\" és buida. Introdueixi-hi un import.");
    else
        app.informacio("La casella \"" + nom + "\" no conté un nombre vàlid: \"" +
                       casella.text().substr(0, 40) +
                       "\". Escrigui només xifres i una coma per als decimals.");
    app.platform().focus(casella);
    return std::nullopt;
}

std::string Indexat(const char* nom, int index) {
    return std::string(nom) + "(" + std::to_string(index) + ")";
}

void AjudaPantalla(core::Window& pantalla, const std::string& marcador) {
    pantalla.app().ajudaPantalla(pantalla, marcador);
}

} // namespace screens
