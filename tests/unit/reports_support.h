// Helpers of the workbook tests: a platform that records what the report frame asks of it,
// schedule grids laid out as a calculation leaves them, and small stand-ins for the screens
// with just the controls the writers read.
#pragma once

#include "core/app.h"
#include "core/window.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace reportstest {

class PlataformaProva : public core::Platform {
public:
    struct Missatge {
        std::string text, titol;
        core::Icona icona;
    };
    std::vector<Missatge> missatges;
    std::vector<core::Punter> punters;
    std::vector<std::string> llibresOberts;
    std::vector<std::string> rutesDemanades;
    std::filesystem::path carpeta = "/nonexistent";
    bool hiHaAplicacio = true;

    core::Resposta missatge(const std::string& text, const std::string& titol, core::Botons,
                            core::Icona icona) override {
        missatges.push_back({text, titol, icona});
        return core::Resposta::Ok;
    }
    void beep() override {}
    void punter(core::Punter p) override { punters.push_back(p); }
    void focus(core::Field&) override {}
    void executarModal(core::Window&) override {}
    void tancarModal(core::Window&) override {}
    void obrirAdreca(const std::string&) override {}
    std::string rutaLlibreNou(const std::string& pas) override {
        rutesDemanades.push_back(pas);
        return (carpeta / (std::to_string(rutesDemanades.size()) + "-" + pas + ".xlsx")).string();
    }
    void obrirLlibre(const std::string& ruta, std::function<void(core::OpenFailure)> failed) override {
        llibresOberts.push_back(ruta);
        if (!hiHaAplicacio) failed(core::OpenFailure::NoApplication);
    }
    void sortir() override {}
};

// The grid a calculation of capital P at rate r % over n terms leaves: headings in row 0,
// rows 1 and 2 blank, term t in row t + 2, the totals in rows n + 5 and n + 6, n + 10 rows.
std::vector<core::FilaGraella> QuadreCalculat(double P, double r, int n);

// A screen with only the controls the schedule writers read: Grid1, Grid2, txtPlazos, txtPlazos2.
class PantallaQuadres : public core::Window {
public:
    PantallaQuadres(core::App& app, const std::string& nom);
};

// A Step 1 screen with only Label1..Label19 captions and boxes Text1..Text71.
class PantallaPas1 : public core::Window {
public:
    explicit PantallaPas1(core::App& app);
};

// An application whose windows are the stand-ins above.
std::unique_ptr<core::App> AppProva(core::Platform& p);

// The number of the application error f throws, 0 when it throws none.
int numeroError(const std::function<void()>& f);

// A folder of its own under the build's temporary directory, removed at the end.
class CarpetaTemporal {
public:
    CarpetaTemporal();
    ~CarpetaTemporal();
    const std::filesystem::path& cami() const { return m_cami; }
    std::vector<std::string> fitxers() const; // names, sorted, hidden ones included

private:
    std::filesystem::path m_cami;
};

} // namespace reportstest
