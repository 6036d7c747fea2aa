/*
 * Builds the workbook of each screen by copying what the window shows, as text, into a Worksheet
 * through its cell, range, row and column targets. Every writer follows the same plan: a merged
 * title in row 1, styled headings below it, column widths and alignments, and then the screen's
 * figures. Steps 2 to 4 share scheduleHeader, scheduleWidths and copySchedule, which lay out one
 * or two five-column amortisation blocks. The comparison, savings and stress writers share
 * copyTable, which copies a grid as shown and returns the first row under it, so that the writer
 * can place the next block there.
 */
#include "workbook_writers.h"

#include "calc/amounts.h"
#include "calc/errors.h"
#include "calc/translate.h"
#include "screens/comparison.h"
#include "screens/panel_names.h"
#include "screens/savings.h"
#include "screens/savings_names.h"
#include "screens/simulations.h"
#include "screens/step1.h"
#include "screens/step1_names.h"
#include "screens/stress.h"
#include "screens/stress_names.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace reports {

namespace {

// Codes for Member::HorizontalAlignment, given as cell settings; the workbook writer uses the same
// numbers 2, 3 and 4 as indexes of its left, centre and right alignments.
constexpr int kLeft = 2, kCentred = 3, kRight = 4;
// The workbook writer reads the red value from the low byte, so 192 becomes the colour 0xC00000 in
// the file.
constexpr int kDarkRed = 192; // red 192, green 0, blue 0
constexpr int kWhite = 16777215;
constexpr int kHeaderFontSize = 8;

// The header style, always in this order.
void headerStyle(Target t) {
    t.set(Member::InteriorColor, kDarkRed);
    t.set(Member::FontColor, kWhite);
    t.set(Member::FontBold, true);
    t.set(Member::FontSize, kHeaderFontSize);
}

void text(Target t, std::string_view value) {
    t.set(Member::Value, std::string(value));
}

// The title is merged within row 1 only; a sheet whose merges all stay in one row can be written
// in the writer's constant-memory mode.
void title(Worksheet& sheet, std::string_view address, std::string_view value) {
    Target range = sheet.range(address);
    range.set(Member::MergeCells, true);
    text(range, value);
}

// These are row-wide settings: row 1 is bold and centred for the title, and row 2 is centred for
// the headings.
void rows1And2Centred(Worksheet& sheet) {
    sheet.row(1).set(Member::HorizontalAlignment, kCentred);
    sheet.row(1).set(Member::FontBold, true);
    sheet.row(2).set(Member::HorizontalAlignment, kCentred);
}

// Title, headers, alignments and widths of a five-column schedule block starting at column c0.
void scheduleHeader(Worksheet& sheet, int c0, std::string_view addressTitle, std::string_view blockTitle) {
    title(sheet, addressTitle, blockTitle);
    rows1And2Centred(sheet);
    for (int k = 0; k < 5; ++k) {
        Target cell = sheet.cell(2, c0 + k);
        text(cell, calc::translate("Quotamira", screens::kWorkbookScheduleHeadings[std::size_t(k)]));
        headerStyle(cell);
    }
    for (int k = 0; k < 5; ++k)
        sheet.column(c0 + k).set(Member::HorizontalAlignment, kRight);
}

// The first column of the block is 10 wide and the other four are 15 wide.
void scheduleWidths(Worksheet& sheet, int c0) {
    sheet.column(c0).set(Member::ColumnWidth, 10);
    for (int k = 1; k < 5; ++k)
        sheet.column(c0 + k).set(Member::ColumnWidth, 15);
}

// Copies the terms the grid holds from its last calculation (grid row i + 2) into sheet rows
// i + 4 from column c0, moving the grid's current row as it goes. Not the terms box: its text may
// have changed since, or read otherwise ("1.000", "13,5"), and the workbook must be the screen's.
void copySchedule(Worksheet& sheet, const core::Window& screen, const std::string& grid, int c0) {
    // The grid is reached as non-const through the const window because setCurrentRow changes it.
    core::Grid& g = screen.grid(grid);
    const int n = g.scheduleTerms();
    // With n = 12 terms, grid rows 3 to 14 go to sheet rows 5 to 16, and rows 3 and 4 of the sheet
    // stay empty. When the loop ends, the grid's current row is left at n + 2.
    for (int i = 1; i <= n; ++i) {
        g.setCurrentRow(i + 2);
        for (int c = 0; c < 5; ++c)
            sheet.cell(i + 4, c0 + c).set(Member::Value, g.cell(i + 2, c).text);
    }
}

} // namespace

