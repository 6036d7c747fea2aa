// The control names of the simulation panels, the same on Steps 2, 3 and 4 (each screen's names
// take them in). The names are the kept ones.
#pragma once

#include "control_array.h"

namespace simulationPanel {
inline constexpr const char* txtImp = "txtImp";
inline constexpr const char* txtGastos1 = "txtGastos1";
inline constexpr const char* txtTotal1 = "txtTotal1";
inline constexpr const char* txtPlazos = "txtPlazos";
inline constexpr const char* txtInt = "txtInt";
inline constexpr const char* Image9 = "Image9";
inline constexpr const char* Label20 = "Label20";
inline constexpr const char* Command9 = "Command9";
inline constexpr const char* Grid1 = "Grid1";
inline constexpr const char* txtImp2 = "txtImp2";
inline constexpr const char* txtGastos2 = "txtGastos2";
inline constexpr const char* txtTotal2 = "txtTotal2";
inline constexpr const char* txtPlazos2 = "txtPlazos2";
inline constexpr const char* txtInt2 = "txtInt2";
inline constexpr const char* Image10 = "Image10";
inline constexpr const char* Label68 = "Label68";
inline constexpr const char* Command13 = "Command13";
inline constexpr const char* Grid2 = "Grid2";
inline constexpr const char* cmdExcell = "cmdExcell";
// Our own: the chart, print and PDF buttons of each panel.
inline constexpr const char* cmdChart1 = "cmdChart1";
inline constexpr const char* cmdPrint1 = "cmdPrint1";
inline constexpr const char* cmdPdf1 = "cmdPdf1";
inline constexpr const char* cmdChart2 = "cmdChart2";
inline constexpr const char* cmdPrint2 = "cmdPrint2";
inline constexpr const char* cmdPdf2 = "cmdPdf2";
// Our own: the screen's "Desa el full de càlcul com a...", beside its export button.
inline constexpr const char* cmdSaveWorkbook = "cmdSaveWorkbook";
} // namespace simulationPanel
