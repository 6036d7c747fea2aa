// The spreadsheet interface: addresses, the settings both back ends refuse, the recording's
// text, the layered row/column/cell rule of the sheet model and what a cell's text becomes.
#include "reports_support.h"

#include "reports/cell_value.h"
#include "reports/recording_application.h"
#include "reports/sheet_model.h"

#include "calc/errors.h"

#include <gtest/gtest.h>

namespace reports {
namespace {

using reportstest::errorNumber;

// Each case is parsed and its corners compared in row, column order; parseAddress puts the smaller
// row and column first, so "H3:A1" gives rows 1 to 3 and columns 1 to 8. Letters may be lowercase,
// and a single cell such as "B2" still comes back as a range whose two corners are the same.
// "XFD1048576" is the largest address accepted: column 16384, row 1048576.
TEST(Addresses, ReadsRangesAndCellsInAnyOrder) {
    struct Case {
        const char* address;
        int f1, c1, f2, c2;
    };
    const Case cases[] = {
        {"A1:H1", 1, 1, 1, 8},
        {"g1:k1", 1, 7, 1, 11},
        {"B2", 2, 2, 2, 2},
        {"H3:A1", 1, 1, 3, 8},
        {"XFD1048576", 1048576, 16384, 1048576, 16384},
        {"AA10:AB11", 10, 27, 11, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const Area o = parseAddress(c.address);
        EXPECT_EQ(o.kind, Area::Kind::Range);
        EXPECT_EQ((std::array{o.row1, o.column1, o.row2, o.column2}), (std::array{c.f1, c.c1, c.f2, c.c2}));
    }
    // Every one of these is refused with kObjectDefinedError: an empty text, a letter or digit
    // alone, row 0 or a leading zero, digits before letters, a missing or third corner, a column
    // past XFD, a row past 1048576, a space, a separator other than ':', and a non-ASCII letter.
    for (const char* bad : {"", "A", "1", "A0", "A01", "1A", "A1:", ":A1", "A1:B2:C3", "XFE1", "A1048577",
                            "A 1", "A1-B2", "ÀB1"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(errorNumber([&] { parseAddress(bad); }), kObjectDefinedError);
    }
}

// Column names count in base 26 with no zero digit: 26 is "Z", and 27 carries to "AA".
TEST(Addresses, ColumnNames) {
    EXPECT_EQ(columnName(1), "A");
    EXPECT_EQ(columnName(11), "K");
    EXPECT_EQ(columnName(26), "Z");
    EXPECT_EQ(columnName(27), "AA");
    EXPECT_EQ(columnName(16384), "XFD");
}

// Each set call gives exactly one line, in call order, after the two lines
// addWorkbook().firstSheet() writes. Addresses are written in uppercase, so "a1:h1" becomes
// "Range(A1:H1)". Text is quoted with each inner quote doubled. Cell and font members take their
// object path, as in "Font.Bold" and "Interior.Color".
TEST(Recording, WritesEachSettingAsOneLine) {
    std::vector<std::string> lines;
    RecordingApplication app(lines);
    Worksheet& sheet = app.addWorkbook().firstSheet();
    sheet.range("a1:h1").set(Member::MergeCells, true);
    sheet.range("A1:H1").set(Member::Value, std::string("Diu \"hola\""));
    sheet.row(1).set(Member::HorizontalAlignment, 3);
    sheet.column(2).set(Member::ColumnWidth, 10);
    sheet.cell(3, 2).set(Member::InteriorColor, 192);
    sheet.cell(3, 2).set(Member::FontBold, false);
    sheet.range("B2").set(Member::FontSize, 8);
    sheet.cell(2, 8).set(Member::FontColor, 16777215);
    app.setVisible(true);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Workbooks.Add",
                         "Worksheets(1)",
                         "Range(A1:H1).MergeCells = true",
                         "Range(A1:H1).Value = \"Diu \"\"hola\"\"\"",
                         "Rows(1).HorizontalAlignment = 3",
                         "Columns(2).ColumnWidth = 10",
                         "Cells(3,2).Interior.Color = 192",
                         "Cells(3,2).Font.Bold = false",
                         "Range(B2).Font.Size = 8",
                         "Cells(2,8).Font.Color = 16777215",
                         "Application.Visible = true",
                     }));
}

TEST(Recording, RefusesSettingsTheApplicationWouldNotMake) {
    std::vector<std::string> lines;
    RecordingApplication app(lines);
    Worksheet& sheet = app.addWorkbook().firstSheet();
    // The two lines from addWorkbook are dropped, so the empty check at the end covers only the
    // refused settings.
    lines.clear();
    struct Case {
        const char* what;
        std::function<void()> setting;
        int number;
    };
    // The cases cover a member on the wrong kind of target, values out of range (alignments 0 and
    // 5, a negative colour or one above 0xFFFFFF, size 0, width 256), and a row, column or cell
    // past the limits, which is refused as soon as it is addressed. A value of the wrong type
    // gives kTypeMismatch instead of kObjectDefinedError.
    const Case cases[] = {
        {"valor a una fila", [&] { sheet.row(1).set(Member::Value, std::string("x")); }, kObjectDefinedError},
        {"valor a una columna", [&] { sheet.column(1).set(Member::Value, std::string("x")); },
         kObjectDefinedError},
        {"combinar columna", [&] { sheet.column(1).set(Member::MergeCells, true); }, kObjectDefinedError},
        {"amplada d'una fila", [&] { sheet.row(1).set(Member::ColumnWidth, 10); }, kObjectDefinedError},
        {"alineació 5", [&] { sheet.row(1).set(Member::HorizontalAlignment, 5); }, kObjectDefinedError},
        {"alineació 0", [&] { sheet.row(1).set(Member::HorizontalAlignment, 0); }, kObjectDefinedError},
        {"color negatiu", [&] { sheet.cell(1, 1).set(Member::FontColor, -1); }, kObjectDefinedError},
        {"color massa gran", [&] { sheet.cell(1, 1).set(Member::InteriorColor, 0x1000000); },
         kObjectDefinedError},
        {"mida 0", [&] { sheet.cell(1, 1).set(Member::FontSize, 0); }, kObjectDefinedError},
        {"amplada 256", [&] { sheet.column(1).set(Member::ColumnWidth, 256); }, kObjectDefinedError},
        {"fila 0", [&] { sheet.row(0); }, kObjectDefinedError},
        {"columna 16385", [&] { sheet.column(16385); }, kObjectDefinedError},
        {"cel·la 1048577", [&] { sheet.cell(1048577, 1); }, kObjectDefinedError},
        {"negreta amb un nombre", [&] { sheet.row(1).set(Member::FontBold, 1); },
         calc::errnum::kTypeMismatch},
        {"valor amb un nombre", [&] { sheet.cell(1, 1).set(Member::Value, 5); }, calc::errnum::kTypeMismatch},
        {"alineació amb un text", [&] { sheet.row(1).set(Member::HorizontalAlignment, std::string("3")); },
         calc::errnum::kTypeMismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorNumber(c.setting), c.number);
    }
    // A refused setting writes no line; the streamed front() shows the first stray line if one
    // appears.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

// onLine sees each line before it is kept. Its exception comes out of set with its own number,
// 1004, and the failing "Rows(2)" line is not added, so row 1's line stays last.
TEST(Recording, AnApplicationFailureStopsTheSetting) {
    std::vector<std::string> lines;
    RecordingApplication app(lines);
    app.onLine = [](const std::string& l) {
        if (l.starts_with("Rows(2)")) throw calc::AppError(1004, "falla");
    };
    Worksheet& sheet = app.addWorkbook().firstSheet();
    sheet.row(1).set(Member::FontBold, true);
    EXPECT_EQ(errorNumber([&] { sheet.row(2).set(Member::FontBold, true); }), 1004);
    EXPECT_EQ(lines.back(), "Rows(1).Font.Bold = true");
}

// The model: the latest setting of each member holds, wherever it was made.
class ModelSheet : public ::testing::Test {
protected:
    // These targets skip the address parser: a row spans every column, a column spans every row,
    // and a cell is a one-cell area.
    Target row(int n) { return Target(m_sheet, {Area::Kind::Row, n, 1, n, kMaxColumns}); }
    Target column(int n) { return Target(m_sheet, {Area::Kind::Column, 1, n, kMaxRows, n}); }
    Target cell(int f, int c) { return Target(m_sheet, {Area::Kind::Cell, f, c, f, c}); }
    Target range(const char* a) { return Target(m_sheet, parseAddress(a)); }

    // Lists the columns that forEachCell visits in row f, which are the cells the model holds for
    // that row.
    std::vector<int> rowCells(int f) {
        std::vector<int> r;
        model.forEachCell(f, [&](int c) { r.push_back(c); });
        return r;
    }

    // Forwards each setting straight to the SheetModel, so the tests can inspect the model instead
    // of a back end.
    class Sheet : public Worksheet {
    public:
        explicit Sheet(SheetModel& m)
            : m_model(m) {}
        void apply(const Area& o, Member m, const SettingValue& v) override { m_model.apply(o, m, v); }

    private:
        SheetModel& m_model;
    };

    // model is declared before m_sheet, so it is built first; m_sheet keeps a reference to it from
    // construction.
    SheetModel model;
    Sheet m_sheet{model};
};

// The order of settings decides, not whether they were made on a row, column or cell. At A1,
// column 1's alignment 2 is later than row 1's 3, bold comes from row 1, and the size is row 1's
// 8. At B1, the cell's alignment 4 and column 2's size 12 are the latest. At A3, the cell's 255
// beats row 3's earlier 192.
TEST_F(ModelSheet, EachMemberResolvesToItsOwnLastSetting) {
    row(1).set(Member::HorizontalAlignment, 3);
    row(1).set(Member::FontBold, true);
    column(1).set(Member::HorizontalAlignment, 2); // later than row 1's alignment: wins at A1
    cell(1, 2).set(Member::HorizontalAlignment, 4);
    row(1).set(Member::FontSize, 8);
    column(2).set(Member::FontSize, 12);     // later than row 1's size: wins at B1
    cell(3, 1).set(Member::FontBold, false); // a cell's own setting, later than nothing else
    row(3).set(Member::InteriorColor, 192);
    cell(3, 1).set(Member::InteriorColor, 255); // later than row 3: wins at A3 only

    struct Case {
        int f, c;
        ResolvedFormat expected;
    };
    // Members never set stay unset in ResolvedFormat, so D4 equals an empty format.
    const Case cases[] = {
        {1, 1, {.alignment = 2, .bold = true, .fontSize = 8}},
        {1, 2, {.alignment = 4, .bold = true, .fontSize = 12}},
        {1, 3, {.alignment = 3, .bold = true, .fontSize = 8}},
        {2, 1, {.alignment = 2}},
        {2, 2, {.fontSize = 12}},
        {3, 1, {.alignment = 2, .bold = false, .background = 255}},
        {3, 2, {.fontSize = 12, .background = 192}},
        {4, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(columnName(c.c) + std::to_string(c.f));
        EXPECT_EQ(model.format(c.f, c.c), c.expected);
    }
    // What rows and columns carry for the cells never written.
    EXPECT_EQ(model.rowFormat(1), (ResolvedFormat{.alignment = 3, .bold = true, .fontSize = 8}));
    // Column 2 carries only its size. Row 2 had no settings of its own, so it resolves to nothing.
    EXPECT_EQ(model.columnFormat(2), (ResolvedFormat{.fontSize = 12}));
    EXPECT_EQ(model.rowFormat(2), ResolvedFormat{});
}

// Setting the cell first, then the row, lets the row win. The later column wins at B2 but not at
// C2, which keeps the row's 3, and setting the cell again makes it the latest.
TEST_F(ModelSheet, ALaterRowBeatsTheCellAndALaterColumnTheRow) {
    cell(2, 2).set(Member::HorizontalAlignment, 4);
    row(2).set(Member::HorizontalAlignment, 3);
    EXPECT_EQ(model.format(2, 2).alignment, 3);
    column(2).set(Member::HorizontalAlignment, 2);
    EXPECT_EQ(model.format(2, 2).alignment, 2);
    EXPECT_EQ(model.format(2, 3).alignment, 3);
    cell(2, 2).set(Member::HorizontalAlignment, 4);
    EXPECT_EQ(model.format(2, 2).alignment, 4);
}

// A row carrying a format crosses each formatted column, so row 1 (bold) yields columns 1 and 3
// along with its value cell 5. Column 2 holds only a width and gives no crossing. Row 4 has no
// format of its own, so only its two written cells count. columnsWithProperties still lists column
// 2 for its width.
TEST_F(ModelSheet, CrossingsOfFormattedRowsAndColumnsAreCells) {
    column(1).set(Member::HorizontalAlignment, 2);
    column(3).set(Member::HorizontalAlignment, 4);
    column(2).set(Member::ColumnWidth, 10); // a width is not a format: no crossing
    row(1).set(Member::FontBold, true);
    cell(1, 5).set(Member::Value, std::string("x"));
    cell(4, 2).set(Member::Value, std::string("y"));
    cell(4, 6).set(Member::FontSize, 8);
    cell(5, 1).set(Member::Value, std::string());
    EXPECT_EQ(rowCells(1), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(rowCells(2), std::vector<int>{});
    EXPECT_EQ(rowCells(4), (std::vector<int>{2, 6}));
    EXPECT_EQ(rowCells(5), std::vector<int>{}); // an empty text is an empty cell
    EXPECT_EQ(model.columnsWithProperties(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(model.columnWidth(2), 10);
    EXPECT_EQ(model.columnWidth(1), std::nullopt);
}

// A value on a merged range lands only in its top-left cell; on an unmerged range it lands in
// every cell. Merges are kept as {row1, column1, row2, column2}.
TEST_F(ModelSheet, MergedRangeValueGoesToItsFirstCell) {
    range("A1:E1").set(Member::MergeCells, true);
    range("A1:E1").set(Member::Value, std::string("TÍTOL"));
    range("G3:H3").set(Member::Value, std::string("tots"));
    ASSERT_NE(model.value(1, 1), nullptr);
    EXPECT_EQ(*model.value(1, 1), "TÍTOL");
    EXPECT_EQ(model.value(1, 2), nullptr);
    ASSERT_NE(model.value(3, 8), nullptr); // not merged: every cell of the range
    EXPECT_EQ(*model.value(3, 8), "tots");
    EXPECT_EQ(model.merges(), (std::vector<Rectangle>{{1, 1, 1, 5}}));
}

// A1:C1 and C1:E2 share C1, so they join into rows 1 to 2, columns 1 to 5. A one-cell merge is
// ignored. Unmerging H1 drops the whole G1:H1 merge it touches.
TEST_F(ModelSheet, OverlappingMergesBecomeOne) {
    range("A1:C1").set(Member::MergeCells, true);
    range("C1:E2").set(Member::MergeCells, true);
    range("G1:H1").set(Member::MergeCells, true);
    range("J1").set(Member::MergeCells, true); // one cell: nothing to merge
    EXPECT_EQ(model.merges(), (std::vector<Rectangle>{{1, 1, 2, 5}, {1, 7, 1, 8}}));
    range("H1").set(Member::MergeCells, false);
    EXPECT_EQ(model.merges(), (std::vector<Rectangle>{{1, 1, 2, 5}}));
}

// A text becomes a number only when a number shown with the matching format reads the same. The
// decimal mark is a comma, and dots group digits in threes. Trailing zeros count as decimals, so
// "1,50" keeps 2. Leading zeros, a signed zero, '+', spaces, a dot as the decimal mark, uneven
// groups, more than 15 significant digits and exponents all stay text.
TEST(CellValues, FiguresBecomeNumbersShownAlike) {
    using T = CellValue::Kind;
    struct Case {
        const char* text;
        CellValue expected;
    };
    const Case cases[] = {
        {"", {}},
        {"0", {T::Number, 0, 0, false}},
        {"12", {T::Number, 12, 0, false}},
        {"340,02", {T::Number, 340.02, 2, false}},
        {"6,7", {T::Number, 6.7, 1, false}},
        {"0,5", {T::Number, 0.5, 1, false}},
        {"-1,54", {T::Number, -1.54, 2, false}},
        {"1.234,56", {T::Number, 1234.56, 2, true}},
        {"1.234.567", {T::Number, 1234567, 0, true}},
        {"150001,54", {T::Number, 150001.54, 2, false}},
        {"0,000001", {T::Number, 0.000001, 6, false}},
        {"123456789012,345", {T::Number, 123456789012.345, 3, false}},
        {"1,50", {T::Number, 1.5, 2, false}},
        // Text that a number would not show the same way stays text.
        {"TERMINI", {T::Text}},
        {"Préstec  Personal 1", {T::Text}},
        {"Total Amortitzat", {T::Text}},
        {"12,", {T::Text}},
        {",5", {T::Text}},
        {"007", {T::Text}},
        {"-0", {T::Text}},
        {"-0,00", {T::Text}},
        {"+5", {T::Text}},
        {" 5", {T::Text}},
        {"5 ", {T::Text}},
        {"1,2,3", {T::Text}},
        {"1234.5", {T::Text}},
        {"1.23,5", {T::Text}},
        {"12.345.67", {T::Text}},
        {".123", {T::Text}},
        {"1.234567", {T::Text}},
        {"1234567890123456", {T::Text}}, // beyond 15 significant digits
        {"1e5", {T::Text}},
        {"-", {T::Text}},
        {",", {T::Text}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CellValue v = interpretText(c.text);
        EXPECT_EQ(v.kind, c.expected.kind);
        // The number, decimals and grouping are only checked for numbers; text carries nothing
        // else to compare.
        if (v.kind == T::Number) {
            EXPECT_DOUBLE_EQ(v.number, c.expected.number);
            EXPECT_EQ(v.decimals, c.expected.decimals);
            EXPECT_EQ(v.grouped, c.expected.grouped);
        }
    }
}

// The format is "0", with "#,##0" when grouped, followed by a '.' and one '0' per decimal when
// there are decimals.
TEST(CellValues, NumberFormats) {
    EXPECT_EQ(numberFormat(0, false), "0");
    EXPECT_EQ(numberFormat(1, false), "0.0");
    EXPECT_EQ(numberFormat(2, false), "0.00");
    EXPECT_EQ(numberFormat(2, true), "#,##0.00");
    EXPECT_EQ(numberFormat(0, true), "#,##0");
}

} // namespace
} // namespace reports