// Headings go in columns B to H of row 2, one row per loan from row 3 with its caption in column
// A, and a Total row fixed at row 14.
void writeStep1(Worksheet& sheet, const core::Window& w) {
    title(sheet, "A1:H1", calc::translate("Quotamira", "DETALLS SITUACIÓ ACTUAL"));
    rows1And2Centred(sheet);

    static constexpr std::array<const char*, 7> headers = {
        QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "% TIPUS"),
        QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "CAP. INICIAL"),
        QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "TERMINIS"),
        QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "INTERESSOS ACTUAL"),
        QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "CAP. AMORTITZAT."),
        QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "QUOTA ACTUAL"),
        QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "CAP. PENDENT")};
    for (int k = 0; k < 7; ++k) {
        Target cell = sheet.cell(2, 2 + k);
        text(cell, calc::translate("Quotamira", headers[std::size_t(k)]));
        headerStyle(cell);
    }

    // The columns are aligned first and row 2 is centred after them, so the headings end up
    // centred over right-aligned figures.
    sheet.column(1).set(Member::HorizontalAlignment, kLeft);
    for (int c = 2; c <= 8; ++c)
        sheet.column(c).set(Member::HorizontalAlignment, kRight);
    sheet.row(2).set(Member::HorizontalAlignment, kCentred);

    sheet.column(1).set(Member::ColumnWidth, 20);
    sheet.column(2).set(Member::ColumnWidth, 10);
    for (int c = 3; c <= 8; ++c)
        sheet.column(c).set(Member::ColumnWidth, 20);

    // Each loan row of the screen: its label and the first of its seven boxes.
    auto rowHeader = [&](int row, const std::string& value) {
        Target cell = sheet.cell(row, 1);
        text(cell, value);
        headerStyle(cell);
    };
    using screens::FrmPaso1;
    // Loan k goes in sheet row 3 + k, and its box (k, c) goes in column 2 + c.
    for (int k = 0; k < FrmPaso1::kRows; ++k)
        rowHeader(3 + k, w.label(FrmPaso1::kRowLabels[std::size_t(k)]).caption());
    rowHeader(14, calc::translate("Quotamira", "Total"));

    for (int k = 0; k < FrmPaso1::kRows; ++k)
        for (int c = 0; c < FrmPaso1::kColumns; ++c)
            text(sheet.cell(3 + k, 2 + c), w.text(FrmPaso1::boxName(k, c)));

    // Totals under their headers; Text71 and Text48 are not part of the sheet.
    static constexpr std::array<std::pair<int, const char*>, 5> totals = {{{3, frmPaso1::Text43},
                                                                           {5, frmPaso1::Text44},
                                                                           {6, frmPaso1::Text45},
                                                                           {7, frmPaso1::Text46},
                                                                           {8, frmPaso1::Text47}}};
    for (const auto& [column, box] : totals)
        text(sheet.cell(14, column), w.text(box));
}

void writeSteps2And4(Worksheet& sheet, const core::Window& w, std::string_view leftTitle,
                     std::string_view rightTitle) {
    // Left block in A to E, a spacer column F only 2 wide, and the right block in G to K.
    scheduleHeader(sheet, 1, "A1:E1", leftTitle);
    scheduleWidths(sheet, 1);
    scheduleHeader(sheet, 7, "G1:K1", rightTitle);
    sheet.column(6).set(Member::ColumnWidth, 2);
    scheduleWidths(sheet, 7);
    copySchedule(sheet, w, simulationPanel::Grid1, 1);
    copySchedule(sheet, w, simulationPanel::Grid2, 7);
    // Row 2 is centred again after both blocks have set their columns to right alignment.
    sheet.row(2).set(Member::HorizontalAlignment, kCentred);
}

void writeStep2(Worksheet& sheet, const core::Window& w) {
    writeSteps2And4(sheet, w, calc::translate("Quotamira", "DETALLS RENOVAR HIPOTECA"),
                    calc::translate("Quotamira", "DETALLS DEMANANDAR NOVA HIPOTECA"));
}

