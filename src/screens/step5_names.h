// Step 5: window and control names, declared once. Screens, layouts, workbook
// writers, the soak and the tests spell a name from here, so a misspelt one does not compile.
// The names are the kept ones: frmPaso1.Text7 is frmPaso1::Text7 here.
#pragma once

#include "control_array.h"

namespace frmPaso5 {
inline constexpr const char* kWindow = "frmPaso5";
inline constexpr const char* Label1 = "Label1";
inline constexpr const char* txtIngMensu = "txtIngMensu";
inline constexpr const char* Label18 = "Label18";
inline constexpr const char* Label19 = "Label19";
inline constexpr const char* Label20 = "Label20";
inline constexpr const char* Image10 = "Image10";
inline constexpr const char* Image2 = "Image2";
inline constexpr const char* Image8 = "Image8";
inline constexpr const char* cmdComparar = "cmdComparar";
inline constexpr const char* cmdEstres = "cmdEstres"; // our own: the rate stress window
inline constexpr const char* cmdEstalvis = "cmdEstalvis";
// Our own: beside each mortgage percentage, the share of every instalment the household would pay
// with that option, the loans it keeps included (the comparison's "% sobre ingressos").
inline constexpr const char* txtAllRenew2 = "txtAllRenew2";
inline constexpr const char* txtAllRenew4 = "txtAllRenew4";
inline constexpr const char* txtAllNew2 = "txtAllNew2";
inline constexpr const char* txtAllNew4 = "txtAllNew4";
// Hidden: the monthly figure of every instalment paid with each option, as the comparison counts
// it, brought over at each activation as the other rows' instalments are.
inline constexpr const char* txtAllMonthlyRenew2 = "txtAllMonthlyRenew2";
inline constexpr const char* txtAllMonthlyRenew4 = "txtAllMonthlyRenew4";
inline constexpr const char* txtAllMonthlyNew2 = "txtAllMonthlyNew2";
inline constexpr const char* txtAllMonthlyNew4 = "txtAllMonthlyNew4";
inline constexpr screens::ControlArray<6> Text1{
    "Text1", {nullptr, "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)"}};
inline constexpr screens::ControlArray<6> Text2{
    "Text2", {"Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)", "Text2(4)", "Text2(5)"}};
inline constexpr screens::ControlArray<6> Text3{
    "Text3", {"Text3(0)", "Text3(1)", "Text3(2)", "Text3(3)", "Text3(4)", "Text3(5)"}};
inline constexpr screens::ControlArray<5> Text4{"Text4",
                                                {"Text4(0)", "Text4(1)", "Text4(2)", "Text4(3)", "Text4(4)"}};
} // namespace frmPaso5
