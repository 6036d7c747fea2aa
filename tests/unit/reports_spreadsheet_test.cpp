// The spreadsheet interface: addresses, the settings both back ends refuse, the recording's
// text, the layered row/column/cell rule of the sheet model and what a cell's text becomes.
#include "reports_support.h"

#include "reports/cell_value.h"
#include "reports/recording_application.h"
#include "reports/sheet_model.h"

#include "calc/errors.h"

#include <gtest/gtest.h>

namespace reports {
namespace {

using reportstest::numeroError;

TEST(Adreces, LlegeixRangsICellesEnQualsevolOrdre) {
    struct Cas {
        const char* adreca;
        int f1, c1, f2, c2;
    };
    const Cas casos[] = {
        {"A1:H1", 1, 1, 1, 8},
        {"g1:k1", 1, 7, 1, 11},
        {"B2", 2, 2, 2, 2},
        {"H3:A1", 1, 1, 3, 8},
        {"XFD1048576", 1048576, 16384, 1048576, 16384},
        {"AA10:AB11", 10, 27, 11, 28},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.adreca);
        const Objectiu o = LlegirAdreca(c.adreca);
        EXPECT_EQ(o.tipus, Objectiu::Tipus::Rang);
        EXPECT_EQ((std::array{o.fila1, o.columna1, o.fila2, o.columna2}),
                  (std::array{c.f1, c.c1, c.f2, c.c2}));
    }
    for (const char* dolenta : {"", "A", "1", "A0", "A01", "1A", "A1:", ":A1", "A1:B2:C3", "XFE1", "A1048577",
                                "A 1", "A1-B2", "ÀB1"}) {
        SCOPED_TRACE(dolenta);
        EXPECT_EQ(numeroError([&] { LlegirAdreca(dolenta); }), kErrorDefinit);
    }
}

TEST(Adreces, NomsDeColumna) {
    EXPECT_EQ(NomColumna(1), "A");
    EXPECT_EQ(NomColumna(11), "K");
    EXPECT_EQ(NomColumna(26), "Z");
    EXPECT_EQ(NomColumna(27), "AA");
    EXPECT_EQ(NomColumna(16384), "XFD");
}

TEST(Enregistrament, EscriuCadaAjustComUnaLinia) {
    std::vector<std::string> linies;
    RecordingApplication app(linies);
    Worksheet& full = app.afegirLlibre().primerFull();
    full.rang("a1:h1").set(Membre::MergeCells, true);
    full.rang("A1:H1").set(Membre::Value, std::string("Diu \"hola\""));
    full.fila(1).set(Membre::HorizontalAlignment, 3);
    full.columna(2).set(Membre::ColumnWidth, 10);
    full.cella(3, 2).set(Membre::InteriorColor, 192);
    full.cella(3, 2).set(Membre::FontBold, false);
    full.rang("B2").set(Membre::FontSize, 8);
    full.cella(2, 8).set(Membre::FontColor, 16777215);
    app.setVisible(true);
    EXPECT_EQ(linies, (std::vector<std::string>{
                          "Workbooks.Add",
                          "Worksheets(1)",
                          "Range(A1:H1).MergeCells = true",
                          "Range(A1:H1).Value = \"Diu \"\"hola\"\"\"",
                          "Rows(1).HorizontalAlignment = 3",
                          "Columns(2).ColumnWidth = 10",
                          "Cells(3,2).Interior.Color = 192",
                          "Cells(3,2).Font.Bold = false",
                          "Range(B2).Font.Size = 8",
                          "Cells(2,8).Font.Color = 16777215",
                          "Application.Visible = true",
                      }));
}

TEST(Enregistrament, RefusaElsAjustosQueLaplicacioNoFaria) {
    std::vector<std::string> linies;
    RecordingApplication app(linies);
    Worksheet& full = app.afegirLlibre().primerFull();
    linies.clear();
    struct Cas {
        const char* que;
        std::function<void()> ajust;
        int numero;
    };
    const Cas casos[] = {
        {"valor a una fila", [&] { full.fila(1).set(Membre::Value, std::string("x")); }, kErrorDefinit},
        {"valor a una columna", [&] { full.columna(1).set(Membre::Value, std::string("x")); }, kErrorDefinit},
        {"combinar columna", [&] { full.columna(1).set(Membre::MergeCells, true); }, kErrorDefinit},
        {"amplada d'una fila", [&] { full.fila(1).set(Membre::ColumnWidth, 10); }, kErrorDefinit},
        {"alineació 5", [&] { full.fila(1).set(Membre::HorizontalAlignment, 5); }, kErrorDefinit},
        {"alineació 0", [&] { full.fila(1).set(Membre::HorizontalAlignment, 0); }, kErrorDefinit},
        {"color negatiu", [&] { full.cella(1, 1).set(Membre::FontColor, -1); }, kErrorDefinit},
        {"color massa gran", [&] { full.cella(1, 1).set(Membre::InteriorColor, 0x1000000); }, kErrorDefinit},
        {"mida 0", [&] { full.cella(1, 1).set(Membre::FontSize, 0); }, kErrorDefinit},
        {"amplada 256", [&] { full.columna(1).set(Membre::ColumnWidth, 256); }, kErrorDefinit},
        {"fila 0", [&] { full.fila(0); }, kErrorDefinit},
        {"columna 16385", [&] { full.columna(16385); }, kErrorDefinit},
        {"cel·la 1048577", [&] { full.cella(1048577, 1); }, kErrorDefinit},
        {"negreta amb un nombre", [&] { full.fila(1).set(Membre::FontBold, 1); },
         calc::errnum::kTipusNoCoincident},
        {"valor amb un nombre", [&] { full.cella(1, 1).set(Membre::Value, 5); },
         calc::errnum::kTipusNoCoincident},
        {"alineació amb un text", [&] { full.fila(1).set(Membre::HorizontalAlignment, std::string("3")); },
         calc::errnum::kTipusNoCoincident},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(numeroError(c.ajust), c.numero);
    }
    EXPECT_TRUE(linies.empty()) << linies.front();
}

TEST(Enregistrament, LaFallaDeLaplicacioAturaLajust) {
    std::vector<std::string> linies;
    RecordingApplication app(linies);
    app.abansDe = [](const std::string& l) {
        if (l.starts_with("Rows(2)")) throw calc::ErrorAplicacio(1004, "falla");
    };
    Worksheet& full = app.afegirLlibre().primerFull();
    full.fila(1).set(Membre::FontBold, true);
    EXPECT_EQ(numeroError([&] { full.fila(2).set(Membre::FontBold, true); }), 1004);
    EXPECT_EQ(linies.back(), "Rows(1).Font.Bold = true");
}

// The model: the latest setting of each member holds, wherever it was made.
class ModelFull : public ::testing::Test {
protected:
    Target fila(int n) { return Target(m_full, {Objectiu::Tipus::Fila, n, 1, n, kColumnesMax}); }
    Target columna(int n) { return Target(m_full, {Objectiu::Tipus::Columna, 1, n, kFilesMax, n}); }
    Target cella(int f, int c) { return Target(m_full, {Objectiu::Tipus::Cella, f, c, f, c}); }
    Target rang(const char* a) { return Target(m_full, LlegirAdreca(a)); }

