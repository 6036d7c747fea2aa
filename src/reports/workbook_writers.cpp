#include "workbook_writers.h"

#include "calc/amounts.h"
#include "calc/errors.h"

#include <array>
#include <cmath>

namespace reports {

namespace {

constexpr int kEsquerra = 2, kCentre = 3, kDreta = 4;
constexpr int kVermellFosc = 192; // red 192, green 0, blue 0
constexpr int kBlanc = 16777215;
constexpr int kMidaCapcalera = 8;

constexpr std::array<std::string_view, 5> kCapcaleresQuadre = {"TERMINI", "QUOTA", "CAP. AMORTITZAT",
                                                               "INTERESSOS", "CAP. PENDT."};

// The header style, always in this order.
void estilCapcalera(Target t) {
    t.set(Membre::InteriorColor, kVermellFosc);
    t.set(Membre::FontColor, kBlanc);
    t.set(Membre::FontBold, true);
    t.set(Membre::FontSize, kMidaCapcalera);
}

void text(Target t, std::string_view valor) {
    t.set(Membre::Value, std::string(valor));
}

void titol(Worksheet& full, std::string_view adreca, std::string_view valor) {
    Target rang = full.rang(adreca);
    rang.set(Membre::MergeCells, true);
    text(rang, valor);
}

void files1i2Centrades(Worksheet& full) {
    full.fila(1).set(Membre::HorizontalAlignment, kCentre);
    full.fila(1).set(Membre::FontBold, true);
    full.fila(2).set(Membre::HorizontalAlignment, kCentre);
}

// Title, headers, alignments and widths of a five-column schedule block starting at column c0.
void capcaleraQuadre(Worksheet& full, int c0, std::string_view adrecaTitol, std::string_view titolBloc) {
    titol(full, adrecaTitol, titolBloc);
    files1i2Centrades(full);
    for (int k = 0; k < 5; ++k) {
        Target cella = full.cella(2, c0 + k);
        text(cella, kCapcaleresQuadre[std::size_t(k)]);
        estilCapcalera(cella);
    }
    for (int k = 0; k < 5; ++k)
        full.columna(c0 + k).set(Membre::HorizontalAlignment, kDreta);
}

void ampladesQuadre(Worksheet& full, int c0) {
    full.columna(c0).set(Membre::ColumnWidth, 10);
    for (int k = 1; k < 5; ++k)
        full.columna(c0 + k).set(Membre::ColumnWidth, 15);
}

// Copies the terms the grid holds from its last calculation (grid row i + 2) into sheet rows
// i + 4 from column c0, moving the grid's current row as it goes. Not the terms box: its text may
// have changed since, or read otherwise ("1.000", "13,5"), and the workbook must be the screen's.
void copiarQuadre(Worksheet& full, const core::Window& pantalla, const std::string& graella, int c0) {
    core::Grid& g = pantalla.grid(graella);
    const int n = g.scheduleTerms();
    for (int i = 1; i <= n; ++i) {
        g.setFilaActual(i + 2);
        for (int c = 0; c < 5; ++c)
            full.cella(i + 4, c0 + c).set(Membre::Value, g.cell(i + 2, c).text);
    }
}

} // namespace

void InformePas1(Worksheet& full, const core::Window& w) {
    titol(full, "A1:H1", "DETALLS SITUACIÓ ACTUAL");
    files1i2Centrades(full);

    static constexpr std::array<std::string_view, 7> capcaleres = {
        "% TIPUS",          "CAP. INICIAL", "TERMINIS",    "INTERESSOS ACTUAL",
        "CAP. AMORTITZAT.", "QUOTA ACTUAL", "CAP. PENDENT"};
    for (int k = 0; k < 7; ++k) {
        Target cella = full.cella(2, 2 + k);
        text(cella, capcaleres[std::size_t(k)]);
        estilCapcalera(cella);
    }

    full.columna(1).set(Membre::HorizontalAlignment, kEsquerra);
    for (int c = 2; c <= 8; ++c)
        full.columna(c).set(Membre::HorizontalAlignment, kDreta);
    full.fila(2).set(Membre::HorizontalAlignment, kCentre);

    full.columna(1).set(Membre::ColumnWidth, 20);
    full.columna(2).set(Membre::ColumnWidth, 10);
    for (int c = 3; c <= 8; ++c)
        full.columna(c).set(Membre::ColumnWidth, 20);

    // Each loan row of the screen: its label and the first of its seven boxes.
    struct FilaPrestec {
        const char* etiqueta;
        int primeraCasella;
    };
    static constexpr std::array<FilaPrestec, 9> prestecs = {{{"Label1", 1},
                                                             {"Label2", 8},
                                                             {"Label3", 15},
                                                             {"Label4", 22},
                                                             {"Label5", 29},
                                                             {"Label6", 36},
                                                             {"Label14", 49},
                                                             {"Label18", 56},
                                                             {"Label19", 63}}};
    auto capcaleraFila = [&](int fila, const std::string& valor) {
        Target cella = full.cella(fila, 1);
        text(cella, valor);
        estilCapcalera(cella);
    };
    for (int k = 0; k < 9; ++k)
        capcaleraFila(3 + k, w.label(prestecs[std::size_t(k)].etiqueta).caption());
    capcaleraFila(14, "Total");

    for (int k = 0; k < 9; ++k)
        for (int c = 0; c < 7; ++c)
            text(full.cella(3 + k, 2 + c),
                 w.text("Text" + std::to_string(prestecs[std::size_t(k)].primeraCasella + c)));

    // Totals under their headers; Text71 and Text48 are not part of the sheet.
    static constexpr std::array<std::pair<int, const char*>, 5> totals = {
        {{3, "Text43"}, {5, "Text44"}, {6, "Text45"}, {7, "Text46"}, {8, "Text47"}}};
    for (const auto& [columna, casella] : totals)
        text(full.cella(14, columna), w.text(casella));
}

void InformePas2i4(Worksheet& full, const core::Window& w, std::string_view titolEsquerra,
                   std::string_view titolDreta) {
    capcaleraQuadre(full, 1, "A1:E1", titolEsquerra);
    ampladesQuadre(full, 1);
    capcaleraQuadre(full, 7, "G1:K1", titolDreta);
    full.columna(6).set(Membre::ColumnWidth, 2);
    ampladesQuadre(full, 7);
    copiarQuadre(full, w, "Grid1", 1);
    copiarQuadre(full, w, "Grid2", 7);
    full.fila(2).set(Membre::HorizontalAlignment, kCentre);
}

void InformePas2(Worksheet& full, const core::Window& w) {
    InformePas2i4(full, w, "DETALLS RENOVAR HIPOTECA", "DETALLS DEMANANDAR NOVA HIPOTECA");
}

void InformePas4(Worksheet& full, const core::Window& w) {
    InformePas2i4(full, w, "RENOVANT HIPOTECA ACTUAL", "DEMANANT NOVA HIPOTECA");
}

void InformePas3(Worksheet& full, const core::Window& w) {
    capcaleraQuadre(full, 1, "A1:E1", "DEMANAR NOU PRÉSTEC");
    ampladesQuadre(full, 1);
    copiarQuadre(full, w, "Grid2", 1);
    full.fila(2).set(Membre::HorizontalAlignment, kCentre);
}

} // namespace reports
