// The four workbook writers and the report frame, on the recording application: every setting
// in the order the layouts give, what a click reads from the screen, and the error path.
#include "reports_support.h"
#include "support/model_platform.h"

#include "reports/recording_application.h"
#include "reports/report_frame.h"
#include "reports/workbook_writers.h"

#include "calc/errors.h"

#include <gtest/gtest.h>

namespace reports {
namespace {

using reportstest::PlataformaProva;
using Linies = std::vector<std::string>;

std::string cella(int f, int c, const std::string& membre, const std::string& valor) {
    return "Cells(" + std::to_string(f) + "," + std::to_string(c) + ")." + membre + " = " + valor;
}
std::string text(int f, int c, const std::string& t) {
    return cella(f, c, "Value", "\"" + t + "\"");
}

void afegirEstilCapcalera(Linies& l, int f, int c) {
    l.push_back(cella(f, c, "Interior.Color", "192"));
    l.push_back(cella(f, c, "Font.Color", "16777215"));
    l.push_back(cella(f, c, "Font.Bold", "true"));
    l.push_back(cella(f, c, "Font.Size", "8"));
}

// The fixed part of a schedule sheet: title, rows 1 and 2, headers, alignments and widths of
// one block of five columns starting at c0.
void afegirCapcaleraQuadre(Linies& l, int c0, const std::string& rang, const std::string& titol) {
    l.push_back("Range(" + rang + ").MergeCells = true");
    l.push_back("Range(" + rang + ").Value = \"" + titol + "\"");
    l.insert(l.end(), {"Rows(1).HorizontalAlignment = 3", "Rows(1).Font.Bold = true",
                       "Rows(2).HorizontalAlignment = 3"});
    const char* capcaleres[] = {"TERMINI", "QUOTA", "CAP. AMORTITZAT", "INTERESSOS", "CAP. PENDT."};
    for (int k = 0; k < 5; ++k) {
        l.push_back(text(2, c0 + k, capcaleres[k]));
        afegirEstilCapcalera(l, 2, c0 + k);
    }
    for (int k = 0; k < 5; ++k)
        l.push_back("Columns(" + std::to_string(c0 + k) + ").HorizontalAlignment = 4");
}

void afegirAmplades(Linies& l, int c0) {
    l.push_back("Columns(" + std::to_string(c0) + ").ColumnWidth = 10");
    for (int k = 1; k < 5; ++k)
        l.push_back("Columns(" + std::to_string(c0 + k) + ").ColumnWidth = 15");
}

void afegirQuadre(Linies& l, const core::Grid& g, int n, int c0) {
    for (int i = 1; i <= n; ++i)
        for (int c = 0; c < 5; ++c)
            l.push_back(text(i + 4, c0 + c, g.cell(i + 2, c).text));
}

class Informes : public ::testing::Test {
protected:
    Informes()
        : app(reportstest::AppProva(plataforma)) {}

    // The recording application as the factory of every report, writing into `linies`.
    FabricaAplicacio fabrica() {
        return [this](core::App&, const std::string& pas) -> std::unique_ptr<Application> {
            pasos.push_back(pas);
            auto a = std::make_unique<RecordingApplication>(linies, "/carpeta/" + pas + ".xlsx");
            a->abansDe = abansDe;
            return a;
        };
    }

    core::Window& pantallaQuadres(const std::string& nom, const std::string& esquerra,
                                  const std::string& dreta) {
        core::Window& w = app->window(nom);
        w.grid("Grid1").omplir(reportstest::QuadreCalculat(150000, 4.5, 12), 12);
        w.grid("Grid2").omplir(reportstest::QuadreCalculat(90000, 3.25, 30), 30);
        w.field("txtPlazos").setText(esquerra);
        w.field("txtPlazos2").setText(dreta);
        return w;
    }

    // Everything before the schedules, for Steps 2 and 4.
    Linies inici2i4(const std::string& titolEsquerra, const std::string& titolDreta) {
        Linies l = {"Workbooks.Add", "Worksheets(1)"};
        afegirCapcaleraQuadre(l, 1, "A1:E1", titolEsquerra);
        afegirAmplades(l, 1);
        afegirCapcaleraQuadre(l, 7, "G1:K1", titolDreta);
        l.push_back("Columns(6).ColumnWidth = 2");
        afegirAmplades(l, 7);
        return l;
    }