void writeStep4(Worksheet& sheet, const core::Window& w) {
    writeSteps2And4(sheet, w, calc::translate("Quotamira", "RENOVANT HIPOTECA ACTUAL"),
                    calc::translate("Quotamira", "DEMANANT NOVA HIPOTECA"));
}

// Step 3 has only Grid2, placed in columns A to E. As in the other steps, row 2 is centred last.
void writeStep3(Worksheet& sheet, const core::Window& w) {
    scheduleHeader(sheet, 1, "A1:E1", calc::translate("Quotamira", "DEMANAR NOU PRÉSTEC"));
    scheduleWidths(sheet, 1);
    copySchedule(sheet, w, simulationPanel::Grid2, 1);
    sheet.row(2).set(Member::HorizontalAlignment, kCentred);
}

namespace {

// A table of the comparison's kind as shown, its headings in row `first`: figures as numbers (signs
// and " %" left to the headings, which name the percentage columns given). Returns the row under it.
int copyTable(Worksheet& sheet, const core::Grid& g, int first, std::span<const int> percentColumns) {
    // Requiring more than two characters keeps a lone " %" from being emptied.
    auto isPercent = [](const std::string& s) { return s.size() > 2 && s.ends_with(" %"); };
    for (int r = 0; r < g.rows(); ++r) {
        for (int c = 0; c < g.columns(); ++c) {
            const core::Cell& cell = g.cell(r, c);
            std::string value = cell.text;
            Target target = sheet.cell(first + r, 1 + c);
            if (r == 0) {
                // Heading cells of the listed percentage columns gain " (%)", because their
                // figures lose the " %" below.
                if (std::ranges::find(percentColumns, c) != percentColumns.end()) value += " (%)";
                text(target, value);
                headerStyle(target);
                continue;
            }
            // Column 0 holds row labels and is kept as shown. In the other columns "+12 %" loses
            // its '+' first and then " %", leaving "12".
            if (c > 0 && value.starts_with('+')) value.erase(0, 1);
            if (c > 0 && isPercent(value)) value.resize(value.size() - 2);
            text(target, value);
            if (c > 0 && cell.color) {
                // The grid colour is 0xRRGGBB, and the sheet takes red + 256·green + 65536·blue.
                // For example, 0xC00000 becomes 192, the same value as kDarkRed.
                const std::uint32_t rgb = *cell.color;
                target.set(Member::InteriorColor,
                           int((rgb >> 16) & 0xFF) + 256 * int((rgb >> 8) & 0xFF) + 65536 * int(rgb & 0xFF));
            }
        }
    }
    sheet.row(first).set(Member::HorizontalAlignment, kCentred);
    return first + g.rows();
}

} // namespace

void writeComparison(Worksheet& sheet, const core::Window& w) {
    using screens::FrmComparativa;
    const core::Grid& g = w.grid(FrmComparativa::kGrid);
    // The title spans from A to the grid's last column, so its width follows the table.
    title(sheet, "A1:" + columnName(g.columns()) + "1", w.caption());
    sheet.row(1).set(Member::FontBold, true);
    sheet.column(1).set(Member::ColumnWidth, 40);
    for (int c = 2; c <= g.columns(); ++c)
        sheet.column(c).set(Member::ColumnWidth, 16);
    // The table starts at row 3, and one row is left blank under it. For a 5-row table, rows 3 to
    // 7 are used and the lines start at row 9.
    int row = 1 + copyTable(sheet, g, 3, FrmComparativa::kPercentColumns);
    // Empty captions are skipped without taking a row, so the lines that are written stay
    // together.
    for (const char* name : {FrmComparativa::kNotes, FrmComparativa::kSummary})
        if (!w.label(name).caption().empty()) text(sheet.cell(row++, 1), w.label(name).caption());
}

