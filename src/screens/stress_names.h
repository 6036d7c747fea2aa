// The rate stress window: window and control names, declared once. Screens, layouts, workbook
// writers, the soak and the tests spell a name from here, so a misspelt one does not compile.
#pragma once

#include "control_array.h"

namespace frmEstres {
inline constexpr const char* kWindow = "frmEstres";
inline constexpr const char* Label1 = "Label1";
// Which of Step 1's loans follow the Euribor, one per row (row 0 the mortgage).
inline constexpr const char* lblVariables = "lblVariables";
inline constexpr screens::ControlArray<9> chkVariable{"chkVariable",
                                                      {"chkVariable(0)", "chkVariable(1)", "chkVariable(2)",
                                                       "chkVariable(3)", "chkVariable(4)", "chkVariable(5)",
                                                       "chkVariable(6)", "chkVariable(7)", "chkVariable(8)"}};
// Each simulated option (1 to 5): its name, its kind of rate and its years at a fixed rate.
inline constexpr const char* lblTipus = "lblTipus";
inline constexpr screens::ControlArray<6> lblOpcio{
    "lblOpcio", {nullptr, "lblOpcio(1)", "lblOpcio(2)", "lblOpcio(3)", "lblOpcio(4)", "lblOpcio(5)"}};
inline constexpr screens::ControlArray<6> cboTipus{
    "cboTipus", {nullptr, "cboTipus(1)", "cboTipus(2)", "cboTipus(3)", "cboTipus(4)", "cboTipus(5)"}};
inline constexpr screens::ControlArray<6> txtAnysFixos{
    "txtAnysFixos",
    {nullptr, "txtAnysFixos(1)", "txtAnysFixos(2)", "txtAnysFixos(3)", "txtAnysFixos(4)", "txtAnysFixos(5)"}};
inline constexpr const char* lblAvis = "lblAvis"; // a years box that cannot be used, and why
inline constexpr const char* GridEstres = "GridEstres";
inline constexpr const char* lblMotius = "lblMotius"; // why a cell shows "—"
inline constexpr const char* lblResum = "lblResum";   // what the table means, in sentences
inline constexpr const char* cmdAjuda = "cmdAjuda";
inline constexpr const char* cmdExcell = "cmdExcell";
inline constexpr const char* cmdSaveWorkbook = "cmdSaveWorkbook";
inline constexpr const char* cmdChart = "cmdChart";
inline constexpr const char* cmdPrint = "cmdPrint";
inline constexpr const char* cmdPdf = "cmdPdf";
inline constexpr const char* cmdSortir = "cmdSortir";
} // namespace frmEstres
