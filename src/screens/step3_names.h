// Step 3: window and control names, declared once. Screens, layouts, workbook
// writers, the soak and the tests spell a name from here, so a misspelt one does not compile.
// The names are the kept ones: frmPaso1.Text7 is frmPaso1::Text7 here.
#pragma once

#include "panel_names.h"

namespace frmPaso3 {
inline constexpr const char* kWindow = "frmPaso3";
inline constexpr const char* Label1 = "Label1";
using simulationPanel::txtGastos2;
using simulationPanel::txtInt2;
using simulationPanel::txtPlazos2;
inline constexpr const char* Text3 = "Text3";
inline constexpr const char* Text4 = "Text4";
inline constexpr const char* Text11 = "Text11";
inline constexpr const char* Text12 = "Text12";
using simulationPanel::cmdChart2;
using simulationPanel::cmdExcell;
using simulationPanel::cmdPdf2;
using simulationPanel::cmdPrint2;
using simulationPanel::cmdSaveWorkbook;
using simulationPanel::Command13;
using simulationPanel::Grid2;
using simulationPanel::Image10;
using simulationPanel::Label68;
using simulationPanel::txtImp2;
using simulationPanel::txtTotal2;
inline constexpr const char* Image2 = "Image2";
inline constexpr const char* Image15 = "Image15";
inline constexpr const char* Image8 = "Image8";
inline constexpr screens::ControlArray<7> Text1{
    "Text1", {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)", "Text1(6)"}};
inline constexpr screens::ControlArray<2> Text2{"Text2", {"Text2(0)", "Text2(1)"}};
} // namespace frmPaso3