// Rows 3 to 6 hold the loan choice and three boxes, the repayment table starts at row 8, and its
// sentence goes right under it. With 4 grid rows, the sentence is on row 12, txtExtra on row 14,
// and the plan table from row 16.
void writeSavings(Worksheet& sheet, const core::Window& w) {
    using screens::FrmEstalvis;
    title(sheet, "A1:" + columnName(FrmEstalvis::kRepaymentColumns) + "1", w.caption());
    sheet.row(1).set(Member::FontBold, true);
    sheet.column(1).set(Member::ColumnWidth, 40);
    for (int c = 2; c <= FrmEstalvis::kRepaymentColumns; ++c)
        sheet.column(c).set(Member::ColumnWidth, 16);
    // What each table was worked out from, as the boxes show it, then the table and its sentence.
    auto box = [&](int row, const char* name) {
        const core::Field& f = w.field(name);
        text(sheet.cell(row, 1), f.label());
        text(sheet.cell(row, 2), f.text());
    };
    const core::Choice& loan = w.choice(FrmEstalvis::kLoanChoice);
    text(sheet.cell(3, 1), calc::translate("frmEstalvis", "Préstec"));
    // This requires the choice to have an item selected, since current() is used directly as an
    // index into items().
    text(sheet.cell(3, 2), loan.items()[std::size_t(loan.current())]);
    box(4, frmEstalvis::txtImport);
    box(5, frmEstalvis::txtDespres);
    box(6, frmEstalvis::txtComissio);
    int row = copyTable(sheet, w.grid(FrmEstalvis::kRepaymentGrid), 8, {});
    if (!w.label(FrmEstalvis::kRepaymentSummary).caption().empty())
        text(sheet.cell(row, 1), w.label(FrmEstalvis::kRepaymentSummary).caption());
    // The gap of two rows is kept even when the sentence is empty.
    row += 2;
    box(row, frmEstalvis::txtExtra);
    row = copyTable(sheet, w.grid(FrmEstalvis::kPlanGrid), row + 2, {});
    // The totals grid follows the plan table after one empty row.
    row = copyTable(sheet, w.grid(FrmEstalvis::kPlanTotalsGrid), row + 1, {});
    if (!w.label(FrmEstalvis::kPlanSummary).caption().empty())
        text(sheet.cell(row, 1), w.label(FrmEstalvis::kPlanSummary).caption());
}

// Row 3 lists the current loans taken as variable, row 4 holds the headings of the options, the
// rows from row 5 hold one option each, and the table follows after one blank row.
void writeStress(Worksheet& sheet, const core::Window& w) {
    using screens::FrmEstres;
    const core::Grid& g = w.grid(FrmEstres::kGrid);
    title(sheet, "A1:" + columnName(g.columns()) + "1", w.caption());
    sheet.row(1).set(Member::FontBold, true);
    sheet.column(1).set(Member::ColumnWidth, 40);
    for (int c = 2; c <= g.columns(); ++c)
        sheet.column(c).set(Member::ColumnWidth, 16);
    // Which current loans were taken as variable, by their captions (rows with figures only).
    std::string variable;
    for (int row = 0; row < screens::FrmPaso1::kRows; ++row) {
        const core::CheckBox& box = w.checkBox(frmEstres::chkVariable(row));
        // A box counts only when it is both checked and enabled; its captions are joined with ",
        // ".
        if (!box.checked() || !box.enabled()) continue;
        variable += (variable.empty() ? "" : ", ") + box.caption();
    }
    text(sheet.cell(3, 1), w.label(frmEstres::lblVariables).caption());
    text(sheet.cell(3, 2), variable);
    // Each new loan: its kind of rate as shown, and its years unless the rate is fixed.
    text(sheet.cell(4, 1), w.label(frmEstres::lblTipus).caption());
    // The label of the first years box serves as the column heading for all the options.
    text(sheet.cell(4, 3), w.field(frmEstres::txtAnysFixos(1)).label());
    int row = 5;
    // With three simulations, the options fill rows 5 to 7, row becomes 8, and the table starts at
    // row 9.
    for (int k = 1; k <= int(screens::kSimulations.size()); ++k, ++row) {
        const core::Choice& kind = w.choice(frmEstres::cboTipus(k));
        const core::Field& years = w.field(frmEstres::txtAnysFixos(k));
        text(sheet.cell(row, 1), w.label(frmEstres::lblOpcio(k)).caption());
        text(sheet.cell(row, 2), kind.items()[std::size_t(kind.current())]);
        // The years are written only while their box is visible, so cell C of that row stays empty
        // otherwise.
        if (years.visible()) text(sheet.cell(row, 3), years.text());
    }
    row = 1 + copyTable(sheet, g, row + 1, FrmEstres::kPercentColumns);
    for (const char* name : {FrmEstres::kWarning, FrmEstres::kNotes, FrmEstres::kSummary})
        if (!w.label(name).caption().empty()) text(sheet.cell(row++, 1), w.label(name).caption());
}

} // namespace reports
