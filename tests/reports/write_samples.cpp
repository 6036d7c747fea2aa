// Writes sample workbooks through the real screens, the report frame and the .xlsx back end,
// each with a JSON file of the texts its cells must show, for read_back.py to check:
//     quotamira_reports_samples OUTDIR
// Exits with 1 when a report did not end as expected (a file missing, or a file written where
// the error path must leave none).
#include "support/model_platform.h"

#include "reports/report_frame.h"
#include "reports/spreadsheet.h"

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace {

namespace fs = std::filesystem;

std::string json(const std::string& s) {
    std::string r = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            r += '\\';
            r += char(c);
        } else if (c < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04x", c);
            r += b;
        } else {
            r += char(c);
        }
    }
    return r + "\"";
}

class PlataformaMostres : public testsupport::ModelPlatform {
public:
    fs::path carpeta;
    std::string nom;
    std::string rutaLlibreNou(const std::string&) override { return (carpeta / (nom + ".xlsx")).string(); }
};

class Mostres {
public:
    explicit Mostres(fs::path carpeta) {
        m_plataforma.carpeta = std::move(carpeta);
        m_app.informe = [](core::Window& w) { reports::GenerarInforme(w); };
    }

    core::Window& w(const std::string& nom) { return m_app.window(nom); }
    void escriure(const std::string& finestra, const std::string& casella, const std::string& text) {
        m_app.usuariEdita(w(finestra).field(casella), text);
    }
    void clicar(const std::string& finestra, const std::string& boto) {
        m_app.usuariClica(w(finestra).button(boto));
    }

    // The cells a schedule block must show: grid rows 3.. into sheet rows 5.. from column c0.
    void esperarQuadre(const std::string& finestra, const std::string& graella, int n, int c0) {
        const core::Grid& g = w(finestra).grid(graella);
        for (int i = 1; i <= n; ++i)
            for (int c = 0; c < 5; ++c)
                m_esperat[reports::NomColumna(c0 + c) + std::to_string(i + 4)] = g.cell(i + 2, c).text;
    }

    void esperarPas1() {
        const core::Window& p = w("frmPaso1");
        const char* etiquetes[] = {"Label1", "Label2",  "Label3",  "Label4", "Label5",
                                   "Label6", "Label14", "Label18", "Label19"};
        const int primeres[] = {1, 8, 15, 22, 29, 36, 49, 56, 63};
        for (int k = 0; k < 9; ++k) {
            m_esperat["A" + std::to_string(3 + k)] = p.label(etiquetes[k]).caption();
            for (int c = 0; c < 7; ++c)
                m_esperat[reports::NomColumna(2 + c) + std::to_string(3 + k)] =
                    p.text("Text" + std::to_string(primeres[k] + c));
        }
        const std::pair<const char*, const char*> totals[] = {
            {"C14", "Text43"}, {"E14", "Text44"}, {"F14", "Text45"}, {"G14", "Text46"}, {"H14", "Text47"}};
        for (const auto& [cella, casella] : totals)
            m_esperat[cella] = p.text(casella);
    }

    // Clicks the screen's export button; the file must exist exactly when `escrit`.
    void generar(const std::string& nom, const std::string& finestra, const std::string& boto,
                 bool escrit = true) {
        m_plataforma.nom = nom;
        const std::size_t missatges = m_plataforma.missatges.size();
        clicar(finestra, boto);
        const fs::path fitxer = m_plataforma.carpeta / (nom + ".xlsx");
        const bool hiEs = fs::exists(fitxer);
        const bool missatge = m_plataforma.missatges.size() > missatges;
        if (hiEs != escrit || missatge == escrit) {
            std::cerr << nom << ": " << (hiEs ? "file written" : "no file")
                      << (missatge ? ", message: " + m_plataforma.missatges.back() : ", no message") << "\n";
            m_errors = true;
        }
        if (escrit) {
            std::ofstream out(m_plataforma.carpeta / (nom + ".json"));
            out << "{\n  \"cells\": {";
            const char* separador = "\n";
            for (const auto& [cella, text] : m_esperat) {
                out << separador << "    " << json(cella) << ": " << json(text);
                separador = ",\n";
            }
            out << "\n  }\n}\n";
        }
        m_esperat.clear();
    }