    PlataformaProva plataforma;
    std::unique_ptr<core::App> app;
    Linies linies;
    std::vector<std::string> pasos;
    std::function<void(const std::string&)> abansDe;
};

TEST_F(Informes, Pas1EnLOrdreDelFull) {
    core::Window& w = app->window("frmPaso1");
    for (int k = 1; k <= 71; ++k)
        w.field("Text" + std::to_string(k)).setText("t" + std::to_string(k));
    w.field("Text7").setText("1.234,56");

    GenerarInforme(w, fabrica());

    Linies e = {"Workbooks.Add",
                "Worksheets(1)",
                "Range(A1:H1).MergeCells = true",
                "Range(A1:H1).Value = \"DETALLS SITUACIÓ ACTUAL\"",
                "Rows(1).HorizontalAlignment = 3",
                "Rows(1).Font.Bold = true",
                "Rows(2).HorizontalAlignment = 3"};
    const char* capcaleres[] = {"% TIPUS",          "CAP. INICIAL", "TERMINIS",    "INTERESSOS ACTUAL",
                                "CAP. AMORTITZAT.", "QUOTA ACTUAL", "CAP. PENDENT"};
    for (int c = 2; c <= 8; ++c) {
        e.push_back(text(2, c, capcaleres[c - 2]));
        afegirEstilCapcalera(e, 2, c);
    }
    e.push_back("Columns(1).HorizontalAlignment = 2");
    for (int c = 2; c <= 8; ++c)
        e.push_back("Columns(" + std::to_string(c) + ").HorizontalAlignment = 4");
    e.push_back("Rows(2).HorizontalAlignment = 3");
    e.push_back("Columns(1).ColumnWidth = 20");
    e.push_back("Columns(2).ColumnWidth = 10");
    for (int c = 3; c <= 8; ++c)
        e.push_back("Columns(" + std::to_string(c) + ").ColumnWidth = 20");
    const int etiquetes[] = {1, 2, 3, 4, 5, 6, 14, 18, 19};
    const int primeres[] = {1, 8, 15, 22, 29, 36, 49, 56, 63};
    for (int k = 0; k < 9; ++k) {
        e.push_back(text(3 + k, 1, "Etiqueta " + std::to_string(etiquetes[k])));
        afegirEstilCapcalera(e, 3 + k, 1);
    }
    e.push_back(text(14, 1, "Total"));
    afegirEstilCapcalera(e, 14, 1);
    for (int k = 0; k < 9; ++k)
        for (int c = 0; c < 7; ++c) {
            const int n = primeres[k] + c;
            e.push_back(text(3 + k, 2 + c, n == 7 ? "1.234,56" : "t" + std::to_string(n)));
        }
    e.insert(e.end(), {text(14, 3, "t43"), text(14, 5, "t44"), text(14, 6, "t45"), text(14, 7, "t46"),
                       text(14, 8, "t47"), "Application.Visible = true"});
    EXPECT_EQ(linies, e);

    EXPECT_EQ(pasos, Linies{"Pas1"});
    EXPECT_EQ(plataforma.punters, (std::vector{core::Punter::RellotgeSorra, core::Punter::Normal}));
    EXPECT_EQ(plataforma.llibresOberts, Linies{"/carpeta/Pas1.xlsx"});
    EXPECT_TRUE(plataforma.missatges.empty());
}

TEST_F(Informes, Pas1AmbLaPantallaBuidaDeixaLesCellesDeValorBuides) {
    GenerarInforme(app->window("frmPaso1"), fabrica());
    ASSERT_FALSE(linies.empty());
    EXPECT_EQ(std::count(linies.begin(), linies.end(), text(3, 2, "")), 1);
    EXPECT_EQ(std::count(linies.begin(), linies.end(), text(14, 8, "")), 1);
    EXPECT_EQ(linies.back(), "Application.Visible = true");
}

TEST_F(Informes, Pas2IPas4SonLaMateixaRutinaAmbElsSeusTitols) {
    struct Cas {
        const char *pantalla, *pas, *esquerra, *dreta;
    };
    const Cas casos[] = {
        {"frmPaso2", "Pas2", "DETALLS RENOVAR HIPOTECA", "DETALLS DEMANANDAR NOVA HIPOTECA"},
        {"frmPaso4", "Pas4", "RENOVANT HIPOTECA ACTUAL", "DEMANANT NOVA HIPOTECA"},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.pantalla);
        linies.clear();
        pasos.clear();
        core::Window& w = pantallaQuadres(c.pantalla, "12", "30");
        GenerarInforme(w, fabrica());

        Linies e = inici2i4(c.esquerra, c.dreta);
        afegirQuadre(e, w.grid("Grid1"), 12, 1);
        afegirQuadre(e, w.grid("Grid2"), 30, 7);
        e.insert(e.end(), {"Rows(2).HorizontalAlignment = 3", "Application.Visible = true"});
        EXPECT_EQ(linies, e);
        EXPECT_EQ(pasos, Linies{c.pas});
        // The copy leaves each grid's current row on the last term copied.
        EXPECT_EQ(w.grid("Grid1").filaActual(), 14);
        EXPECT_EQ(w.grid("Grid2").filaActual(), 32);
    }
    EXPECT_TRUE(plataforma.missatges.empty());
}

TEST_F(Informes, Pas3EnLOrdreDelFull) {
    core::Window& w = app->window("frmPaso3");
    w.grid("Grid2").omplir(reportstest::QuadreCalculat(1000, 12, 3), 3);
    w.grid("Grid1").omplir(reportstest::QuadreCalculat(5000, 12, 24), 24); // not Step 3's grid
    w.field("txtPlazos2").setText("3");
    w.field("txtPlazos").setText("24");
    GenerarInforme(w, fabrica());

    Linies e = {"Workbooks.Add", "Worksheets(1)"};
    afegirCapcaleraQuadre(e, 1, "A1:E1", "DEMANAR NOU PRÉSTEC");
    afegirAmplades(e, 1);
    // The worked example's rows, cell for cell.
    const char* files[3][5] = {{"1", "340,02", "330,02", "10", "669,98"},
                               {"2", "340,02", "333,32", "6,7", "336,66"},
                               {"3", "340,02", "336,65", "3,37", "0,01"}};
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 5; ++c)
            e.push_back(text(i + 5, c + 1, files[i][c]));
    e.insert(e.end(), {"Rows(2).HorizontalAlignment = 3", "Application.Visible = true"});
    EXPECT_EQ(linies, e);
}

