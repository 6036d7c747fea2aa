#include "sheet_model.h"

#include "calc/errors.h"

namespace reports {

namespace {

// A range setting reaches each of its cells; beyond this many cells it is refused rather
// than letting memory run out.
constexpr long long kCellesRangMax = 1 << 20;

std::size_t index(Estil e) {
    return std::size_t(e);
}

std::optional<Estil> estilDe(Membre m) {
    switch (m) {
    case Membre::HorizontalAlignment:
        return Estil::Alineacio;
    case Membre::FontBold:
        return Estil::Negreta;
    case Membre::FontColor:
        return Estil::ColorLletra;
    case Membre::FontSize:
        return Estil::MidaLletra;
    case Membre::InteriorColor:
        return Estil::ColorFons;
    default:
        return std::nullopt;
    }
}

int enter(const Valor& v) {
    if (const bool* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return std::get<int>(v);
}

bool seSolapen(const Rectangle& a, const Rectangle& b) {
    return a.fila1 <= b.fila2 && b.fila1 <= a.fila2 && a.columna1 <= b.columna2 && b.columna1 <= a.columna2;
}

} // namespace

SheetModel::Fila& SheetModel::fila(int n) {
    if (std::size_t(n) > m_files.size()) m_files.resize(std::size_t(n));
    return m_files[std::size_t(n - 1)];
}

SheetModel::Cella& SheetModel::cella(int f, int c) {
    std::vector<Cella>& celles = fila(f).celles;
    if (std::size_t(c) > celles.size()) celles.resize(std::size_t(c));
    return celles[std::size_t(c - 1)];
}

SheetModel::Ajustos& SheetModel::ajustosCella(int f, int c) {
    Cella& x = cella(f, c);
    if (x.estils == 0) {
        m_estilsCella.emplace_back();
        x.estils = std::uint32_t(m_estilsCella.size());
    }
    return m_estilsCella[x.estils - 1];
}

void SheetModel::aplicar(const Objectiu& o, Membre membre, const Valor& valor) {
    const std::uint64_t ordre = ++m_ordre;
    const long long celles = (long long)(o.fila2 - o.fila1 + 1) * (o.columna2 - o.columna1 + 1);
    if (o.tipus == Objectiu::Tipus::Rang && celles > kCellesRangMax && membre != Membre::MergeCells &&
        membre != Membre::ColumnWidth)
        throw calc::ErrorAplicacio(kErrorDefinit, "El rang " + TextObjectiu(o) + " és massa gran.");

    switch (membre) {
    case Membre::Value:
        posarValor(o, std::get<std::string>(valor));
        return;
    case Membre::MergeCells:
        combinar(o, std::get<bool>(valor));
        return;
    case Membre::ColumnWidth:
        if (std::size_t(o.columna2) > m_columnes.size()) m_columnes.resize(std::size_t(o.columna2));
        for (int c = o.columna1; c <= o.columna2; ++c)
            m_columnes[std::size_t(c - 1)].amplada = std::get<int>(valor);
        return;
    default:
        break;
    }

    const std::size_t e = index(*estilDe(membre));
    const Ajust ajust{ordre, enter(valor)};
    switch (o.tipus) {
    case Objectiu::Tipus::Fila: {
        Fila& r = fila(o.fila1);
        r.ajustos[e] = ajust;
        r.ambFormat = true;
        return;
    }
    case Objectiu::Tipus::Columna: {
        if (std::size_t(o.columna1) > m_columnes.size()) m_columnes.resize(std::size_t(o.columna1));
        Columna& c = m_columnes[std::size_t(o.columna1 - 1)];
        c.ajustos[e] = ajust;
        c.ambFormat = true;
        m_columnesAmbFormat = std::max(m_columnesAmbFormat, o.columna1);
        return;
    }
    case Objectiu::Tipus::Cella:
    case Objectiu::Tipus::Rang:
        for (int f = o.fila1; f <= o.fila2; ++f)
            for (int c = o.columna1; c <= o.columna2; ++c)
                ajustosCella(f, c)[e] = ajust;
        return;
    }
}

void SheetModel::posarValor(const Objectiu& o, const std::string& text) {
    // A merged area holds its content in its top-left cell.
    for (const Rectangle& m : m_combinades) {
        if (m.conte(o.fila1, o.columna1) && m.conte(o.fila2, o.columna2)) {
            cella(m.fila1, m.columna1).valor = text;
            return;
        }
    }
    for (int f = o.fila1; f <= o.fila2; ++f)
        for (int c = o.columna1; c <= o.columna2; ++c)
            cella(f, c).valor = text;
}

void SheetModel::combinar(const Objectiu& o, bool combina) {
    Rectangle r{o.fila1, o.columna1, o.fila2, o.columna2};
    if (!combina) {
        std::erase_if(m_combinades, [&](const Rectangle& m) { return seSolapen(m, r); });
        return;
    }
    if (r.fila1 == r.fila2 && r.columna1 == r.columna2) return; // one cell: nothing to merge
    // Areas that overlap the new one become part of it, as they would in the application.
    for (bool canvi = true; canvi;) {
        canvi = false;
        for (auto it = m_combinades.begin(); it != m_combinades.end(); ++it) {
            if (!seSolapen(*it, r)) continue;
            r = {std::min(r.fila1, it->fila1), std::min(r.columna1, it->columna1),
                 std::max(r.fila2, it->fila2), std::max(r.columna2, it->columna2)};
            m_combinades.erase(it);
            canvi = true;
            break;
        }
    }
    m_combinades.push_back(r);
}

const std::string* SheetModel::valor(int f, int c) const {
    if (f < 1 || f > darreraFila()) return nullptr;
    const std::vector<Cella>& celles = m_files[std::size_t(f - 1)].celles;
    if (c < 1 || std::size_t(c) > celles.size()) return nullptr;
    const std::string& v = celles[std::size_t(c - 1)].valor;
    return v.empty() ? nullptr : &v;
}

FormatResolt SheetModel::resoldre(const Ajustos* a, const Ajustos* b, const Ajustos* c) {
    auto darrer = [&](Estil e) -> std::optional<int> {
        const Ajust* millor = nullptr;
        for (const Ajustos* x : {a, b, c}) {
            if (!x) continue;
            const Ajust& aj = (*x)[index(e)];
            if (aj.ordre != 0 && (!millor || aj.ordre > millor->ordre)) millor = &aj;
        }
        if (!millor) return std::nullopt;
        return millor->valor;
    };
    FormatResolt r;
    r.alineacio = darrer(Estil::Alineacio);
    if (auto n = darrer(Estil::Negreta)) r.negreta = *n != 0;
    r.colorLletra = darrer(Estil::ColorLletra);
    r.midaLletra = darrer(Estil::MidaLletra);
    r.colorFons = darrer(Estil::ColorFons);
    return r;
}

FormatResolt SheetModel::format(int f, int c) const {
    const Ajustos* deFila = nullptr;
    const Ajustos* deColumna = nullptr;
    const Ajustos* deCella = nullptr;
    if (f >= 1 && f <= darreraFila()) {
        const Fila& r = m_files[std::size_t(f - 1)];
        if (r.ambFormat) deFila = &r.ajustos;
        if (c >= 1 && std::size_t(c) <= r.celles.size() && r.celles[std::size_t(c - 1)].estils != 0)
            deCella = &m_estilsCella[r.celles[std::size_t(c - 1)].estils - 1];
    }
    if (c >= 1 && std::size_t(c) <= m_columnes.size() && m_columnes[std::size_t(c - 1)].ambFormat)
        deColumna = &m_columnes[std::size_t(c - 1)].ajustos;
    return resoldre(deFila, deColumna, deCella);
}

FormatResolt SheetModel::formatFila(int f) const {
    if (!filaAmbFormat(f)) return {};
    return resoldre(&m_files[std::size_t(f - 1)].ajustos, nullptr, nullptr);
}

FormatResolt SheetModel::formatColumna(int c) const {
    if (c < 1 || std::size_t(c) > m_columnes.size() || !m_columnes[std::size_t(c - 1)].ambFormat) return {};
    return resoldre(&m_columnes[std::size_t(c - 1)].ajustos, nullptr, nullptr);
}

bool SheetModel::filaAmbFormat(int f) const {
    return f >= 1 && f <= darreraFila() && m_files[std::size_t(f - 1)].ambFormat;
}

std::optional<int> SheetModel::ampladaColumna(int c) const {
    if (c < 1 || std::size_t(c) > m_columnes.size()) return std::nullopt;
    return m_columnes[std::size_t(c - 1)].amplada;
}

std::vector<int> SheetModel::columnesAmbPropietats() const {
    std::vector<int> r;
    for (std::size_t i = 0; i < m_columnes.size(); ++i)
        if (m_columnes[i].ambFormat || m_columnes[i].amplada) r.push_back(int(i + 1));
    return r;
}

} // namespace reports