    std::vector<int> cellesDeFila(int f) {
        std::vector<int> r;
        model.perCadaCella(f, [&](int c) { r.push_back(c); });
        return r;
    }

    class Full : public Worksheet {
    public:
        explicit Full(SheetModel& m)
            : m_model(m) {}
        void aplicar(const Objectiu& o, Membre m, const Valor& v) override { m_model.aplicar(o, m, v); }

    private:
        SheetModel& m_model;
    };

    SheetModel model;
    Full m_full{model};
};

TEST_F(ModelFull, CadaMembreEsResolPerSeparatAlDarrerAjust) {
    fila(1).set(Membre::HorizontalAlignment, 3);
    fila(1).set(Membre::FontBold, true);
    columna(1).set(Membre::HorizontalAlignment, 2); // later than row 1's alignment: wins at A1
    cella(1, 2).set(Membre::HorizontalAlignment, 4);
    fila(1).set(Membre::FontSize, 8);
    columna(2).set(Membre::FontSize, 12);     // later than row 1's size: wins at B1
    cella(3, 1).set(Membre::FontBold, false); // a cell's own setting, later than nothing else
    fila(3).set(Membre::InteriorColor, 192);
    cella(3, 1).set(Membre::InteriorColor, 255); // later than row 3: wins at A3 only

    struct Cas {
        int f, c;
        FormatResolt esperat;
    };
    const Cas casos[] = {
        {1, 1, {.alineacio = 2, .negreta = true, .midaLletra = 8}},
        {1, 2, {.alineacio = 4, .negreta = true, .midaLletra = 12}},
        {1, 3, {.alineacio = 3, .negreta = true, .midaLletra = 8}},
        {2, 1, {.alineacio = 2}},
        {2, 2, {.midaLletra = 12}},
        {3, 1, {.alineacio = 2, .negreta = false, .colorFons = 255}},
        {3, 2, {.midaLletra = 12, .colorFons = 192}},
        {4, 3, {}},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(NomColumna(c.c) + std::to_string(c.f));
        EXPECT_EQ(model.format(c.f, c.c), c.esperat);
    }
    // What rows and columns carry for the cells never written.
    EXPECT_EQ(model.formatFila(1), (FormatResolt{.alineacio = 3, .negreta = true, .midaLletra = 8}));
    EXPECT_EQ(model.formatColumna(2), (FormatResolt{.midaLletra = 12}));
    EXPECT_EQ(model.formatFila(2), FormatResolt{});
}

TEST_F(ModelFull, UnaFilaPosteriorGuanyaLaCellaIUnaColumnaPosteriorLaFila) {
    cella(2, 2).set(Membre::HorizontalAlignment, 4);
    fila(2).set(Membre::HorizontalAlignment, 3);
    EXPECT_EQ(model.format(2, 2).alineacio, 3);
    columna(2).set(Membre::HorizontalAlignment, 2);
    EXPECT_EQ(model.format(2, 2).alineacio, 2);
    EXPECT_EQ(model.format(2, 3).alineacio, 3);
    cella(2, 2).set(Membre::HorizontalAlignment, 4);
    EXPECT_EQ(model.format(2, 2).alineacio, 4);
}

TEST_F(ModelFull, LesCreuesDeFilesIColumnesAmbFormatSonCellesDelFitxer) {
    columna(1).set(Membre::HorizontalAlignment, 2);
    columna(3).set(Membre::HorizontalAlignment, 4);
    columna(2).set(Membre::ColumnWidth, 10); // a width is not a format: no crossing
    fila(1).set(Membre::FontBold, true);
    cella(1, 5).set(Membre::Value, std::string("x"));
    cella(4, 2).set(Membre::Value, std::string("y"));
    cella(4, 6).set(Membre::FontSize, 8);
    cella(5, 1).set(Membre::Value, std::string());
    EXPECT_EQ(cellesDeFila(1), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(cellesDeFila(2), std::vector<int>{});
    EXPECT_EQ(cellesDeFila(4), (std::vector<int>{2, 6}));
    EXPECT_EQ(cellesDeFila(5), std::vector<int>{}); // an empty text is an empty cell
    EXPECT_EQ(model.columnesAmbPropietats(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(model.ampladaColumna(2), 10);
    EXPECT_EQ(model.ampladaColumna(1), std::nullopt);
}

TEST_F(ModelFull, ElValorDUnRangCombinatVaALaPrimeraCella) {
    rang("A1:E1").set(Membre::MergeCells, true);
    rang("A1:E1").set(Membre::Value, std::string("TÍTOL"));
    rang("G3:H3").set(Membre::Value, std::string("tots"));
    ASSERT_NE(model.valor(1, 1), nullptr);
    EXPECT_EQ(*model.valor(1, 1), "TÍTOL");
    EXPECT_EQ(model.valor(1, 2), nullptr);
    ASSERT_NE(model.valor(3, 8), nullptr); // not merged: every cell of the range
    EXPECT_EQ(*model.valor(3, 8), "tots");
    EXPECT_EQ(model.combinades(), (std::vector<Rectangle>{{1, 1, 1, 5}}));
}

TEST_F(ModelFull, CombinacionsQueEsSolapenEsFanUna) {
    rang("A1:C1").set(Membre::MergeCells, true);
    rang("C1:E2").set(Membre::MergeCells, true);
    rang("G1:H1").set(Membre::MergeCells, true);
    rang("J1").set(Membre::MergeCells, true); // one cell: nothing to merge
    EXPECT_EQ(model.combinades(), (std::vector<Rectangle>{{1, 1, 2, 5}, {1, 7, 1, 8}}));
    rang("H1").set(Membre::MergeCells, false);
    EXPECT_EQ(model.combinades(), (std::vector<Rectangle>{{1, 1, 2, 5}}));
}

TEST(ValorDeCella, XifresEnNombreAmbElFormatQueLesMostraIgual) {
    using T = ValorCella::Tipus;
    struct Cas {
        const char* text;
        ValorCella esperat;
    };
    const Cas casos[] = {
        {"", {}},
        {"0", {T::Nombre, 0, 0, false}},
        {"12", {T::Nombre, 12, 0, false}},
        {"340,02", {T::Nombre, 340.02, 2, false}},
        {"6,7", {T::Nombre, 6.7, 1, false}},
        {"0,5", {T::Nombre, 0.5, 1, false}},
        {"-1,54", {T::Nombre, -1.54, 2, false}},
        {"1.234,56", {T::Nombre, 1234.56, 2, true}},
        {"1.234.567", {T::Nombre, 1234567, 0, true}},
        {"150001,54", {T::Nombre, 150001.54, 2, false}},
        {"0,000001", {T::Nombre, 0.000001, 6, false}},
        {"123456789012,345", {T::Nombre, 123456789012.345, 3, false}},
        {"1,50", {T::Nombre, 1.5, 2, false}},
        // Text that a number would not show the same way stays text.
        {"TERMINI", {T::Text}},
        {"Préstec  Personal 1", {T::Text}},
        {"Total Amortitzat", {T::Text}},
        {"12,", {T::Text}},
        {",5", {T::Text}},
        {"007", {T::Text}},
        {"-0", {T::Text}},
        {"-0,00", {T::Text}},
        {"+5", {T::Text}},
        {" 5", {T::Text}},
        {"5 ", {T::Text}},
        {"1,2,3", {T::Text}},
        {"1234.5", {T::Text}},
        {"1.23,5", {T::Text}},
        {"12.345.67", {T::Text}},
        {".123", {T::Text}},
        {"1.234567", {T::Text}},
        {"1234567890123456", {T::Text}}, // beyond 15 significant digits
        {"1e5", {T::Text}},
        {"-", {T::Text}},
        {",", {T::Text}},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.text);
        const ValorCella v = InterpretarText(c.text);
        EXPECT_EQ(v.tipus, c.esperat.tipus);
        if (v.tipus == T::Nombre) {
            EXPECT_DOUBLE_EQ(v.nombre, c.esperat.nombre);
            EXPECT_EQ(v.decimals, c.esperat.decimals);
            EXPECT_EQ(v.milers, c.esperat.milers);
        }
    }
}

TEST(ValorDeCella, FormatsDeNombre) {
    EXPECT_EQ(FormatNombre(0, false), "0");
    EXPECT_EQ(FormatNombre(1, false), "0.0");
    EXPECT_EQ(FormatNombre(2, false), "0.00");
    EXPECT_EQ(FormatNombre(2, true), "#,##0.00");
    EXPECT_EQ(FormatNombre(0, true), "#,##0");
}

} // namespace
} // namespace reports
