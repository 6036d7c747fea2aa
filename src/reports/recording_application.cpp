#include "recording_application.h"

namespace reports {

RecordingApplication::RecordingApplication(std::vector<std::string>& linies, std::string fitxer)
    : m_linies(linies)
    , m_fitxer(std::move(fitxer)) {}

void RecordingApplication::anotar(std::string linia) {
    if (abansDe) abansDe(linia);
    m_linies.push_back(std::move(linia));
}

Workbook& RecordingApplication::afegirLlibre() {
    anotar("Workbooks.Add");
    return *this;
}

Worksheet& RecordingApplication::primerFull() {
    anotar("Worksheets(1)");
    return *this;
}

void RecordingApplication::aplicar(const Objectiu& objectiu, Membre membre, const Valor& valor) {
    std::string linia = TextObjectiu(objectiu);
    linia += '.';
    linia += TextMembre(membre);
    linia += " = ";
    linia += TextValor(valor);
    anotar(std::move(linia));
}

void RecordingApplication::setVisible(bool visible) {
    anotar(std::string("Application.Visible = ") + (visible ? "true" : "false"));
    m_visible = visible;
}

} // namespace reports
