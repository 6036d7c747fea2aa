// A worksheet kept in memory as the settings made on it, so that a file can be written from it
// in row order. A member set on a whole row or column reaches every cell of it, and where row,
// column and cell settings meet, the latest setting of each member holds: every setting carries
// its place in the order of settings, and a cell's format is resolved member by member.
#pragma once

#include "spreadsheet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reports {

enum class Estil { Alineacio, Negreta, ColorLletra, MidaLletra, ColorFons };
inline constexpr std::size_t kEstils = 5;

// The format a cell shows: each member as last set, or none (the application's default).
struct FormatResolt {
    std::optional<int> alineacio = {}; // 1..4 as HorizontalAlignment
    std::optional<bool> negreta = {};
    std::optional<int> colorLletra = {}; // red + 256 * green + 65536 * blue
    std::optional<int> midaLletra = {};
    std::optional<int> colorFons = {};
    bool buit() const { return !alineacio && !negreta && !colorLletra && !midaLletra && !colorFons; }
    bool operator==(const FormatResolt&) const = default;
};

struct Rectangle {
    int fila1, columna1, fila2, columna2;
    bool conte(int f, int c) const { return f >= fila1 && f <= fila2 && c >= columna1 && c <= columna2; }
    bool operator==(const Rectangle&) const = default;
};

class SheetModel {
public:
    // Takes one setting (already checked by Target::set).
    void aplicar(const Objectiu& objectiu, Membre membre, const Valor& valor);

    int darreraFila() const { return int(m_files.size()); }
    // The text of a cell; null when the cell is empty.
    const std::string* valor(int fila, int columna) const;
    // The format a cell shows, row, column and cell settings resolved.
    FormatResolt format(int fila, int columna) const;
    // The format a whole row or column carries for the cells nobody wrote.
    FormatResolt formatFila(int fila) const;
    FormatResolt formatColumna(int columna) const;
    bool filaAmbFormat(int fila) const;
    std::optional<int> ampladaColumna(int columna) const;
    // Columns with a width or a format, in order.
    std::vector<int> columnesAmbPropietats() const;
    const std::vector<Rectangle>& combinades() const { return m_combinades; }

    // Calls f(columna) in order for every cell of the row that a file must hold: cells with a
    // text or a format of their own, and crossings of the row with a formatted column when the
    // row itself carries a format.
    template <class F> void perCadaCella(int fila, F&& f) const;

private:
    struct Ajust {
        std::uint64_t ordre = 0; // 0: never set
        int valor = 0;
    };
    using Ajustos = std::array<Ajust, kEstils>;
    struct Cella {
        std::string valor;
        std::uint32_t estils = 0; // 1 + index into m_estilsCella, 0: none of its own
    };
    struct Fila {
        Ajustos ajustos{};
        bool ambFormat = false;
        std::vector<Cella> celles; // column c at c - 1
    };
    struct Columna {
        Ajustos ajustos{};
        bool ambFormat = false;
        std::optional<int> amplada;
    };

    Fila& fila(int n);
    Cella& cella(int f, int c);
    Ajustos& ajustosCella(int f, int c);
    void posarValor(const Objectiu& o, const std::string& text);
    void combinar(const Objectiu& o, bool combina);
    static FormatResolt resoldre(const Ajustos* a, const Ajustos* b, const Ajustos* c);

    std::uint64_t m_ordre = 0;
    std::vector<Fila> m_files; // row r at r - 1
    std::vector<Columna> m_columnes;
    std::vector<Ajustos> m_estilsCella;
    std::vector<Rectangle> m_combinades;
    int m_columnesAmbFormat = 0; // last column with a format, for crossings
};

template <class F> void SheetModel::perCadaCella(int fila, F&& f) const {
    if (fila < 1 || fila > darreraFila()) return;
    const Fila& r = m_files[std::size_t(fila - 1)];
    const int finalCelles = int(r.celles.size());
    const int final = r.ambFormat ? std::max(finalCelles, m_columnesAmbFormat) : finalCelles;
    for (int c = 1; c <= final; ++c) {
        bool te = false;
        if (c <= finalCelles) {
            const Cella& x = r.celles[std::size_t(c - 1)];
            te = !x.valor.empty() || x.estils != 0;
        }
        if (!te && r.ambFormat && c <= int(m_columnes.size())) te = m_columnes[std::size_t(c - 1)].ambFormat;
        if (te) f(c);
    }
}

} // namespace reports
