// A spreadsheet application that only keeps what it is asked, in order, as lines of text:
//   Workbooks.Add
//   Worksheets(1)
//   Range(A1:H1).MergeCells = true
//   Rows(1).HorizontalAlignment = 3
//   Cells(3,2).Value = "5,25"
//   Application.Visible = true
// Tests read the lines; an optional hook sees each line first and may throw, as a failing
// application would.
#pragma once

#include "spreadsheet.h"

#include <functional>
#include <string>
#include <vector>

namespace reports {

class RecordingApplication : public Application, private Workbook, private Worksheet {
public:
    // The lines go to a list the caller owns, so they outlive the application.
    explicit RecordingApplication(std::vector<std::string>& lines, std::string file = {});

    // Called with each line before it is kept.
    std::function<void(const std::string& line)> onLine;

    Workbook& addWorkbook() override;
    void setVisible(bool visible) override;
    std::string file() const override { return m_visible ? m_file : std::string(); }

private:
    Worksheet& firstSheet() override;
    void apply(const Area& area, Member member, const SettingValue& value) override;
    void record(std::string line);

    std::vector<std::string>& m_lines;
    std::string m_file;
    bool m_visible = false;
};

} // namespace reports
