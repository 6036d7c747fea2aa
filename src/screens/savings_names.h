// The savings window (paying debts off sooner): window and control names, declared once. Screens,
// layouts, workbook writers, the soak and the tests spell a name from here, so a misspelt one
// does not compile.
#pragma once

namespace frmEstalvis {
inline constexpr const char* kWindow = "frmEstalvis";
inline constexpr const char* Label1 = "Label1";
// One early repayment of one loan.
inline constexpr const char* cboPrestec = "cboPrestec";
inline constexpr const char* txtImport = "txtImport";
inline constexpr const char* txtDespres = "txtDespres";
inline constexpr const char* txtComissio = "txtComissio";
inline constexpr const char* cmdCalcular = "cmdCalcular";
inline constexpr const char* GridAvancament = "GridAvancament";
inline constexpr const char* lblAvancament = "lblAvancament"; // the sentence under it
// An extra amount every month across every debt.
inline constexpr const char* txtExtra = "txtExtra";
inline constexpr const char* cmdCalcularPla = "cmdCalcularPla";
inline constexpr const char* GridPla = "GridPla";
inline constexpr const char* GridPlaTotals = "GridPlaTotals";
inline constexpr const char* lblPla = "lblPla"; // the sentence under them
// Along the bottom, as on the comparison.
inline constexpr const char* cmdAjuda = "cmdAjuda";
inline constexpr const char* cmdExcell = "cmdExcell";
inline constexpr const char* cmdSaveWorkbook = "cmdSaveWorkbook";
inline constexpr const char* cmdChart = "cmdChart";
inline constexpr const char* cmdPrint = "cmdPrint";
inline constexpr const char* cmdPdf = "cmdPdf";
inline constexpr const char* cmdSortir = "cmdSortir";
} // namespace frmEstalvis