    bool errors() const { return m_errors; }

private:
    PlataformaMostres m_plataforma;
    core::App m_app{m_plataforma, screens::CrearFinestra};
    std::map<std::string, std::string> m_esperat;
    bool m_errors = false;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quotamira_reports_samples OUTDIR\n";
        return 2;
    }
    // The environment's locale, as the program's toolkit takes it at start: the files must not
    // change with it.
    std::setlocale(LC_ALL, "");
    const fs::path carpeta = argv[1];
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    Mostres m(carpeta);

    // Step 1 with nothing typed: captions, headers and empty value cells.
    m.w("frmPaso1");
    m.esperarPas1();
    m.generar("pas1-buit", "frmPaso1", "cmdExcelActual");

    // Step 1 with figures: typed ones, a pasted one with thousands separators, and the totals.
    const std::pair<const char*, const char*> xifres[] = {
        {"Text1", "2,5"},     {"Text2", "180000"}, {"Text3", "360"},    {"Text4", "1234,56"},
        {"Text5", "2345,67"}, {"Text6", "711,24"}, {"Text7", "150000"}, {"Text8", "7,25"},
        {"Text9", "12000"},   {"Text10", "60"},    {"Text12", "1500"},  {"Text13", "245,8"},
        {"Text14", "10500"},  {"Text37", "3000"},  {"Text41", "90"},    {"Text42", "1.234,56"}};
    for (const auto& [casella, text] : xifres)
        m.escriure("frmPaso1", casella, text);
    m.esperarPas1();
    m.generar("pas1-xifres", "frmPaso1", "cmdExcelActual");

    // Step 2: 12 terms on the left, 360 on the right.
    m.escriure("frmPaso2", "txtImp", "150000");
    m.escriure("frmPaso2", "txtPlazos", "12");
    m.escriure("frmPaso2", "txtInt", "4,5");
    m.clicar("frmPaso2", "Image9");
    m.escriure("frmPaso2", "txtImp2", "150000");
    m.escriure("frmPaso2", "txtPlazos2", "360");
    m.escriure("frmPaso2", "txtInt2", "4,5");
    m.clicar("frmPaso2", "Image10");
    m.clicar("frmPaso2", "Command9"); // shows the schedule and the export button
    m.esperarQuadre("frmPaso2", "Grid1", 12, 1);
    m.esperarQuadre("frmPaso2", "Grid2", 360, 7);
    m.generar("pas2-12-360", "frmPaso2", "cmdExcell");

    // Step 2 after lowering the left terms and emptying the right box, without recalculating:
    // the workbook holds the schedules the grids show, as calculated.
    m.escriure("frmPaso2", "txtPlazos", "5");
    m.escriure("frmPaso2", "txtPlazos2", "");
    m.esperarQuadre("frmPaso2", "Grid1", 12, 1);
    m.esperarQuadre("frmPaso2", "Grid2", 360, 7);
    m.generar("pas2-menys", "frmPaso2", "cmdExcell");

    // Step 4 with both panels calculated.
    m.escriure("frmPaso1", "Text7", "150000");
    m.w("frmPaso4");
    m.escriure("frmPaso4", "txtPlazos", "24");
    m.escriure("frmPaso4", "txtInt", "3,75");
    m.clicar("frmPaso4", "Image9");
    m.escriure("frmPaso4", "txtPlazos2", "120");
    m.escriure("frmPaso4", "txtInt2", "2,9");
    m.clicar("frmPaso4", "Image10");
    m.esperarQuadre("frmPaso4", "Grid1", 24, 1);
    m.esperarQuadre("frmPaso4", "Grid2", 120, 7);
    m.generar("pas4", "frmPaso4", "cmdExcell");

    // Step 3: nothing calculated and an empty terms box, then 24 terms.
    m.w("frmPaso3");
    m.generar("pas3-buit", "frmPaso3", "cmdExcell");
    m.escriure("frmPaso3", "txtGastos2", "18000");
    m.escriure("frmPaso3", "txtPlazos2", "24");
    m.escriure("frmPaso3", "txtInt2", "7,5");
    m.clicar("frmPaso3", "Image10");
    m.esperarQuadre("frmPaso3", "Grid2", 24, 1);
    m.generar("pas3-24", "frmPaso3", "cmdExcell");

    // Terms raised to 31 after calculating 24: still the 24 terms the grid shows, no blank or
    // total rows.
    m.escriure("frmPaso3", "txtPlazos2", "31");
    m.esperarQuadre("frmPaso3", "Grid2", 24, 1);
    m.generar("pas3-mes", "frmPaso3", "cmdExcell");

    return m.errors() ? 1 : 0;
}
