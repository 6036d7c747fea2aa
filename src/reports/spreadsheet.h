// The spreadsheet application as the workbook writers see it: an application that adds a
// workbook, whose first worksheet gives ranges, whole rows, whole columns and cells, on which
// one member at a time is set. Two back ends: RecordingApplication (every setting as a line of
// text, for tests) and XlsxApplication (an .xlsx file handed to the desktop).
//
// Rows and columns count from 1, as the writers' layouts do. Errors of the back ends are
// calc::AppError, so the report frame shows them with the standard error message.
// Kept names: the object model's members (MergeCells, Value, HorizontalAlignment, ColumnWidth,
// ...). Everything else is ours, in English.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace reports {

// The object model's own error for a setting it cannot make (bad address, bad value).
inline constexpr int kObjectDefinedError = 1004;

// Limits of a worksheet.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

enum class Member {
    MergeCells,          // bool: merges a range
    Value,               // text: the content; an empty text empties the cell
    HorizontalAlignment, // int: 1 general, 2 left, 3 centred, 4 right
    FontBold,            // bool
    FontColor,           // int: red + 256 * green + 65536 * blue
    FontSize,            // int: points
    InteriorColor,       // int: fill colour, as FontColor
    ColumnWidth,         // int: width in characters, of every column the target covers
};

using SettingValue = std::variant<bool, int, std::string>;

// What a setting applies to. A cell is a one-cell rectangle; a row or a column is marked as
// such because its settings reach every cell of it, also the ones never written.
struct Area {
    enum class Kind { Range, Row, Column, Cell };
    Kind kind;
    int row1, column1, row2, column2;
};

// "A1:H1" or "B2" (letters in either case). Throws calc::AppError for anything else.
Area parseAddress(std::string_view address);
// "A" for 1, "K" for 11, "AA" for 27.
std::string columnName(int column);

// How a setting reads in the recording: Range(A1:H1), Rows(1), Columns(2), Cells(3,2).
std::string areaText(const Area& o);
std::string_view memberText(Member m);        // "Font.Bold", "Interior.Color", ...
std::string valueText(const SettingValue& v); // true, 192, "text" (inner quotes doubled)

class Worksheet;

// A range, row, column or cell of a worksheet: the thing a member is set on.
class Target {
public:
    Target(Worksheet& sheet, Area area)
        : m_sheet(sheet)
        , m_area(area) {}
    void set(Member member, const SettingValue& value);
    const Area& area() const { return m_area; }

private:
    Worksheet& m_sheet;
    Area m_area;
};

class Worksheet {
public:
    virtual ~Worksheet() = default;

    Target range(std::string_view address) { return Target(*this, parseAddress(address)); }
    Target row(int n);
    Target column(int n);
    Target cell(int row, int column);

    // One setting, exactly as the writer made it. The target has been checked against the limits.
    virtual void apply(const Area& area, Member member, const SettingValue& value) = 0;
};

class Workbook {
public:
    virtual ~Workbook() = default;
    virtual Worksheet& firstSheet() = 0;
};

class Application {
public:
    virtual ~Application() = default;
    virtual Workbook& addWorkbook() = 0;
    // Showing the application is what hands the workbook to the user.
    virtual void setVisible(bool visible) = 0;
    // Where the workbook was written once shown; empty when it is not a file.
    virtual std::string file() const { return {}; }
};

} // namespace reports