// The workbook holds the schedule the grid shows from its last calculation, whatever the terms
// box says since: changed, emptied, or read otherwise than the calculation read it ("1.000" is a
// thousand terms to the calculation, 1 to a leading-number reading).
TEST_F(Informes, ElQuadreEsElQueLaGraellaMostraDelDarrerCalcul) {
    const char* terminis[] = {"", "abc", "0", "-3", "5", "12,5", "1.000", "19", "1.5e1", "40000"};
    core::Window& w = app->window("frmPaso3");
    w.grid("Grid2").omplir(reportstest::QuadreCalculat(1000, 12, 12), 12);
    for (const char* t : terminis) {
        SCOPED_TRACE(std::string("\"") + t + "\"");
        linies.clear();
        w.field("txtPlazos2").setText(t);
        GenerarInforme(w, fabrica());
        // The schedule lies between the last width and the final two settings.
        const auto amplades = std::find(linies.begin(), linies.end(), "Columns(5).ColumnWidth = 15");
        ASSERT_NE(amplades, linies.end());
        EXPECT_EQ(std::distance(amplades + 1, linies.end() - 2), 5L * 12);
        EXPECT_EQ(*(linies.end() - 3), text(16, 5, w.grid("Grid2").cell(14, 4).text));
        EXPECT_EQ(linies.back(), "Application.Visible = true");
        EXPECT_TRUE(plataforma.missatges.empty());
    }
    EXPECT_EQ(std::count(linies.begin(), linies.end(), text(19, 3, "Total Amortitzat")), 0);

    // A grid never calculated holds no schedule, whatever the box says.
    linies.clear();
    w.grid("Grid2").omplir({});
    w.field("txtPlazos2").setText("24");
    GenerarInforme(w, fabrica());
    EXPECT_EQ(*(linies.end() - 3), "Columns(5).ColumnWidth = 15");
    EXPECT_TRUE(plataforma.missatges.empty());
}

TEST_F(Informes, CadaBlocCopiaElQuadreDeLaSevaGraella) {
    // The boxes say 12 and 38; the grids hold 12 and 30 terms.
    core::Window& w = pantallaQuadres("frmPaso2", "3", "38");
    GenerarInforme(w, fabrica());
    EXPECT_TRUE(plataforma.missatges.empty());
    Linies e = inici2i4("DETALLS RENOVAR HIPOTECA", "DETALLS DEMANANDAR NOVA HIPOTECA");
    afegirQuadre(e, w.grid("Grid1"), 12, 1);
    afegirQuadre(e, w.grid("Grid2"), 30, 7);
    e.insert(e.end(), {"Rows(2).HorizontalAlignment = 3", "Application.Visible = true"});
    EXPECT_EQ(linies, e);
    EXPECT_EQ(w.grid("Grid2").filaActual(), 32); // left on the last row copied
}

