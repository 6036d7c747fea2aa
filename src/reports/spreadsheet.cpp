#include "spreadsheet.h"

#include "calc/errors.h"

#include <limits>

namespace reports {

namespace {

[[noreturn]] void errorDefinit(std::string descripcio) {
    throw calc::ErrorAplicacio(kErrorDefinit, std::move(descripcio));
}

void comprovarFila(int n) {
    if (n < 1 || n > kFilesMax) errorDefinit("La fila " + std::to_string(n) + " és fora del full.");
}

void comprovarColumna(int n) {
    if (n < 1 || n > kColumnesMax) errorDefinit("La columna " + std::to_string(n) + " és fora del full.");
}

bool esLletra(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool esDigit(char c) {
    return c >= '0' && c <= '9';
}

// One cell reference of an address; false when the text is not one.
bool llegirReferencia(std::string_view text, int& fila, int& columna) {
    std::size_t p = 0;
    long c = 0, f = 0;
    while (p < text.size() && esLletra(text[p]) && p < 4) {
        c = c * 26 + ((text[p] | 0x20) - 'a' + 1);
        ++p;
    }
    if (p == 0) return false;
    std::size_t inici = p;
    while (p < text.size() && esDigit(text[p]) && p - inici < 8) {
        f = f * 10 + (text[p] - '0');
        ++p;
    }
    if (p == inici || p != text.size() || text[inici] == '0') return false;
    if (c > kColumnesMax || f > kFilesMax) return false;
    fila = int(f);
    columna = int(c);
    return true;
}

const char* nomTipus(const Valor& v) {
    switch (v.index()) {
    case 0:
        return "booleà";
    case 1:
        return "nombre";
    default:
        return "text";
    }
}

} // namespace

Objectiu LlegirAdreca(std::string_view adreca) {
    Objectiu o{Objectiu::Tipus::Rang, 0, 0, 0, 0};
    std::size_t dos = adreca.find(':');
    std::string_view primera = adreca.substr(0, dos);
    std::string_view segona = dos == std::string_view::npos ? primera : adreca.substr(dos + 1);
    if (!llegirReferencia(primera, o.fila1, o.columna1) || !llegirReferencia(segona, o.fila2, o.columna2))
        errorDefinit("L'adreça \"" + std::string(adreca) + "\" no és vàlida.");
    if (o.fila1 > o.fila2) std::swap(o.fila1, o.fila2);
    if (o.columna1 > o.columna2) std::swap(o.columna1, o.columna2);
    return o;
}

std::string NomColumna(int columna) {
    std::string nom;
    for (; columna > 0; columna = (columna - 1) / 26)
        nom.insert(nom.begin(), char('A' + (columna - 1) % 26));
    return nom;
}

std::string TextObjectiu(const Objectiu& o) {
    switch (o.tipus) {
    case Objectiu::Tipus::Fila:
        return "Rows(" + std::to_string(o.fila1) + ")";
    case Objectiu::Tipus::Columna:
        return "Columns(" + std::to_string(o.columna1) + ")";
    case Objectiu::Tipus::Cella:
        return "Cells(" + std::to_string(o.fila1) + "," + std::to_string(o.columna1) + ")";
    case Objectiu::Tipus::Rang:
        break;
    }
    std::string t = "Range(" + NomColumna(o.columna1) + std::to_string(o.fila1);
    if (o.fila1 != o.fila2 || o.columna1 != o.columna2)
        t += ":" + NomColumna(o.columna2) + std::to_string(o.fila2);
    return t + ")";
}

std::string_view TextMembre(Membre m) {
    switch (m) {
    case Membre::MergeCells:
        return "MergeCells";
    case Membre::Value:
        return "Value";
    case Membre::HorizontalAlignment:
        return "HorizontalAlignment";
    case Membre::FontBold:
        return "Font.Bold";
    case Membre::FontColor:
        return "Font.Color";
    case Membre::FontSize:
        return "Font.Size";
    case Membre::InteriorColor:
        return "Interior.Color";
    case Membre::ColumnWidth:
        return "ColumnWidth";
    }
    return "?";
}

std::string TextValor(const Valor& v) {
    if (const bool* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
    std::string t = "\"";
    for (char c : std::get<std::string>(v)) {
        if (c == '"') t += '"';
        t += c;
    }
    return t + "\"";
}

Target Worksheet::fila(int n) {
    comprovarFila(n);
    return Target(*this, {Objectiu::Tipus::Fila, n, 1, n, kColumnesMax});
}

Target Worksheet::columna(int n) {
    comprovarColumna(n);
    return Target(*this, {Objectiu::Tipus::Columna, 1, n, kFilesMax, n});
}

Target Worksheet::cella(int f, int c) {
    comprovarFila(f);
    comprovarColumna(c);
    return Target(*this, {Objectiu::Tipus::Cella, f, c, f, c});
}

// Both back ends refuse the same settings, so a writer that works on the recording works on
// the file too.
void Target::set(Membre membre, const Valor& valor) {
    const bool senceres =
        m_objectiu.tipus == Objectiu::Tipus::Fila || m_objectiu.tipus == Objectiu::Tipus::Columna;
    std::size_t tipus = 1;
    int minim = 0, maxim = std::numeric_limits<int>::max();
    switch (membre) {
    case Membre::MergeCells:
        tipus = 0;
        if (senceres) errorDefinit("No es poden combinar files o columnes senceres.");
        break;
    case Membre::Value:
        tipus = 2;
        if (senceres) errorDefinit("No es pot posar un valor a una fila o columna sencera.");
        break;
    case Membre::FontBold:
        tipus = 0;
        break;
    case Membre::HorizontalAlignment:
        minim = 1, maxim = 4;
        break;
    case Membre::FontColor:
    case Membre::InteriorColor:
        maxim = 0xFFFFFF;
        break;
    case Membre::FontSize:
        minim = 1, maxim = 409;
        break;
    case Membre::ColumnWidth:
        maxim = 255;
        if (m_objectiu.tipus == Objectiu::Tipus::Fila) errorDefinit("Una fila no té amplada de columna.");
        break;
    }
    if (valor.index() != tipus)
        throw calc::ErrorAplicacio(calc::errnum::kTipusNoCoincident,
                                   std::string("El valor de ") + std::string(TextMembre(membre)) +
                                       " no pot ser de tipus " + nomTipus(valor) + ".");
    if (const int* i = std::get_if<int>(&valor); i && (*i < minim || *i > maxim))
        errorDefinit("El valor " + std::to_string(*i) + " no és vàlid per a " +
                     std::string(TextMembre(membre)) + ".");
    m_full.aplicar(m_objectiu, membre, valor);
}

} // namespace reports
