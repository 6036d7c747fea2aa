// Step 1: window and control names, declared once. Screens, layouts, workbook
// writers, the soak and the tests spell a name from here, so a misspelt one does not compile.
// The names are the kept ones: frmPaso1.Text7 is frmPaso1::Text7 here.
#pragma once

#include <array>

namespace frmPaso1 {
// The window's name, which the other screens pass to app().window to read Step 1.
inline constexpr const char* kWindow = "frmPaso1";
// Label1 to Label6, then Label14, Label18 and Label19: the captions of the nine rows in row order.
inline constexpr const char* Label1 = "Label1";
inline constexpr const char* Label2 = "Label2";
inline constexpr const char* Label3 = "Label3";
inline constexpr const char* Label4 = "Label4";
inline constexpr const char* Label5 = "Label5";
inline constexpr const char* Label6 = "Label6";
inline constexpr const char* Label14 = "Label14";
inline constexpr const char* Label18 = "Label18";
inline constexpr const char* Label19 = "Label19";
// Text1 to Text7 are row 0, Hipoteca, in column order; Text7 is its outstanding capital, which
// Step 2 reads as its base.
inline constexpr const char* Text1 = "Text1";
inline constexpr const char* Text2 = "Text2";
inline constexpr const char* Text3 = "Text3";
inline constexpr const char* Text4 = "Text4";
inline constexpr const char* Text5 = "Text5";
inline constexpr const char* Text6 = "Text6";
inline constexpr const char* Text7 = "Text7";
// Text8 starts row 1; each row takes the next seven numbers.
inline constexpr const char* Text8 = "Text8";
inline constexpr const char* Text9 = "Text9";
inline constexpr const char* Text10 = "Text10";
inline constexpr const char* Text11 = "Text11";
inline constexpr const char* Text12 = "Text12";
inline constexpr const char* Text13 = "Text13";
inline constexpr const char* Text14 = "Text14";
// Row 2 starts here.
inline constexpr const char* Text15 = "Text15";
inline constexpr const char* Text16 = "Text16";
inline constexpr const char* Text17 = "Text17";
inline constexpr const char* Text18 = "Text18";
inline constexpr const char* Text19 = "Text19";
inline constexpr const char* Text20 = "Text20";
inline constexpr const char* Text21 = "Text21";
// Row 3 starts here.
inline constexpr const char* Text22 = "Text22";
inline constexpr const char* Text23 = "Text23";
inline constexpr const char* Text24 = "Text24";
inline constexpr const char* Text25 = "Text25";
inline constexpr const char* Text26 = "Text26";
inline constexpr const char* Text27 = "Text27";
inline constexpr const char* Text28 = "Text28";
// Row 4 starts here.
inline constexpr const char* Text29 = "Text29";
inline constexpr const char* Text30 = "Text30";
inline constexpr const char* Text31 = "Text31";
inline constexpr const char* Text32 = "Text32";
inline constexpr const char* Text33 = "Text33";
inline constexpr const char* Text34 = "Text34";
inline constexpr const char* Text35 = "Text35";
// Row 5 starts here and ends at Text42.
inline constexpr const char* Text36 = "Text36";
inline constexpr const char* Text37 = "Text37";
inline constexpr const char* Text38 = "Text38";
inline constexpr const char* Text39 = "Text39";
inline constexpr const char* Text40 = "Text40";
inline constexpr const char* Text41 = "Text41";
inline constexpr const char* Text42 = "Text42";
// Row 6 starts at Text49, since Text43 to Text48 are totals.
inline constexpr const char* Text49 = "Text49";
inline constexpr const char* Text50 = "Text50";
inline constexpr const char* Text51 = "Text51";
inline constexpr const char* Text52 = "Text52";
inline constexpr const char* Text53 = "Text53";
inline constexpr const char* Text54 = "Text54";
inline constexpr const char* Text55 = "Text55";
// Row 7 starts here.
inline constexpr const char* Text56 = "Text56";
inline constexpr const char* Text57 = "Text57";
inline constexpr const char* Text58 = "Text58";
inline constexpr const char* Text59 = "Text59";
inline constexpr const char* Text60 = "Text60";
inline constexpr const char* Text61 = "Text61";
inline constexpr const char* Text62 = "Text62";
// Row 8 starts here and ends at Text69.
inline constexpr const char* Text63 = "Text63";
inline constexpr const char* Text64 = "Text64";
inline constexpr const char* Text65 = "Text65";
inline constexpr const char* Text66 = "Text66";
inline constexpr const char* Text67 = "Text67";
inline constexpr const char* Text68 = "Text68";
inline constexpr const char* Text69 = "Text69";
// The totals, listed in their on-screen order: initial capital, interest, repaid, all instalments,
// instalments without mortgage (Text71), outstanding without mortgage (Text48), all outstanding
// (Text47).
inline constexpr const char* Text43 = "Text43";
inline constexpr const char* Text44 = "Text44";
inline constexpr const char* Text45 = "Text45";
inline constexpr const char* Text46 = "Text46";
inline constexpr const char* Text71 = "Text71";
inline constexpr const char* Text48 = "Text48";
inline constexpr const char* Text47 = "Text47";
// Empties every box and total of the screen.
inline constexpr const char* cmdBorrar = "cmdBorrar";
// The workbook buttons that step1.cpp adds together.
inline constexpr const char* cmdExcelActual = "cmdExcelActual";
inline constexpr const char* cmdSaveWorkbook = "cmdSaveWorkbook"; // our own, beside cmdExcelActual
// "Desfés": brings back what "Esborrar dades" emptied.
inline constexpr const char* cmdUndo = "cmdUndo";
// Help, then the way on to Step 2, then leaving the screen.
inline constexpr const char* Image1 = "Image1";
inline constexpr const char* Image14 = "Image14";
inline constexpr const char* Image12 = "Image12";
// The boxes of the nine loan rows (Hipoteca first), column by column: % Tipus, Cap. Inicial,
// Terminis, Interessos Actuals, Cap. Amortitzat, Quota Actual, Cap. Pendent.
inline constexpr std::array<std::array<const char*, 7>, 9> kRowBoxes = {
    {{Text1, Text2, Text3, Text4, Text5, Text6, Text7},
     {Text8, Text9, Text10, Text11, Text12, Text13, Text14},
     {Text15, Text16, Text17, Text18, Text19, Text20, Text21},
     {Text22, Text23, Text24, Text25, Text26, Text27, Text28},
     {Text29, Text30, Text31, Text32, Text33, Text34, Text35},
     {Text36, Text37, Text38, Text39, Text40, Text41, Text42},
     {Text49, Text50, Text51, Text52, Text53, Text54, Text55},
     {Text56, Text57, Text58, Text59, Text60, Text61, Text62},
     {Text63, Text64, Text65, Text66, Text67, Text68, Text69}}};
} // namespace frmPaso1
