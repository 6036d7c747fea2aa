// The comparison window: window and control names, declared once. Screens, layouts, workbook
// writers, the soak and the tests spell a name from here, so a misspelt one does not compile.
// The names are the kept ones: frmPaso1.Text7 is frmPaso1::Text7 here.
#pragma once

namespace frmComparativa {
inline constexpr const char* kWindow = "frmComparativa";
inline constexpr const char* Label1 = "Label1";
inline constexpr const char* GridComparativa = "GridComparativa";
inline constexpr const char* lblMotius = "lblMotius";
inline constexpr const char* lblResum = "lblResum";
inline constexpr const char* lblBreakEven = "lblBreakEven"; // our own: when each option pays back
inline constexpr const char* cmdAjuda = "cmdAjuda";
inline constexpr const char* cmdExcell = "cmdExcell";
inline constexpr const char* cmdSaveWorkbook = "cmdSaveWorkbook";
inline constexpr const char* cmdSortir = "cmdSortir";
inline constexpr const char* cmdChart = "cmdChart"; // our own: chart, print and PDF
inline constexpr const char* cmdPrint = "cmdPrint";
inline constexpr const char* cmdPdf = "cmdPdf";
inline constexpr const char* cmdEstres = "cmdEstres"; // the rate stress window
inline constexpr const char* cmdEstalvis = "cmdEstalvis";
} // namespace frmComparativa