TEST_F(Informes, ErrorsDelCamiDError) {
    struct Cas {
        const char* que;
        std::function<void()> preparar;
        std::string missatge; // empty: none
        bool escrit;          // whether any setting of the sheet was made
    };
    const Cas casos[] = {
        {"error 91: sense missatge",
         [&] {
             abansDe = [](const std::string& l) {
                 if (l.starts_with("Columns(1)"))
                     throw calc::ErrorAplicacio(calc::errnum::kObjecte, "Variable d'objecte");
             };
         },
         "", true},
        {"error de l'aplicació",
         [&] {
             abansDe = [](const std::string& l) {
                 if (l == "Application.Visible = true")
                     throw calc::ErrorAplicacio(1004, "No s'ha pogut", "Excel");
             };
         },
         "Error #  1004 se generó por Excel\rNo s'ha pogut", true},
        {"error inesperat",
         [&] {
             abansDe = [](const std::string& l) {
                 if (l.starts_with("Rows(")) throw std::runtime_error("x");
             };
         },
         "Error #  5 se generó por Rendalix\rS'ha produït un error inesperat.", true},
        {"sense aplicació",
         [&] {
             abansDe = [](const std::string& l) {
                 if (l == "Workbooks.Add")
                     throw calc::ErrorAplicacio(429, "No es pot crear l'objecte", "Rendalix");
             };
         },
         "Error #  429 se generó por Rendalix\rNo es pot crear l'objecte", false},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.que);
        linies.clear();
        abansDe = nullptr;
        plataforma.missatges.clear();
        plataforma.punters.clear();
        app->window("frmPaso3").field("txtPlazos2").setText("");
        c.preparar();
        GenerarInforme(app->window("frmPaso3"), fabrica());
        if (c.missatge.empty()) {
            EXPECT_TRUE(plataforma.missatges.empty());
            EXPECT_EQ(plataforma.punters, (std::vector{core::Punter::RellotgeSorra, core::Punter::Normal}));
        } else {
            ASSERT_EQ(plataforma.missatges.size(), 1u);
            EXPECT_EQ(plataforma.missatges[0].text, c.missatge);
            EXPECT_EQ(plataforma.punters,
                      (std::vector{core::Punter::RellotgeSorra, core::Punter::Normal, core::Punter::Normal}));
        }
        EXPECT_EQ(linies.size() > 2, c.escrit);
        EXPECT_EQ(std::count(linies.begin(), linies.end(), "Application.Visible = true"), 0);
        EXPECT_TRUE(plataforma.llibresOberts.empty());
    }
}

TEST_F(Informes, SenseAplicacioPerObrirLlibreDiuOnEsElFitxer) {
    plataforma.hiHaAplicacio = false;
    GenerarInforme(app->window("frmPaso3"), fabrica());
    ASSERT_EQ(plataforma.missatges.size(), 1u);
    EXPECT_EQ(plataforma.missatges[0].text,
              "Error #  429 se generó por Rendalix\rNo s'ha trobat cap aplicació "
              "per obrir el full de càlcul. El fitxer és a: /carpeta/Pas3.xlsx");
    EXPECT_EQ(plataforma.missatges[0].titol, "Error");
    EXPECT_EQ(plataforma.punters,
              (std::vector{core::Punter::RellotgeSorra, core::Punter::Normal, core::Punter::Normal}));
    EXPECT_EQ(plataforma.llibresOberts, std::vector<std::string>{"/carpeta/Pas3.xlsx"});
}

TEST_F(Informes, UnaFabricaQueFallaTambeVaAlCamiDError) {
    FabricaAplicacio falla = [](core::App&, const std::string&) -> std::unique_ptr<Application> {
        throw calc::ErrorAplicacio(calc::errnum::kFitxer, "No es pot fer servir la carpeta");
    };
    EXPECT_NO_THROW(GenerarInforme(app->window("frmPaso1"), falla));
    ASSERT_EQ(plataforma.missatges.size(), 1u);
    EXPECT_EQ(plataforma.missatges[0].text,
              "Error #  75 se generó por Rendalix\rNo es pot fer servir la carpeta");
}

