// A household as the screens hold it, for the household file's tests, benchmark and fuzz target:
// the boxes a user can type into on Steps 1 to 5, the five panels and Step 5's figures.
#pragma once

#include "household/household.h"
#include "screens/savings_names.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"
#include "screens/step5_names.h"
#include "screens/stress_names.h"

#include <string>

namespace testsupport {

// Boxes are added with insert and no position, as on a set, so a box listed twice for a window is
// kept once; every later field of the schema is filled the same way, window by window.
inline household::HouseholdSchema screensSchema() {
    household::HouseholdSchema s;
    auto& step1 = s.boxes[frmPaso1::kWindow];
    // Step 1 takes every box of every row of kRowBoxes, whatever the row's column.
    for (const auto& row : frmPaso1::kRowBoxes)
        step1.insert(row.begin(), row.end());
    auto& step2 = s.boxes[frmPaso2::kWindow];
    step2.insert(frmPaso2::Text1.elements.begin(), frmPaso2::Text1.elements.end());
    step2.insert(frmPaso2::Text2.elements.begin(), frmPaso2::Text2.elements.end());
    step2.insert({frmPaso2::txtPlazos, frmPaso2::txtInt, frmPaso2::txtPlazos2, frmPaso2::txtInt2,
                  frmPaso2::txtImp, frmPaso2::txtGastos1, frmPaso2::txtGastos2});
    auto& step3 = s.boxes[frmPaso3::kWindow];
    step3.insert(frmPaso3::Text1.elements.begin(), frmPaso3::Text1.elements.end());
    step3.insert(frmPaso3::Text2.elements.begin(), frmPaso3::Text2.elements.end());
    step3.insert({frmPaso3::txtGastos2, frmPaso3::txtPlazos2, frmPaso3::txtInt2});
    // Step 4 is given a fixed list by assignment, with only the single element Text2(4) rather
    // than the whole Text2 array.
    s.boxes[frmPaso4::kWindow] = {frmPaso4::txtGastos1, frmPaso4::txtPlazos,  frmPaso4::txtInt,
                                  frmPaso4::txtGastos2, frmPaso4::txtPlazos2, frmPaso4::txtInt2,
                                  frmPaso4::Text2(4)};
    s.boxes[frmPaso5::kWindow] = {frmPaso5::txtIngMensu};
    // The five calculable panels, each keyed through panelKey by its window and its image button;
    // fullHousehold fills one panel per key here.
    s.panels = {household::panelKey(frmPaso2::kWindow, frmPaso2::Image9),
                household::panelKey(frmPaso2::kWindow, frmPaso2::Image10),
                household::panelKey(frmPaso3::kWindow, frmPaso3::Image10),
                household::panelKey(frmPaso4::kWindow, frmPaso4::Image9),
                household::panelKey(frmPaso4::kWindow, frmPaso4::Image10)};
    // Only Step 2 has computed boxes in the schema.
    s.computedBoxes[frmPaso2::kWindow] = {frmPaso2::Text11, frmPaso2::Text12, frmPaso2::txtTotal1,
                                          frmPaso2::txtImp2, frmPaso2::txtTotal2};
    s.screenValues = {"CapitalRenovar", "CapitalNueva"};
    s.percentageFigures = {frmPaso5::Text1(3),
                           frmPaso5::Text2(0),
                           frmPaso5::Text3(0),
                           frmPaso5::Text4(2),
                           frmPaso5::Text2(5),
                           frmPaso5::Text3(5),
                           frmPaso5::txtAllMonthlyRenew2,
                           frmPaso5::txtAllMonthlyNew2,
                           frmPaso5::txtAllMonthlyRenew4,
                           frmPaso5::txtAllMonthlyNew4};
    auto& stress = s.choices[frmEstres::kWindow];
    // Each stress check takes "yes" or "no"; the five rows, k from 1 to 5, each offer three types
    // and a free fixed-years text.
    for (const char* check : frmEstres::chkVariable.elements)
        stress[check] = {"yes", "no"};
    for (int k = 1; k <= 5; ++k) {
        stress[frmEstres::cboTipus(k)] = {"fixed", "variable", "mixed"};
        stress[frmEstres::txtAnysFixos(k)] = {}; // any text
    }
    auto& savings = s.choices[frmEstalvis::kWindow];
    for (const char* box :
         {frmEstalvis::txtImport, frmEstalvis::txtDespres, frmEstalvis::txtComissio, frmEstalvis::txtExtra})
        savings[box] = {}; // any text
    // The loan by its Step 1 row's outstanding box or its panel; none when the list had none.
    savings[frmEstalvis::cboPrestec] = {"",
                                        household::panelKey(frmPaso2::kWindow, frmPaso2::Image9),
                                        household::panelKey(frmPaso2::kWindow, frmPaso2::Image10),
                                        household::panelKey(frmPaso3::kWindow, frmPaso3::Image10),
                                        household::panelKey(frmPaso4::kWindow, frmPaso4::Image9),
                                        household::panelKey(frmPaso4::kWindow, frmPaso4::Image10)};
    // row[6] is the seventh box of each Step 1 row, the outstanding box per the comment above, so
    // the loan list holds the empty choice, the five panel keys and one key per Step 1 row.
    for (const auto& row : frmPaso1::kRowBoxes)
        savings[frmEstalvis::cboPrestec].insert(household::panelKey(frmPaso1::kWindow, row[6]));
    return s;
}

// Every known box filled (some with texts no amount reading takes), every panel calculated at
// `terms` instalments (the first marked out of date), Step 5 calculated, Step 2's capitals kept.
inline household::Household fullHousehold(const household::HouseholdSchema& schema,
                                          const std::string& terms = "360") {
    household::Household h;
    // k runs on through the box loop and the computed-box loop, so every filled box gets a
    // different figure: box k reads 1000+37k with ",25", so k=0 gives "1000,25" and k=2 "1074,25";
    // computed boxes continue from the last k with ",5".
    int k = 0;
    for (const auto& [window, boxes] : schema.boxes)
        for (const std::string& box : boxes)
            h.boxes[window][box] = std::to_string(1000 + 37 * k++) + ",25";
    // These overrides run after the fill loop, so they replace the generated figures of these four
    // Step 1 boxes (or add them if the schema had none): an empty text, an unreadable one and one
    // with two thousands separators.
    auto& step1 = h.boxes[frmPaso1::kWindow];
    step1[frmPaso1::Text1] = "4,5";
    step1[frmPaso1::Text2] = "";            // left empty
    step1[frmPaso1::Text3] = "12,,5";       // unreadable, kept as typed
    step1[frmPaso1::Text4] = "1.234.567,8"; // thousands separators
    // A text holding quotes, a backslash and non-ASCII letters, in place of a generated figure.
    h.boxes[frmPaso2::kWindow][frmPaso2::Text1(0)] = "quota \"vella\" \\ Préstec €";
    h.boxes[frmPaso5::kWindow][frmPaso5::txtIngMensu] = "2500";
    // Each panel's instalment is 101.11 above the one before in schema order: 760.03, 861.14,
    // 962.25, and so on.
    double instalment = 760.03;
    for (const std::string& key : schema.panels) {
        h.panels[key] = {"150000", terms, "4,5", "1234,5", instalment, 148765.5, 2234.5, {}};
        instalment += 101.11;
    }
    // Only the entry that h.panels.begin() yields is marked out of date; which panel that is
    // follows the container's own order.
    h.panels.begin()->second.outOfDate = true;
    for (const auto& [window, boxes] : schema.computedBoxes)
        for (const std::string& box : boxes)
            h.computed[window][box] = std::to_string(2000 + 37 * k++) + ",5";
    // Two of Step 2's computed boxes are flagged out of date while keeping their figures.
    h.computedOutOfDate[frmPaso2::kWindow] = {frmPaso2::txtTotal1, frmPaso2::Text12};
    // CapitalNueva is stored negative, -5.
    h.screenValues = {{"CapitalRenovar", 150000}, {"CapitalNueva", -5}};
    // Step 5 is calculated on an income of "2500", and every percentage figure the schema lists
    // reads "760,03".
    household::PercentageCalculation p{"2500", {}};
    for (const std::string& box : schema.percentageFigures)
        p.figures[box] = "760,03";
    h.percentages = p;
    auto& stress = h.choices[frmEstres::kWindow];
    stress[frmEstres::chkVariable(2)] = "yes";
    stress[frmEstres::cboTipus(2)] = "mixed";
    stress[frmEstres::txtAnysFixos(2)] = "15";
    stress[frmEstres::txtAnysFixos(4)] = "4 anys"; // unusable, kept as typed
    auto& savings = h.choices[frmEstalvis::kWindow];
    // The savings loan is chosen by the key of Step 1's Text14 box.
    savings[frmEstalvis::cboPrestec] = household::panelKey(frmPaso1::kWindow, frmPaso1::Text14);
    // An amount written with a thousands separator.
    savings[frmEstalvis::txtImport] = "10.000";
    savings[frmEstalvis::txtDespres] = "13";
    savings[frmEstalvis::txtComissio] = "0,5";
    savings[frmEstalvis::txtExtra] = "cent"; // unreadable, kept as typed
    return h;
}

} // namespace testsupport
