// The instructions, per-screen help, general help and links windows: window and control names, declared once.
// Screens, layouts, workbook writers, the soak and the tests spell a name from here, so a misspelt one does
// not compile. The names are the kept ones: frmPaso1.Text7 is frmPaso1::Text7 here.
#pragma once

#include <array>

namespace frmPresentacion2 {
inline constexpr const char* kWindow = "frmPresentacion2";
inline constexpr const char* Text1 = "Text1";
inline constexpr const char* Image1 = "Image1";
inline constexpr const char* txt1 = "txt1";
inline constexpr const char* Shape1 = "Shape1";
inline constexpr const char* Image2 = "Image2";
inline constexpr const char* txt2 = "txt2";
inline constexpr const char* Shape2 = "Shape2";
inline constexpr const char* Image3 = "Image3";
inline constexpr const char* txt3 = "txt3";
inline constexpr const char* Shape3 = "Shape3";
inline constexpr const char* Image4 = "Image4";
inline constexpr const char* txt4 = "txt4";
inline constexpr const char* Shape4 = "Shape4";
inline constexpr const char* Image5 = "Image5";
inline constexpr const char* txt5 = "txt5";
inline constexpr const char* Shape5 = "Shape5";
inline constexpr const char* Image6 = "Image6";
inline constexpr const char* txt6 = "txt6";
inline constexpr const char* Shape6 = "Shape6";
inline constexpr const char* Image7 = "Image7";
inline constexpr const char* txt7 = "txt7";
inline constexpr const char* Shape7 = "Shape7";
inline constexpr const char* Image11 = "Image11";
inline constexpr const char* Image12 = "Image12";
// The frame the explanations lie in: a widget of the layout, no control of the model.
inline constexpr const char* Frame2 = "Frame2";
// The menu's seven pictures in order, each with its explanation and the frame around it.
inline constexpr std::array kPictures = {Image1, Image2, Image3, Image4, Image5, Image6, Image7};
inline constexpr std::array kExplanations = {txt1, txt2, txt3, txt4, txt5, txt6, txt7};
inline constexpr std::array kFrames = {Shape1, Shape2, Shape3, Shape4, Shape5, Shape6, Shape7};
} // namespace frmPresentacion2

namespace frmMonitor {
inline constexpr const char* kWindow = "frmMonitor";
inline constexpr const char* Image2 = "Image2";
inline constexpr const char* txtPaso1 = "txtPaso1";
inline constexpr const char* txtPaso2 = "txtPaso2";
inline constexpr const char* txtPaso3 = "txtPaso3";
inline constexpr const char* txtPaso4 = "txtPaso4";
inline constexpr const char* txtPaso5 = "txtPaso5";
inline constexpr const char* txtComparativa = "txtComparativa";
inline constexpr const char* txtEstres = "txtEstres";
inline constexpr const char* txtEstalvis = "txtEstalvis"; // our own: the savings window's help
inline constexpr const char* Image1 = "Image1";
// The help of Steps 1 to 5, in order.
inline constexpr std::array kStepHelp = {txtPaso1, txtPaso2, txtPaso3, txtPaso4, txtPaso5};
} // namespace frmMonitor

namespace frmAyuda {
inline constexpr const char* kWindow = "frmAyuda";
inline constexpr const char* Text1 = "Text1";
inline constexpr const char* Image8 = "Image8";
} // namespace frmAyuda

namespace frmLinks {
inline constexpr const char* kWindow = "frmLinks";
inline constexpr const char* Label1 = "Label1";
inline constexpr const char* Label2 = "Label2";
inline constexpr const char* Label3 = "Label3";
inline constexpr const char* Label4 = "Label4";
inline constexpr const char* Image8 = "Image8";
// The three links, in order.
inline constexpr std::array kLinks = {Label2, Label3, Label4};
} // namespace frmLinks
