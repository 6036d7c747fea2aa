#include "report_frame.h"

#include "workbook_writers.h"
#include "xlsx_application.h"

#include "calc/amounts.h"
#include "calc/errors.h"

#include <new>

namespace reports {

namespace {

struct ErrorInforme {
    int numero;
    std::string origen;
    std::string descripcio;
};

// The exception in flight as the error path sees it.
ErrorInforme errorActual() {
    const std::string origen(calc::kOrigenErrors);
    try {
        throw;
    } catch (const calc::ErrorAplicacio& e) {
        return {e.numero(), e.origen(), e.what()};
    } catch (const calc::ImporteNoValido& e) {
        return {calc::errnum::kTipusNoCoincident, origen, e.what()};
    } catch (const std::bad_alloc&) {
        return {7, origen, "No hi ha prou memòria per acabar l'operació."};
    } catch (...) {
        return {5, origen, "S'ha produït un error inesperat."};
    }
}

void camiError(core::App& app, const ErrorInforme& e) {
    app.punter(core::Punter::Normal);
    if (e.numero == calc::errnum::kObjecte) return;
    app.errorEstandard(e.numero, e.origen, e.descripcio);
    app.punter(core::Punter::Normal);
}

} // namespace

FabricaAplicacio FabricaXlsx() {
    return [](core::App& app, const std::string& pas) -> std::unique_ptr<Application> {
        return std::make_unique<XlsxApplication>(app.platform().rutaLlibreNou(pas));
    };
}

std::string MissatgeSenseAplicacio(const std::string& fitxer) {
    return "No s'ha trobat cap aplicació per obrir el full de càlcul. El fitxer és a: " + fitxer;
}

std::string MissatgeNoObert(const std::string& fitxer) {
    return "No s'ha pogut obrir el full de càlcul. El fitxer és a: " + fitxer;
}

void ExecutarInforme(core::App& app, const std::string& pas, const Escriptor& escriure,
                     const FabricaAplicacio& fabrica) {
    try {
        app.punter(core::Punter::RellotgeSorra);
        std::string fitxer;
        {
            std::unique_ptr<Application> aplicacio = fabrica(app, pas);
            Worksheet& full = aplicacio->afegirLlibre().primerFull();
            escriure(full);
            aplicacio->setVisible(true);
            fitxer = aplicacio->fitxer();
        } // released here, as soon as it has been shown
        // The file is written: the wait is over. It is complete and stays where it is; a failure
        // to open it, told now or once the desktop's opener has ended, says where to find it.
        app.punter(core::Punter::Normal);
        if (!fitxer.empty())
            app.platform().obrirLlibre(fitxer, [&app, fitxer](core::OpenFailure f) {
                try {
                    app.errorEstandard(calc::errnum::kSenseAplicacio, std::string(calc::kOrigenErrors),
                                       f == core::OpenFailure::NoApplication ? MissatgeSenseAplicacio(fitxer)
                                                                             : MissatgeNoObert(fitxer));
                    app.punter(core::Punter::Normal);
                } catch (...) {
                    // The message itself failed: nothing more can be told to the user.
                }
            });
    } catch (...) {
        try {
            camiError(app, errorActual());
        } catch (...) {
            // The message itself failed: nothing more can be told to the user.
        }
    }
}

void GenerarInforme(core::Window& pantalla, const FabricaAplicacio& fabrica) {
    core::App& app = pantalla.app();
    const std::string& nom = pantalla.nom();
    Escriptor escriptor;
    std::string pas;
    if (nom == "frmPaso1") {
        pas = "Pas1";
        escriptor = [&](Worksheet& full) { InformePas1(full, pantalla); };
    } else if (nom == "frmPaso2") {
        pas = "Pas2";
        escriptor = [&](Worksheet& full) { InformePas2(full, pantalla); };
    } else if (nom == "frmPaso3") {
        pas = "Pas3";
        escriptor = [&](Worksheet& full) { InformePas3(full, pantalla); };
    } else if (nom == "frmPaso4") {
        pas = "Pas4";
        escriptor = [&](Worksheet& full) { InformePas4(full, pantalla); };
    } else {
        // A screen without a workbook: a programming error, told like any other.
        try {
            app.errorEstandard(5, std::string(calc::kOrigenErrors), "Aquesta pantalla no té full de càlcul.");
        } catch (...) {
        }
        return;
    }
    ExecutarInforme(app, pas, escriptor, fabrica);
}

} // namespace reports
