// The spreadsheet application as an .xlsx file: the settings are kept in a SheetModel and,
// when the application is shown, the sheet is written in row order with libxlsxwriter to a
// hidden temporary name in the target folder and renamed to its final name only once it is
// complete. A failure leaves no file behind. The file is the same whatever the locale. Errors are
// calc::AppError numbered calc::errnum::kFileError, with a Catalan description.
#pragma once

#include "sheet_model.h"
#include "spreadsheet.h"

#include <filesystem>

namespace reports {

class XlsxApplication : public Application, private Workbook, private Worksheet {
public:
    explicit XlsxApplication(std::filesystem::path target);

    Workbook& addWorkbook() override;
    void setVisible(bool visible) override;
    std::string file() const override { return m_written ? m_target.string() : std::string(); }

    const SheetModel& model() const { return m_model; }

private:
    Worksheet& firstSheet() override { return *this; }
    void apply(const Area& area, Member member, const SettingValue& value) override;

    std::filesystem::path m_target;
    SheetModel m_model;
    bool m_workbook = false;
    bool m_written = false;
};

// Writes the sheet into a new file at target, or at the next free numbered name when target is
// taken (never over an existing file), and returns where. Hidden files of our own that a killed
// writing left in the folder are removed first.
std::filesystem::path writeXlsx(const SheetModel& model, const std::filesystem::path& target);

// The text as the file must carry it: characters that XML cannot hold (controls, U+FFFE,
// U+FFFF), and text that would read as such an escape, are written in the workbook format's
// _xHHHH_ form; bytes that are not UTF-8 become U+FFFD.
std::string textForFile(std::string_view text);

} // namespace reports
