// The report frame shared by the four workbooks: hourglass, a new application with a workbook
// and its first worksheet, the writing, showing the application (for the file back end, this
// writes the file, which the desktop is then asked to open), and the pointer back to normal.
// On an error the application is never shown, so no file is left: error 91 ends the report
// silently, any other shows the standard error message. Nothing ever escapes a report.
//
// The composition root connects the screens' buttons with
//     app.informe = [](core::Window& w) { reports::GenerarInforme(w); };
#pragma once

#include "spreadsheet.h"

#include "core/app.h"

#include <functional>
#include <memory>
#include <string>

namespace reports {

// Creates the application for a report of the given step ("Pas1".."Pas4").
using FabricaAplicacio = std::function<std::unique_ptr<Application>(core::App& app, const std::string& pas)>;

// The default: an .xlsx file at app.platform().rutaLlibreNou(pas).
FabricaAplicacio FabricaXlsx();

using Escriptor = std::function<void(Worksheet& full)>;

void ExecutarInforme(core::App& app, const std::string& pas, const Escriptor& escriure,
                     const FabricaAplicacio& fabrica = FabricaXlsx());

// The workbook of a screen, chosen by its name (frmPaso1..frmPaso4).
void GenerarInforme(core::Window& pantalla, const FabricaAplicacio& fabrica = FabricaXlsx());

// The description of the error shown when no application could be asked to open the file, and
// when the desktop could not open it for another reason.
std::string MissatgeSenseAplicacio(const std::string& fitxer);
std::string MissatgeNoObert(const std::string& fitxer);

} // namespace reports
