// Step 2: window and control names, declared once. Screens, layouts, workbook
// writers, the soak and the tests spell a name from here, so a misspelt one does not compile.
// The names are the kept ones: frmPaso1.Text7 is frmPaso1::Text7 here.
#pragma once

#include "panel_names.h"

namespace frmPaso2 {
inline constexpr const char* kWindow = "frmPaso2";
inline constexpr const char* Label1 = "Label1";
using namespace simulationPanel; // both panels, and the screen's export button
inline constexpr const char* Text11 = "Text11";
inline constexpr const char* Text12 = "Text12";
inline constexpr const char* Image1 = "Image1";
inline constexpr const char* Image5 = "Image5";
inline constexpr const char* Image8 = "Image8";
inline constexpr const char* Image2 = "Image2";
inline constexpr screens::ControlArray<8> Text1{
    "Text1",
    {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)", "Text1(6)", "Text1(7)"}};
inline constexpr screens::ControlArray<12> Text2{"Text2",
                                                 {"Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)", "Text2(4)",
                                                  "Text2(5)", "Text2(6)", "Text2(7)", "Text2(8)", "Text2(9)",
                                                  "Text2(10)", "Text2(11)"}};
} // namespace frmPaso2
