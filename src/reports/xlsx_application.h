// The spreadsheet application as an .xlsx file: the settings are kept in a SheetModel and,
// when the application is shown, the sheet is written in row order with libxlsxwriter to a
// hidden temporary name in the target folder and renamed to its final name only once it is
// complete. A failure leaves no file behind. Errors are calc::ErrorAplicacio numbered
// calc::errnum::kFitxer, with a Catalan description.
#pragma once

#include "sheet_model.h"
#include "spreadsheet.h"

#include <filesystem>

namespace reports {

class XlsxApplication : public Application, private Workbook, private Worksheet {
public:
    explicit XlsxApplication(std::filesystem::path desti);

    Workbook& afegirLlibre() override;
    void setVisible(bool visible) override;
    std::string fitxer() const override { return m_escrit ? m_desti.string() : std::string(); }

    const SheetModel& model() const { return m_model; }

private:
    Worksheet& primerFull() override { return *this; }
    void aplicar(const Objectiu& objectiu, Membre membre, const Valor& valor) override;

    std::filesystem::path m_desti;
    SheetModel m_model;
    bool m_llibre = false;
    bool m_escrit = false;
};

// Writes the sheet into a new file at desti (never over an existing one).
void EscriureXlsx(const SheetModel& model, const std::filesystem::path& desti);

// The text as the file must carry it: characters that XML cannot hold (controls, U+FFFE,
// U+FFFF), and text that would read as such an escape, are written in the workbook format's
// _xHHHH_ form; bytes that are not UTF-8 become U+FFFD.
std::string TextPerFitxer(std::string_view text);

} // namespace reports
