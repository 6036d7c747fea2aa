#include "report_frame.h"

#include "workbook_writers.h"
#include "xlsx_application.h"

#include "calc/amounts.h"
#include "calc/errors.h"
#include "calc/translate.h"
#include "screens/comparison_names.h"
#include "screens/savings_names.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"
#include "screens/stress_names.h"

#include <filesystem>

namespace reports {

namespace {

void errorPath(core::App& app, const calc::Failure& e) {
    app.pointer(core::Pointer::Normal);
    if (e.number == calc::errnum::kNoObject) return;
    app.standardError(e.number, e.source, e.description);
    app.pointer(core::Pointer::Normal);
}

} // namespace

ApplicationFactory xlsxFactory() {
    return [](core::App& app, const std::string& step) -> std::unique_ptr<Application> {
        return std::make_unique<XlsxApplication>(app.platform().newWorkbookPath(step));
    };
}

std::string noApplicationMessage(const std::string& file) {
    return calc::withArguments(
        calc::translate("Quotamira",
                        "No s'ha trobat cap aplicació per obrir el full de càlcul. El fitxer és a: %1"),
        {file});
}

std::string notOpenedMessage(const std::string& file) {
    return calc::withArguments(
        calc::translate("Quotamira", "No s'ha pogut obrir el full de càlcul. El fitxer és a: %1"), {file});
}

void saveWorkbookElsewhere(core::App& app, const std::string& file) {
    const std::string name = std::filesystem::path(file).filename().string();
    const std::string target = app.platform().chooseWorkbookFile(name);
    if (target.empty()) return;
    const std::string error = app.platform().copyWorkbook(file, target);
    if (!error.empty()) app.inform(error);
}

void runReport(core::App& app, const std::string& step, const SheetWriter& write,
               const ApplicationFactory& factory, Destination destination) {
    try {
        std::string chosen;
        if (destination == Destination::ChosenFile) {
            chosen = app.platform().chooseWorkbookFile("Quotamira-" + step + ".xlsx");
            if (chosen.empty()) return;
        }
        app.pointer(core::Pointer::Hourglass);
        std::string file;
        {
            std::unique_ptr<Application> application = factory(app, step);
            Worksheet& sheet = application->addWorkbook().firstSheet();
            write(sheet);
            application->setVisible(true);
            file = application->file();
        } // released here, as soon as it has been shown
        // The file is written: the wait is over. It is complete and stays where it is; a failure
        // to open it, told now or once the desktop's opener has ended, says where to find it.
        app.pointer(core::Pointer::Normal);
        if (file.empty()) return;
        if (destination == Destination::ChosenFile) {
            // Written in the private folder first, then copied whole: the chosen name never
            // points at half a workbook.
            const std::string error = app.platform().copyWorkbook(file, chosen);
            if (!error.empty()) app.inform(error);
        } else {
            app.platform().openWorkbook(file, [&app, file](core::OpenFailure f) {
                try {
                    // Where the file is, and the offer to keep it somewhere the user chooses.
                    const std::string text = calc::standardErrorMessage(calc::errnum::kNoApplication,
                                                                        std::string(calc::kErrorSource),
                                                                        f == core::OpenFailure::NoApplication
                                                                            ? noApplicationMessage(file)
                                                                            : notOpenedMessage(file)) +
                                             "\r" + calc::translate("Quotamira", kSaveElsewhereQuestion);
                    const core::Reply r =
                        app.platform().message(text, std::string(calc::kErrorTitle),
                                               core::MessageButtons::YesNo, core::MessageIcon::None);
                    app.pointer(core::Pointer::Normal);
                    if (r == core::Reply::Yes) saveWorkbookElsewhere(app, file);
                } catch (...) {
                    // The message itself failed: nothing more can be told to the user.
                }
            });
        }
    } catch (...) {
        const calc::Failure failure = calc::describeCurrentException();
        try {
            errorPath(app, failure);
        } catch (...) {
            // The message itself failed: nothing more can be told to the user.
        }
    }
}

void generateReport(core::Window& screen, const ApplicationFactory& factory, Destination destination) {
    core::App& app = screen.app();
    const std::string& name = screen.name();
    SheetWriter writer;
    std::string step;
    if (name == frmPaso1::kWindow) {
        step = "Pas1";
        writer = [&](Worksheet& sheet) { writeStep1(sheet, screen); };
    } else if (name == frmPaso2::kWindow) {
        step = "Pas2";
        writer = [&](Worksheet& sheet) { writeStep2(sheet, screen); };
    } else if (name == frmPaso3::kWindow) {
        step = "Pas3";
        writer = [&](Worksheet& sheet) { writeStep3(sheet, screen); };
    } else if (name == frmPaso4::kWindow) {
        step = "Pas4";
        writer = [&](Worksheet& sheet) { writeStep4(sheet, screen); };
    } else if (name == frmComparativa::kWindow) {
        step = "Comparativa";
        writer = [&](Worksheet& sheet) { writeComparison(sheet, screen); };
    } else if (name == frmEstalvis::kWindow) {
        step = "Estalvis";
        writer = [&](Worksheet& sheet) { writeSavings(sheet, screen); };
    } else if (name == frmEstres::kWindow) {
        step = "Estres";
        writer = [&](Worksheet& sheet) { writeStress(sheet, screen); };
    } else {
        // A screen without a workbook: a programming error, told like any other.
        try {
            app.standardError(calc::errnum::kInvalidCall, std::string(calc::kErrorSource),
                              calc::translate("Quotamira", "Aquesta pantalla no té full de càlcul."));
        } catch (...) {
        }
        return;
    }
    runReport(app, step, writer, factory, destination);
}

} // namespace reports
