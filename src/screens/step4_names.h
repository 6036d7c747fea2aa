// Step 4: window and control names, declared once. Screens, layouts, workbook
// writers, the soak and the tests spell a name from here, so a misspelt one does not compile.
// The names are the kept ones: frmPaso1.Text7 is frmPaso1::Text7 here.
#pragma once

#include "panel_names.h"

namespace frmPaso4 {
inline constexpr const char* kWindow = "frmPaso4";
inline constexpr const char* Label1 = "Label1";
using namespace simulationPanel; // both panels, and the screen's export button
inline constexpr const char* Image1 = "Image1";
inline constexpr const char* Image16 = "Image16";
inline constexpr const char* Image8 = "Image8";
inline constexpr const char* Image2 = "Image2";
inline constexpr screens::ControlArray<5> Text1{"Text1",
                                                {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)"}};
inline constexpr screens::ControlArray<5> Text2{"Text2",
                                                {"Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)", "Text2(4)"}};
} // namespace frmPaso4
