#include "reports_support.h"

#include "calc/amounts.h"
#include "calc/errors.h"
#include "calc/loan.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace reportstest {

int numeroError(const std::function<void()>& f) {
    try {
        f();
    } catch (const calc::ErrorAplicacio& e) {
        return e.numero();
    }
    return 0;
}

std::vector<core::FilaGraella> QuadreCalculat(double P, double r, int n) {
    const calc::Cuota c = calc::CuotaMensual(P, r, n);
    const calc::Quadre q = calc::CuadroAmortizacion(P, c.i, c.q, n);
    std::vector<core::FilaGraella> files(std::size_t(n) + 10);
    const char* capcaleres[] = {"TERMINI", "QUOTA", "CAP.AMORTIZ.", "INTERESSOS", "CAP.PENDT."};
    for (int k = 0; k < 5; ++k)
        files[0][std::size_t(k)].text = capcaleres[k];
    for (int t = 1; t <= n; ++t) {
        const calc::FilaQuadre& f = q.files[std::size_t(t - 1)];
        core::FilaGraella& g = files[std::size_t(t + 2)];
        g[0].text = std::to_string(t);
        g[1].text = calc::EscribirImporte(f.quota);
        g[2].text = calc::EscribirImporte(f.amortitzat);
        g[3].text = calc::EscribirImporte(f.interessos);
        g[4].text = calc::EscribirImporte(f.pendent);
    }
    files[std::size_t(n + 5)][2].text = "Total Amortitzat";
    files[std::size_t(n + 5)][3].text = "Total Interessos";
    files[std::size_t(n + 6)][2].text = calc::EscribirImporte(q.totalAmortitzat);
    files[std::size_t(n + 6)][3].text = calc::EscribirImporte(q.totalInteressos);
    return files;
}

PantallaQuadres::PantallaQuadres(core::App& app, const std::string& nom)
    : core::Window(app, nom, nom) {
    afegirCasella("txtPlazos");
    afegirCasella("txtPlazos2");
    afegirGraella("Grid1");
    afegirGraella("Grid2");
}

PantallaPas1::PantallaPas1(core::App& app)
    : core::Window(app, "frmPaso1", "frmPaso1") {
    for (int k = 1; k <= 19; ++k)
        afegirEtiqueta("Label" + std::to_string(k), "Etiqueta " + std::to_string(k));
    for (int k = 1; k <= 71; ++k)
        afegirCasella("Text" + std::to_string(k));
}

std::unique_ptr<core::App> AppProva(core::Platform& p) {
    return std::make_unique<core::App>(
        p, [](core::App& app, const std::string& nom) -> std::unique_ptr<core::Window> {
            if (nom == "frmPaso1") return std::make_unique<PantallaPas1>(app);
            if (nom == "frmPaso2" || nom == "frmPaso3" || nom == "frmPaso4")
                return std::make_unique<PantallaQuadres>(app, nom);
            return nullptr;
        });
}

CarpetaTemporal::CarpetaTemporal() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "quotamira-prova-XXXXXX").string();
    if (!::mkdtemp(plantilla.data())) throw std::runtime_error("mkdtemp");
    m_cami = plantilla;
}

CarpetaTemporal::~CarpetaTemporal() {
    std::error_code e;
    std::filesystem::permissions(m_cami, std::filesystem::perms::owner_all, e);
    std::filesystem::remove_all(m_cami, e);
}

std::vector<std::string> CarpetaTemporal::fitxers() const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(m_cami))
        r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace reportstest