// The real screens: their buttons reach the writers through app.informe, and the writers find
// every control they read under its name.
class PantallesReals : public ::testing::Test {
protected:
    PantallesReals() {
        m.app.informe = [this](core::Window& w) {
            GenerarInforme(w, [this](core::App&, const std::string& pas) -> std::unique_ptr<Application> {
                pasos.push_back(pas);
                return std::make_unique<RecordingApplication>(linies, "/carpeta/" + pas + ".xlsx");
            });
        };
    }
    bool escrit(const std::string& linia) const {
        return std::find(linies.begin(), linies.end(), linia) != linies.end();
    }

    testsupport::ModelApp m;
    Linies linies;
    std::vector<std::string> pasos;
};

TEST_F(PantallesReals, Pas1CopiaElQueMostraLaPantallaINoElsTotalsSenseHipoteca) {
    m.app.obrir("frmPaso1");
    m.escriure("frmPaso1", "Text7", "150000");
    m.escriure("frmPaso1", "Text14", "12000");
    m.escriure("frmPaso1", "Text13", "350");
    m.escriure("frmPaso1", "Text37", "1.234,56"); // pasted with thousands separators
    m.clicar("frmPaso1", "cmdExcelActual");

    EXPECT_EQ(pasos, Linies{"Pas1"});
    EXPECT_EQ(linies.back(), "Application.Visible = true");
    EXPECT_TRUE(escrit(text(3, 1, "Hipoteca")));
    EXPECT_TRUE(escrit(text(4, 1, "Préstec  Personal 1")));
    EXPECT_TRUE(escrit(text(5, 1, "Préstec  Personal 2")));
    EXPECT_TRUE(escrit(text(11, 1, "Altres 2")));
    EXPECT_TRUE(escrit(text(3, 8, "150000")));
    EXPECT_TRUE(escrit(text(4, 8, "12000")));
    EXPECT_TRUE(escrit(text(8, 3, "1.234,56")));
    const core::Window& p = m.w("frmPaso1");
    EXPECT_TRUE(escrit(text(14, 8, p.text("Text47"))));
    EXPECT_TRUE(escrit(text(14, 6, p.text("Text45"))));
    // Text48 and Text71 (outstanding capital and instalments without the mortgage) are not written.
    ASSERT_EQ(p.text("Text48"), "12000");
    EXPECT_EQ(std::count_if(linies.begin(), linies.end(),
                            [](const std::string& l) { return l.ends_with("= \"12000\""); }),
              1);
    EXPECT_EQ(m.platform.punterActual, core::Punter::Normal);
}

TEST_F(PantallesReals, ElsBotonsDeLesPantallesDeQuadres) {
    struct Cas {
        const char *pantalla, *calcular, *terminis, *pas, *titol;
        int columna;
    };
    const Cas casos[] = {
        {"frmPaso2", "Image9", "txtPlazos", "Pas2", "DETALLS RENOVAR HIPOTECA", 1},
        {"frmPaso3", "Image10", "txtPlazos2", "Pas3", "DEMANAR NOU PRÉSTEC", 1},
        {"frmPaso4", "Image10", "txtPlazos2", "Pas4", "RENOVANT HIPOTECA ACTUAL", 7},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.pantalla);
        linies.clear();
        pasos.clear();
        m.app.obrir(c.pantalla);
        const std::string sufix = std::string(c.terminis).ends_with("2") ? "2" : "";
        m.escriure(c.pantalla, "txtImp" + sufix, "1000");
        m.escriure(c.pantalla, c.terminis, "3");
        m.escriure(c.pantalla, "txtInt" + sufix, "12");
        m.clicar(c.pantalla, c.calcular);
        m.clicar(c.pantalla, "cmdExcell");
        EXPECT_EQ(pasos, Linies{c.pas});
        EXPECT_EQ(linies[3], std::string("Range(A1:E1).Value = \"") + c.titol + "\"");
        EXPECT_TRUE(escrit(text(7, c.columna + 1, "340,02")));
        EXPECT_TRUE(escrit(text(7, c.columna + 4, "0,01")));
        EXPECT_EQ(linies.back(), "Application.Visible = true");
        EXPECT_TRUE(m.platform.missatges.empty()) << m.platform.missatges.back();
    }
}

} // namespace
} // namespace reports
