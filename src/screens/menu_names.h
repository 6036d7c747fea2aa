// The start-up splash and the main menu: window and control names, declared once. Screens, layouts, workbook
// writers, the soak and the tests spell a name from here, so a misspelt one does not compile.
// The names are the kept ones: frmPaso1.Text7 is frmPaso1::Text7 here.
#pragma once

namespace frmSplash {
inline constexpr const char* kWindow = "frmSplash";
inline constexpr const char* lblTitol = "lblTitol";
inline constexpr const char* lblVersio = "lblVersio";
} // namespace frmSplash

namespace Form2 {
inline constexpr const char* kWindow = "Form2";
inline constexpr const char* Image7 = "Image7";
inline constexpr const char* Image6 = "Image6";
inline constexpr const char* Image4 = "Image4";
inline constexpr const char* Image5 = "Image5";
inline constexpr const char* Image15 = "Image15";
inline constexpr const char* Image16 = "Image16";
inline constexpr const char* Image2 = "Image2";
inline constexpr const char* Image9 = "Image9";
inline constexpr const char* cmdComparativa = "cmdComparativa";
inline constexpr const char* cmdEstres = "cmdEstres";     // our own: the rate stress window
inline constexpr const char* cmdEstalvis = "cmdEstalvis"; // our own: the savings window
inline constexpr const char* Image3 = "Image3";
inline constexpr const char* cmdSave = "cmdSave";
inline constexpr const char* cmdSaveAs = "cmdSaveAs";
inline constexpr const char* cmdOpen = "cmdOpen";
inline constexpr const char* cboLanguage = "cboLanguage";
} // namespace Form2
