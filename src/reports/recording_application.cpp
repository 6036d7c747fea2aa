/*
 * Keeps each request as a text line in the caller's list, acting as its own workbook and
 * worksheet. Every line goes through record.
 */
#include "recording_application.h"

namespace reports {

RecordingApplication::RecordingApplication(std::vector<std::string>& lines, std::string file)
    : m_lines(lines)
    , m_file(std::move(file)) {}

void RecordingApplication::record(std::string line) {
    // If onLine throws, the line is never kept, because the hook runs before push_back.
    if (onLine) onLine(line);
    m_lines.push_back(std::move(line));
}

Workbook& RecordingApplication::addWorkbook() {
    record("Workbooks.Add");
    return *this;
}

Worksheet& RecordingApplication::firstSheet() {
    record("Worksheets(1)");
    return *this;
}

void RecordingApplication::apply(const Area& area, Member member, const SettingValue& value) {
    std::string line = areaText(area);
    line += '.';
    line += memberText(member);
    line += " = ";
    line += valueText(value);
    record(std::move(line));
}

void RecordingApplication::setVisible(bool visible) {
    record(std::string("Application.Visible = ") // untranslated: the recording's own notation
           + (visible ? "true" : "false"));
    // Set only after recording, so a throwing hook leaves file() returning an empty string.
    m_visible = visible;
}

} // namespace reports
