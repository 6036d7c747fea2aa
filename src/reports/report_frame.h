// The report frame shared by the workbooks of Steps 1 to 4 and of the comparison: hourglass, a
// new application with a workbook and its first worksheet, the writing, showing the application
// (for the file back end, this writes the file, which the desktop is then asked to open), and the
// pointer back to normal. On an error the application is never shown, so no file is left: error
// 91 ends the report silently, any other shows the standard error message. Nothing ever escapes
// a report.
//
// The composition root connects the screens' buttons with
//     app.report = [](core::Window& w) { reports::generateReport(w); };
#pragma once

#include "spreadsheet.h"

#include "calc/translate.h"
#include "core/app.h"

#include <functional>
#include <memory>
#include <string>

namespace reports {

// Creates the application for a report of the given step ("Pas1".."Pas4", "Comparativa", "Estalvis",
// "Estres").
using ApplicationFactory =
    std::function<std::unique_ptr<Application>(core::App& app, const std::string& step)>;

// The default: an .xlsx file at app.platform().newWorkbookPath(step).
ApplicationFactory xlsxFactory();

using SheetWriter = std::function<void(Worksheet& sheet)>;

// Where a workbook goes once written: to the desktop's spreadsheet program, or to a file the user
// chooses in the save dialog, asked first (cancelling it writes nothing).
enum class Destination { Desktop, ChosenFile };

void runReport(core::App& app, const std::string& step, const SheetWriter& write,
               const ApplicationFactory& factory = xlsxFactory(),
               Destination destination = Destination::Desktop);

// The workbook of a screen, chosen by its name (frmPaso1..frmPaso4, frmComparativa, frmEstalvis,
// frmEstres).
void generateReport(core::Window& screen, const ApplicationFactory& factory = xlsxFactory(),
                    Destination destination = Destination::Desktop);

// The description of the error shown when no application could be asked to open the file, and
// when the desktop could not open it for another reason.
std::string noApplicationMessage(const std::string& file);
std::string notOpenedMessage(const std::string& file);
// What follows either: the offer to keep the workbook where the user chooses (in Catalan; shown
// through calc::translate).
inline constexpr char kSaveElsewhereQuestion[] =
    QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "Desitja desar el full de càlcul en una altra carpeta?");

// The desktop's save dialog for the workbook written at file, and a safe copy there; a failure is
// told. Nothing happens when the user cancels the dialog.
void saveWorkbookElsewhere(core::App& app, const std::string& file);

} // namespace reports
