// A household as the screens hold it, for the household file's tests, benchmark and fuzz target:
// the boxes a user can type into on Steps 1 to 5, the five panels and Step 5's figures.
#pragma once

#include "household/household.h"

#include <string>

namespace testsupport {

inline std::string indexed(const char* name, int index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

inline household::HouseholdSchema screensSchema() {
    household::HouseholdSchema s;
    auto& step1 = s.boxes["frmPaso1"];
    for (int first : {1, 8, 15, 22, 29, 36, 49, 56, 63})
        for (int column = 0; column < 7; ++column)
            step1.insert("Text" + std::to_string(first + column));
    auto& step2 = s.boxes["frmPaso2"];
    for (int k = 0; k < 8; ++k)
        step2.insert(indexed("Text1", k));
    for (int k = 0; k < 12; ++k)
        step2.insert(indexed("Text2", k));
    step2.insert({"txtPlazos", "txtInt", "txtPlazos2", "txtInt2", "txtImp", "txtGastos1", "txtGastos2"});
    auto& step3 = s.boxes["frmPaso3"];
    for (int k = 0; k < 7; ++k)
        step3.insert(indexed("Text1", k));
    for (int k = 0; k < 2; ++k)
        step3.insert(indexed("Text2", k));
    step3.insert({"txtGastos2", "txtPlazos2", "txtInt2"});
    s.boxes["frmPaso4"] = {"txtGastos1", "txtPlazos", "txtInt",  "txtGastos2",
                           "txtPlazos2", "txtInt2",   "Text2(4)"};
    s.boxes["frmPaso5"] = {"txtIngMensu"};
    s.panels = {household::panelKey("frmPaso2", "Image9"), household::panelKey("frmPaso2", "Image10"),
                household::panelKey("frmPaso3", "Image10"), household::panelKey("frmPaso4", "Image9"),
                household::panelKey("frmPaso4", "Image10")};
    s.percentageFigures = {"Text1(3)", "Text2(0)", "Text3(0)", "Text4(2)", "Text2(5)", "Text3(5)"};
    return s;
}

// Every known box filled (some with texts no amount reading takes), every panel calculated at
// `terms` instalments, Step 5 calculated.
inline household::Household fullHousehold(const household::HouseholdSchema& schema,
                                          const std::string& terms = "360") {
    household::Household h;
    int k = 0;
    for (const auto& [window, boxes] : schema.boxes)
        for (const std::string& box : boxes)
            h.boxes[window][box] = std::to_string(1000 + 37 * k++) + ",25";
    h.boxes["frmPaso1"]["Text1"] = "4,5";
    h.boxes["frmPaso1"]["Text2"] = "";            // left empty
    h.boxes["frmPaso1"]["Text3"] = "12,,5";       // unreadable, kept as typed
    h.boxes["frmPaso1"]["Text4"] = "1.234.567,8"; // thousands separators
    h.boxes["frmPaso2"]["Text1(0)"] = "quota \"vella\" \\ Préstec €";
    h.boxes["frmPaso5"]["txtIngMensu"] = "2500";
    double instalment = 760.03;
    for (const std::string& key : schema.panels) {
        h.panels[key] = {"150000", terms, "4,5", "1234,5", instalment, 148765.5, 2234.5};
        instalment += 101.11;
    }
    household::PercentageCalculation p{"2500", {}};
    for (const std::string& box : schema.percentageFigures)
        p.figures[box] = "760,03";
    h.percentages = p;
    return h;
}

} // namespace testsupport
