// The screens' rules at model level: cascades, guards, panels and the figures they produce.
#include "support/household_sample.h"
#include "support/model_platform.h"

#include "calc/amounts.h"
#include "calc/translate.h"
#include "screens/common.h"
#include "screens/comparison.h"
#include "screens/household_state.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"
#include "screens/step5.h"
#include "screens/step5_names.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string_view>
#include <tuple>

using testsupport::ModelApp;
using testsupport::qualified;

namespace {

// Step 1's rules are checked through its boxes alone: t reads a box's text and write sets it the
// way the model app does, so every cascade a write starts has already run when t reads.
struct Step1Test : ::testing::Test {
    ModelApp m;
    std::string t(const char* name) { return m.f(frmPaso1::kWindow, name).text(); }
    void write(const char* name, const std::string& text) { m.write(frmPaso1::kWindow, name, text); }
};

// Total Text43 must follow each keystroke in Text2 and each deletion, not only the final text.
TEST_F(Step1Test, TotalsFollowEveryKeyAndEveryDeletion) {
    m.app.open(frmPaso1::kWindow);
    std::vector<std::string> seen;
    // Reading Text43 after each single digit checks the intermediate totals 1, 12 and 123 as well
    // as 1234.
    for (char c : std::string("1234")) {
        m.type(frmPaso1::kWindow, frmPaso1::Text2, std::string(1, c));
        seen.push_back(t(frmPaso1::Text43));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "12", "123", "1234"}));
    // Key code 8 is the ASCII backspace: four of them take out all four digits, and the total must
    // then show 0.
    for (int k = 0; k < 4; ++k)
        m.f(frmPaso1::kWindow, frmPaso1::Text2).type(8);
    EXPECT_EQ(t(frmPaso1::Text43), "0"); // never a stale 1
}

// Text4 120,5 plus Text5 300 makes the row quota Text6 420,5, and the column totals Text44, Text45
// and Text46 take each part; Text43 and Text47 stay empty because nothing was typed in their
// columns, while Text71 shows 0.
TEST_F(Step1Test, RowQuotaIsInterestPlusCapital) {
    write(frmPaso1::Text4, "120,5");
    write(frmPaso1::Text5, "300");
    EXPECT_EQ(t(frmPaso1::Text6), "420,5");
    EXPECT_EQ(t(frmPaso1::Text44), "120,5");
    EXPECT_EQ(t(frmPaso1::Text45), "300");
    EXPECT_EQ(t(frmPaso1::Text46), "420,5");
    EXPECT_EQ(t(frmPaso1::Text71), "0");
    EXPECT_EQ(t(frmPaso1::Text43), "");
    EXPECT_EQ(t(frmPaso1::Text47), "");
    // 12,347 is rounded to two decimals before it counts: Text13 shows 12,35, Text44 becomes 120,5
    // + 12,35 = 132,85, and Text71, which showed 0 for the first row alone, now shows 12,35.
    write(frmPaso1::Text11, "12,347");
    EXPECT_EQ(t(frmPaso1::Text44), "132,85");
    EXPECT_EQ(t(frmPaso1::Text13), "12,35");
    EXPECT_EQ(t(frmPaso1::Text71), "12,35");
    // Emptying both parts of a row empties its quota, and the totals drop it.
    write(frmPaso1::Text4, "");
    write(frmPaso1::Text5, "");
    EXPECT_EQ(t(frmPaso1::Text6), "");
    // With the first row's quota gone, Text46 holds only the other row's 12,35.
    EXPECT_EQ(t(frmPaso1::Text46), "12,35");
}

// A quota typed straight into Text13, with no parts, still reaches both quota totals; the capital
// totals add 150000 + 1000 = 151000 in Text47, and Text48 holds only Text14's 1000.
TEST_F(Step1Test, TypedQuotaAndPendingCapital) {
    write(frmPaso1::Text13, "250");
    EXPECT_EQ(t(frmPaso1::Text46), "250");
    EXPECT_EQ(t(frmPaso1::Text71), "250");
    write(frmPaso1::Text7, "150000");
    write(frmPaso1::Text14, "1000");
    EXPECT_EQ(t(frmPaso1::Text47), "151000");
    EXPECT_EQ(t(frmPaso1::Text48), "1000");
}

// An unreadable amount counts as zero and only marks its box: Text47 stays at 1000 and no message
// appears. With a dot as thousands separator and a comma as decimal mark, 1.234,5 reads as 1234,5,
// so the total becomes 1000 + 1234,5 = 2234,5.
TEST_F(Step1Test, UnreadableTextCountsZeroAndIsMarkedWithoutMessages) {
    write(frmPaso1::Text7, "1000");
    write(frmPaso1::Text14, "1,2,3");
    EXPECT_EQ(t(frmPaso1::Text47), "1000");
    EXPECT_TRUE(m.f(frmPaso1::kWindow, frmPaso1::Text14).invalid());
    write(frmPaso1::Text14, "1.234,5");
    EXPECT_FALSE(m.f(frmPaso1::kWindow, frmPaso1::Text14).invalid());
    EXPECT_EQ(t(frmPaso1::Text47), "2234,5");
    EXPECT_TRUE(m.platform.messages.empty());
}

// Boxes keep a maximum length and drop keys that are not digits or a comma, with a beep for each
// key dropped.
TEST_F(Step1Test, KeyFilterAndMaximumLengths) {
    m.type(frmPaso1::kWindow, frmPaso1::Text37, "123456789");
    EXPECT_EQ(t(frmPaso1::Text37), "1234567"); // rows 6 to 9 take 7 characters
    m.type(frmPaso1::kWindow, frmPaso1::Text30, "123456789012");
    EXPECT_EQ(t(frmPaso1::Text30), "1234567890");
    // Of "4.5-a ,5" the dot, minus, letter and space are refused, four beeps, leaving "45,5".
    m.type(frmPaso1::kWindow, frmPaso1::Text1, "4.5-a ,5");
    EXPECT_EQ(t(frmPaso1::Text1), "45,5");
    EXPECT_EQ(m.platform.beeps, 4);
    m.type(frmPaso1::kWindow, frmPaso1::Text43, "x");
    EXPECT_EQ(m.platform.beeps, 5); // the locked totals filter keys too
}

// The clear button must empty every field of the window, totals included; the loop checks each
// control of kind Field, so a box added later is covered too.
TEST_F(Step1Test, ClearingLeavesEveryBoxEmpty) {
    write(frmPaso1::Text4, "10");
    write(frmPaso1::Text5, "20");
    write(frmPaso1::Text7, "500");
    write(frmPaso1::Text69, "7");
    m.click(frmPaso1::kWindow, frmPaso1::cmdBorrar);
    for (core::Control* c : m.w(frmPaso1::kWindow).controls()) {
        if (c->kind() == core::ControlKind::Field) {
            EXPECT_EQ(static_cast<core::Field*>(c)->text(), "") << c->name();
        }
    }
    EXPECT_TRUE(m.platform.messages.empty());
}

// --- the simulation panel ----------------------------------------------------------------

struct PanelTest : ::testing::Test {
    // Each test gets its own model app, so messages, beeps and focus start empty.
    ModelApp m;
    // Set in SetUp only after Step 2's window is opened; before that there is no window to point
    // at.
    core::Window* p2 = nullptr;
    void SetUp() override {
        m.app.open(frmPaso2::kWindow);
        p2 = &m.w(frmPaso2::kWindow);
    }
    std::string cell(const char* g, int r, int c) { return p2->grid(g).cell(r, c).text; }
    // The three boxes are written before the click on Image9, so the calculation reads all of
    // them; a test that wants a refusal passes the bad value here.
    void calculate(const std::string& import, const std::string& terms, const std::string& interest) {
        m.write(frmPaso2::kWindow, frmPaso2::txtImp, import);
        m.write(frmPaso2::kWindow, frmPaso2::txtPlazos, terms);
        m.write(frmPaso2::kWindow, frmPaso2::txtInt, interest);
        m.click(frmPaso2::kWindow, frmPaso2::Image9);
    }
};

// 1000 at 12 % a year over 3 months is 1 % a month: the instalment is 340,02, the first term's
// interest 10 and capital 330,02, leaving 669,98. Rounding each term leaves 0,01 owed after the
// last, so capital totals 999,99 and interest 10 + 6,7 + 3,37 = 20,07.
TEST_F(PanelTest, WorkedExampleThousandAtTwelvePercent) {
    calculate("1000", "3", "12");
    EXPECT_EQ(p2->label(frmPaso2::Label20).caption(), "Quota de 340,02 € ");
    EXPECT_EQ(m.app.module1().CuotaPaso2Renovar, calc::Redondear(340.02, 2));
    const core::Grid& g = p2->grid(frmPaso2::Grid1);
    // n + 10 rows for n = 3: headings, two blank rows, the three terms, two blank rows, the
    // captions of the totals in row n + 5 and their values in row n + 6; the grid stays hidden
    // until its detail button is pressed.
    ASSERT_EQ(g.rows(), 13);
    EXPECT_FALSE(g.visible());
    const std::vector<std::vector<std::string>> expected = {
        {"TERMINI", "QUOTA", "CAP.AMORTIZ.", "INTERESSOS", "CAP.PENDT."},
        {"", "", "", "", ""},
        {"", "", "", "", ""},
        {"1", "340,02", "330,02", "10", "669,98"},
        {"2", "340,02", "333,32", "6,7", "336,66"},
        {"3", "340,02", "336,65", "3,37", "0,01"},
        {"", "", "", "", ""},
        {"", "", "", "", ""},
        {"", "", "Total Amortitzat", "Total Interessos", ""},
        {"", "", "999,99", "20,07", ""},
    };
    for (std::size_t r = 0; r < expected.size(); ++r)
        for (std::size_t c = 0; c < 5; ++c)
            EXPECT_EQ(g.cell(int(r), int(c)).text, expected[r][c]) << r << "," << c;
    // Headings are orange; the terms alternate from orange in row 3 to yellow in row 4; a blank
    // row after them has no colour; the total captions are yellow and their figures orange, while
    // the other columns of those rows stay uncoloured.
    EXPECT_EQ(g.cell(0, 0).color, screens::kOrange);
    EXPECT_EQ(g.cell(1, 4).color, screens::kYellow);
    EXPECT_EQ(g.cell(3, 2).color, screens::kOrange);
    EXPECT_EQ(g.cell(4, 2).color, screens::kYellow);
    EXPECT_FALSE(g.cell(6, 0).color.has_value());
    EXPECT_EQ(g.cell(8, 2).color, screens::kYellow);
    EXPECT_FALSE(g.cell(8, 1).color.has_value());
    EXPECT_EQ(g.cell(9, 3).color, screens::kOrange);
}

// 150000 at 4,5 % over 360 months: first interest 562,50, instalment 760,03, so the first capital
// is 197,53. The rounded instalment overpays 1,54 by the end, which shows as -1,54 pending in row
// 362 and as 150001,54 in the capital total of row 366 = 360 + 6.
TEST_F(PanelTest, LongMortgageAndEdgeTerms) {
    calculate("150000", "360", "4,5");
    const core::Grid& g = p2->grid(frmPaso2::Grid1);
    EXPECT_EQ(g.rows(), 370);
    EXPECT_EQ(cell(frmPaso2::Grid1, 3, 2), "197,53");
    EXPECT_EQ(cell(frmPaso2::Grid1, 362, 4), "-1,54");
    EXPECT_EQ(cell(frmPaso2::Grid1, 366, 2), "150001,54");
    EXPECT_EQ(cell(frmPaso2::Grid1, 366, 3), "123609,26");
    // Fractional terms are rounded to a whole count with halves going to the even number: 12,5
    // gives 12 terms (22 rows) and 13,5 gives 14 (24 rows).
    calculate("150000", "12,5", "4,5");
    EXPECT_EQ(g.rows(), 22);
    calculate("150000", "13,5", "4,5");
    EXPECT_EQ(g.rows(), 24);
    calculate("1000", "1", "12");
    EXPECT_EQ(g.rows(), 11);
    EXPECT_EQ(cell(frmPaso2::Grid1, 3, 4), "0");
    // 32767, the largest count the range message allows, still calculates: 32767 + 10 rows.
    calculate("1000", "32767", "1");
    EXPECT_EQ(g.rows(), 32777);
}

// After a valid calculation, each refused input must give exactly one message titled QUOTAMIRA,
// move focus to the box at fault and leave the grid and the instalment caption as they were.
TEST_F(PanelTest, ChecksStopBeforeAnythingChanges) {
    calculate("1000", "3", "12");
    struct Case {
        const char* import;
        const char* terms;
        const char* interest;
        const char* message;
        std::string focus;
    };
    const Case cases[] = {
        {"", "3", "12", "Introdueixi un import", qualified(frmPaso2::kWindow, frmPaso2::txtImp)},
        {"1000", "", "12", "Introdueixi el nombre de terminis",
         qualified(frmPaso2::kWindow, frmPaso2::txtPlazos)},
        {"1000", "0,5", "12", "Introdueixi el nombre de terminis",
         qualified(frmPaso2::kWindow, frmPaso2::txtPlazos)},
        {"1000", "40000", "12", "Introdueixi el nombre de terminis (d'1 a 32767)",
         qualified(frmPaso2::kWindow, frmPaso2::txtPlazos)},
        {"1000", "3", "", "Introdueixi el tipus d'interès anual (%)",
         qualified(frmPaso2::kWindow, frmPaso2::txtInt)},
        {"1000", "3", "0", "Introdueixi el tipus d'interès anual (%)",
         qualified(frmPaso2::kWindow, frmPaso2::txtInt)},
        {"1000", "3", "1,2,3", nullptr, qualified(frmPaso2::kWindow, frmPaso2::txtInt)},
        {"1000", "3", "3.95", nullptr, qualified(frmPaso2::kWindow, frmPaso2::txtInt)},
    };
    // A null message means only that some message is shown: the unreadable rate texts are refused,
    // but their wording is not pinned here.
    for (const Case& c : cases) {
        m.platform.messages.clear();
        calculate(c.import, c.terms, c.interest);
        ASSERT_EQ(m.platform.messages.size(), 1u) << c.import << "|" << c.terms << "|" << c.interest;
        if (c.message) {
            EXPECT_EQ(m.platform.messages[0], c.message);
        }
        EXPECT_EQ(m.platform.titles[0], "QUOTAMIRA");
        EXPECT_EQ(m.platform.focusA, c.focus);
        EXPECT_EQ(p2->grid(frmPaso2::Grid1).rows(), 13);
        EXPECT_EQ(p2->label(frmPaso2::Label20).caption(), "Quota de 340,02 € ");
    }
}

// A low rate still calculates: 0,75 % over 3 months gives 333,75. A rate of 100000 % over 32767
// months overflows: error 6 is reported and the caption keeps the last good instalment.
TEST_F(PanelTest, LowRatesComputeAndOverflowStops) {
    calculate("1000", "3", "0,75");
    EXPECT_EQ(p2->label(frmPaso2::Label20).caption(), "Quota de 333,75 € ");
    m.platform.messages.clear();
    calculate("1000", "32767", "100000");
    ASSERT_EQ(m.platform.messages.size(), 1u);
    EXPECT_EQ(m.platform.messages[0].rfind("Error #  6 se generó por Rendalix\r", 0), 0u);
    EXPECT_EQ(p2->label(frmPaso2::Label20).caption(), "Quota de 333,75 € ");
}

// Each refusal names the box that is wrong: a rate that rounds to nothing is the rate's fault,
// an unreadable base or additional amount stops the calculation at that box.
TEST_F(PanelTest, RefusalsNameTheBoxAtFault) {
    // The first calculation gives the caption that each refusal must leave untouched.
    calculate("1000", "3", "12");
    struct Case {
        const char* import;
        const char* additional;
        const char* interest;
        const char* message;
        std::string focus;
    };
    // 0,004 % is readable but rounds to nothing, so the rate box, not the amount, is named; only
    // the start of each message is compared, so its end is free.
    const Case cases[] = {
        {"1000", "", "0,004", "Introdueixi el tipus d'interès anual (%)",
         qualified(frmPaso2::kWindow, frmPaso2::txtInt)},
        {"1,2,3", "", "12", "La casella \"C. Pendent Hip. + Despeses\" no conté un nombre vàlid: \"1,2,3\"",
         qualified(frmPaso2::kWindow, frmPaso2::txtImp)},
        {"1000", "1,2,3", "12", "La casella \"Import addicional\" no conté un nombre vàlid: \"1,2,3\"",
         qualified(frmPaso2::kWindow, frmPaso2::txtGastos1)},
    };
    for (const Case& c : cases) {
        m.platform.messages.clear();
        // The additional amount box is set before the calculation so a refusal can point at it; an
        // empty value clears the previous case's text.
        m.write(frmPaso2::kWindow, frmPaso2::txtGastos1, c.additional);
        calculate(c.import, "3", c.interest);
        ASSERT_EQ(m.platform.messages.size(), 1u) << c.import << "|" << c.additional << "|" << c.interest;
        EXPECT_EQ(m.platform.messages[0].rfind(c.message, 0), 0u) << m.platform.messages[0];
        EXPECT_EQ(m.platform.focusA, c.focus);
        EXPECT_EQ(p2->label(frmPaso2::Label20).caption(), "Quota de 340,02 € ");
    }
}

// The report button appears only when a detail is shown. It stays visible after Command9's second
// click while Command13 has been clicked once, and hides only after Command13's second click.
TEST_F(PanelTest, DetailButtonsOnTwoPanels) {
    core::Button& excel = p2->button(frmPaso2::cmdExcell);
    EXPECT_FALSE(excel.visible());
    m.click(frmPaso2::kWindow, frmPaso2::Command9);
    EXPECT_TRUE(p2->grid(frmPaso2::Grid1).visible());
    EXPECT_TRUE(excel.visible());
    m.click(frmPaso2::kWindow, frmPaso2::Command13);
    m.click(frmPaso2::kWindow, frmPaso2::Command9);
    EXPECT_TRUE(excel.visible());
    m.click(frmPaso2::kWindow, frmPaso2::Command13);
    EXPECT_FALSE(excel.visible());
}

// --- Step 2 ------------------------------------------------------------------------------

TEST(Step2, ExpensesReachTheBaseAmountAndSurviveActivation) {
    // On opening, Step 2 takes Step 1's capital into both base amounts. The expenses of the left
    // column (600 + 1200,5 = 1800,5 in Text11) are added to the left base only, so txtImp becomes
    // 151800,5 and txtImp2 stays 150000.
    ModelApp m;
    m.write(frmPaso1::kWindow, frmPaso1::Text7, "150000");
    m.app.open(frmPaso2::kWindow);
    auto t = [&](const char* n) { return m.f(frmPaso2::kWindow, n).text(); };
    EXPECT_EQ(t(frmPaso2::txtImp), "150000");
    EXPECT_EQ(t(frmPaso2::txtTotal2), "150000");
    EXPECT_EQ(t(frmPaso2::Text11), "");
    m.write(frmPaso2::kWindow, frmPaso2::Text1(0), "600");
    m.write(frmPaso2::kWindow, frmPaso2::Text1(4), "1200,5");
    EXPECT_EQ(t(frmPaso2::Text11), "1800,5");
    EXPECT_EQ(t(frmPaso2::txtImp), "151800,5");
    EXPECT_EQ(t(frmPaso2::txtTotal1), "151800,5");
    EXPECT_EQ(t(frmPaso2::txtImp2), "150000");
    m.write(frmPaso2::kWindow, frmPaso2::Text2(3), "3000");
    m.write(frmPaso2::kWindow, frmPaso2::Text2(3), "");
    EXPECT_EQ(t(frmPaso2::Text12), "0"); // never a stale 3000
    EXPECT_EQ(t(frmPaso2::txtImp2), "150000");
    m.write(frmPaso2::kWindow, frmPaso2::txtGastos1, "5000");
    // setText, not write, is used here: emptying the box this way must also bring txtTotal1 back
    // to the base alone.
    m.f(frmPaso2::kWindow, frmPaso2::txtGastos1).setText("");
    EXPECT_EQ(t(frmPaso2::txtTotal1), "151800,5");
    // Back from the help window: the expenses stay in the base amount.
    m.click(frmPaso2::kWindow, frmPaso2::Image1);
    EXPECT_EQ(m.platform.helpVisible, 2);
    EXPECT_EQ(m.app.module1().PasoAyuda, "");
    EXPECT_EQ(t(frmPaso2::txtImp), "151800,5");
    // Step 1 capital deleted: it does not come back at the next expense change.
    m.write(frmPaso1::kWindow, frmPaso1::Text7, "");
    m.app.open(frmPaso1::kWindow);
    // After Step 1's capital is emptied and Step 2 activated again, the base is the expenses
    // alone, 1800,5; the next expense then adds to that, giving 1900,5 and not 151900,5.
    m.app.userActivates(m.w(frmPaso2::kWindow));
    EXPECT_EQ(t(frmPaso2::txtImp), "1800,5");
    m.write(frmPaso2::kWindow, frmPaso2::Text1(1), "100");
    EXPECT_EQ(t(frmPaso2::txtImp), "1900,5");
}

// Image8 hides Step 2 without destroying it: the window still exists, and on reopening the
// expenses, terms, instalment caption and the stored instalment are the ones left before.
TEST(Step2, ExitHidesAndKeepsEverything) {
    ModelApp m;
    m.app.open(frmPaso2::kWindow);
    m.write(frmPaso2::kWindow, frmPaso2::Text1(0), "100");
    m.write(frmPaso2::kWindow, frmPaso2::txtImp, "1000");
    m.write(frmPaso2::kWindow, frmPaso2::txtPlazos, "3");
    m.write(frmPaso2::kWindow, frmPaso2::txtInt, "12");
    m.click(frmPaso2::kWindow, frmPaso2::Image9);
    m.click(frmPaso2::kWindow, frmPaso2::Image8);
    ASSERT_NE(m.app.existing(frmPaso2::kWindow), nullptr);
    EXPECT_FALSE(m.w(frmPaso2::kWindow).isShown());
    m.app.open(frmPaso2::kWindow);
    EXPECT_EQ(m.f(frmPaso2::kWindow, frmPaso2::Text11).text(), "100");
    EXPECT_EQ(m.f(frmPaso2::kWindow, frmPaso2::txtPlazos).text(), "3");
    EXPECT_EQ(m.w(frmPaso2::kWindow).label(frmPaso2::Label20).caption(), "Quota de 340,02 € ");
    EXPECT_EQ(calc::EscribirImporte(m.app.module1().CuotaPaso2Renovar), "340,02");
}

// --- Step 3 ------------------------------------------------------------------------------

TEST(Step3, BaseAmountCarriesLoansAndFees) {
    // Step 1's outstanding capital 12000 and instalment 350 appear on Step 3. The base adds both
    // expense columns: 12000 + (150 + 50) + 100 = 12300, and the total adds txtGastos2: 12300 +
    // 6000 = 18300. Emptying the 150 leaves 12000 + 50 + 100 + 6000 = 18150.
    ModelApp m;
    m.write(frmPaso1::kWindow, frmPaso1::Text14, "12000");
    m.write(frmPaso1::kWindow, frmPaso1::Text13, "350");
    m.app.open(frmPaso3::kWindow);
    auto t = [&](const char* n) { return m.f(frmPaso3::kWindow, n).text(); };
    EXPECT_EQ(t(frmPaso3::Text3), "12000");
    EXPECT_EQ(t(frmPaso3::Text4), "350");
    EXPECT_EQ(t(frmPaso3::txtImp2), "12000");
    m.write(frmPaso3::kWindow, frmPaso3::Text1(0), "150");
    m.write(frmPaso3::kWindow, frmPaso3::Text1(3), "50");
    m.write(frmPaso3::kWindow, frmPaso3::Text2(0), "100");
    m.write(frmPaso3::kWindow, frmPaso3::txtGastos2, "6000");
    EXPECT_EQ(t(frmPaso3::Text11), "200");
    EXPECT_EQ(t(frmPaso3::Text12), "100");
    EXPECT_EQ(t(frmPaso3::txtImp2), "12300");
    EXPECT_EQ(t(frmPaso3::txtTotal2), "18300");
    m.write(frmPaso3::kWindow, frmPaso3::Text1(0), "");
    EXPECT_EQ(t(frmPaso3::Text11), "50");
    EXPECT_EQ(t(frmPaso3::txtTotal2), "18150");
    EXPECT_FALSE(m.w(frmPaso3::kWindow).button(frmPaso3::cmdExcell).visible());
}

// With Step 1 empty the base is 0 and that zero is calculated rather than refused: the instalment
// is 0 and the pending capital of the last term, row 24 + 2, is 0.
TEST(Step3, NothingFilledSimulatesFromZero) {
    ModelApp m;
    m.app.open(frmPaso3::kWindow);
    EXPECT_EQ(m.f(frmPaso3::kWindow, frmPaso3::Text3).text(), "0");
    EXPECT_EQ(m.f(frmPaso3::kWindow, frmPaso3::txtTotal2).text(), "0");
    EXPECT_EQ(m.f(frmPaso3::kWindow, frmPaso3::Text11).text(), "");
    m.write(frmPaso3::kWindow, frmPaso3::txtPlazos2, "24");
    m.write(frmPaso3::kWindow, frmPaso3::txtInt2, "9");
    m.click(frmPaso3::kWindow, frmPaso3::Image10);
    EXPECT_EQ(m.w(frmPaso3::kWindow).label(frmPaso3::Label68).caption(), "Quota de 0 € ");
    EXPECT_EQ(m.w(frmPaso3::kWindow).grid(frmPaso3::Grid2).cell(26, 4).text, "0");
}

// --- Step 4 ------------------------------------------------------------------------------

TEST(Step4, SummaryColumnsAndNewAmounts) {
    // Step 4 shows its summary columns and a visible report button from the start, with 0 totals.
    ModelApp m;
    m.app.open(frmPaso4::kWindow);
    auto t = [&](const char* n) { return m.f(frmPaso4::kWindow, n).text(); };
    EXPECT_EQ(t(frmPaso4::Text1(0)), "");
    EXPECT_EQ(t(frmPaso4::Text1(3)), "0");
    EXPECT_EQ(t(frmPaso4::txtImp), "0");
    EXPECT_EQ(t(frmPaso4::txtTotal1), "0");
    EXPECT_TRUE(m.w(frmPaso4::kWindow).button(frmPaso4::cmdExcell).visible());

    m.write(frmPaso1::kWindow, frmPaso1::Text7, "150000");
    m.write(frmPaso2::kWindow, frmPaso2::Text1(0), "1800,5");
    m.write(frmPaso2::kWindow, frmPaso2::Text2(0), "3000");
    m.write(frmPaso3::kWindow, frmPaso3::Text1(0), "450");
    EXPECT_EQ(t(frmPaso4::Text1(0)), ""); // only the next activation reads them
    m.app.open(frmPaso1::kWindow);
    m.app.userActivates(m.w(frmPaso4::kWindow));
    // The left column reads Step 1's capital 150000, Step 2's left expenses 1800,5 and Step 3's
    // 450; their sum is 2250,5 and the total 152250,5. The right column takes Step 2's Text2
    // expenses, 3000, instead: 3450 and 153450.
    const std::vector<std::string> left = {t(frmPaso4::Text1(0)), t(frmPaso4::Text1(1)),
                                           t(frmPaso4::Text1(2)), t(frmPaso4::Text1(3)),
                                           t(frmPaso4::Text1(4))};
    EXPECT_EQ(left, (std::vector<std::string>{"150000", "1800,5", "450", "2250,5", "152250,5"}));
    const std::vector<std::string> right = {t(frmPaso4::Text2(0)), t(frmPaso4::Text2(1)),
                                            t(frmPaso4::Text2(2)), t(frmPaso4::Text2(3)),
                                            t(frmPaso4::Text2(4))};
    EXPECT_EQ(right, (std::vector<std::string>{"150000", "3000", "450", "3450", "153450"}));
    EXPECT_EQ(t(frmPaso4::txtTotal1), "152250,5");
    EXPECT_EQ(t(frmPaso4::txtTotal2), "153450");
    // The additional amount is added to the left total only and drops out again when its box is
    // emptied.
    m.write(frmPaso4::kWindow, frmPaso4::txtGastos1, "10000");
    EXPECT_EQ(t(frmPaso4::txtTotal1), "162250,5");
    m.write(frmPaso4::kWindow, frmPaso4::txtGastos1, "");
    EXPECT_EQ(t(frmPaso4::txtTotal1), "152250,5");
}

// A sum too large to be written as an amount is refused at the box the user typed in; the
// new amount box keeps the last figure it could show, and the typed text stays.
TEST(Step4, AdditionalAmountTooLargeForTheNewAmountBox) {
    // Typed one key at a time, the fifteenth digit still gives 100000000000000, which the total
    // shows; the sixteenth makes a sum too large and is refused with one message, yet the box
    // keeps all sixteen digits.
    ModelApp m;
    m.app.open(frmPaso4::kWindow);
    m.type(frmPaso4::kWindow, frmPaso4::txtGastos1, "1000000000000000");
    ASSERT_EQ(m.platform.messages.size(), 1u);
    EXPECT_NE(m.platform.messages[0].find("\"Import addicional\""), std::string::npos)
        << m.platform.messages[0];
    EXPECT_EQ(m.platform.focusA, qualified(frmPaso4::kWindow, frmPaso4::txtGastos1));
    EXPECT_EQ(m.f(frmPaso4::kWindow, frmPaso4::txtGastos1).text(), "1000000000000000");
    EXPECT_EQ(m.f(frmPaso4::kWindow, frmPaso4::txtTotal1).text(), "100000000000000");
}

// --- Step 5 ------------------------------------------------------------------------------

TEST(Step5, BandsAtTheirEdges) {
    // The debt share is Step 1's instalment over the income of 2000: 599 gives 29,95 % (green),
    // 600 and 800 give 30 % and 40 % (yellow, both edges included), 801 gives 40,05 % (red). A
    // fresh model app for each case keeps one case's writes from reaching the next.
    struct Case {
        const char* instalment;
        const char* text;
        std::uint32_t color;
    };
    const Case cases[] = {{"599", "29,95 %", screens::FrmPaso5::kGreen},
                          {"600", "30 %", screens::FrmPaso5::kYellow},
                          {"800", "40 %", screens::FrmPaso5::kYellow},
                          {"801", "40,05 %", screens::FrmPaso5::kRed}};
    for (const Case& c : cases) {
        ModelApp m;
        m.write(frmPaso1::kWindow, frmPaso1::Text6, c.instalment);
        m.app.open(frmPaso5::kWindow);
        m.write(frmPaso5::kWindow, frmPaso5::txtIngMensu, "2000");
        m.click(frmPaso5::kWindow, frmPaso5::Image10);
        EXPECT_EQ(m.f(frmPaso5::kWindow, frmPaso5::Text1(4)).text(), c.text) << c.instalment;
        EXPECT_EQ(m.f(frmPaso5::kWindow, frmPaso5::Text1(4)).background(), c.color) << c.instalment;
        EXPECT_EQ(m.f(frmPaso5::kWindow, frmPaso5::Text4(3)).text(), c.text) << c.instalment;
        EXPECT_EQ(m.f(frmPaso5::kWindow, frmPaso5::Text2(1)).text(), "0 %");
        EXPECT_EQ(m.f(frmPaso5::kWindow, frmPaso5::Text2(1)).background(), screens::FrmPaso5::kGreen);
    }
}

TEST(Step5, EveryLoanRowCountsAndIncomeChecks) {
    ModelApp m;
    // The loan rows add to 4 × 100 + 50 = 450 in Text1(2), and with the 600 instalment to 1050 in
    // Text1(3); Text3's 240 reaches Text1(5).
    m.write(frmPaso1::kWindow, frmPaso1::Text6, "600");
    for (const char* n : {frmPaso1::Text13, frmPaso1::Text20, frmPaso1::Text27, frmPaso1::Text41})
        m.write(frmPaso1::kWindow, n, "100");
    m.write(frmPaso1::kWindow, frmPaso1::Text34, "50");
    m.write(frmPaso1::kWindow, frmPaso1::Text3, "240");
    m.app.open(frmPaso5::kWindow);
    auto t = [&](const char* n) { return m.f(frmPaso5::kWindow, n).text(); };
    EXPECT_EQ(t(frmPaso5::Text1(2)), "450");
    EXPECT_EQ(t(frmPaso5::Text1(3)), "1050");
    EXPECT_EQ(t(frmPaso5::Text1(5)), "240");
    EXPECT_EQ(t(frmPaso5::Text2(2)), "0");
    // Without an income the calculation stops at the income box; an income of 0 adds no message
    // and no percentage, and an unreadable one adds exactly one message.
    m.click(frmPaso5::kWindow, frmPaso5::Image10);
    EXPECT_EQ(m.platform.messages.back(), "Introdueixi un import");
    EXPECT_EQ(m.platform.focusA, qualified(frmPaso5::kWindow, frmPaso5::txtIngMensu));
    m.write(frmPaso5::kWindow, frmPaso5::txtIngMensu, "0");
    m.click(frmPaso5::kWindow, frmPaso5::Image10);
    EXPECT_EQ(m.platform.messages.size(), 1u);
    EXPECT_EQ(t(frmPaso5::Text1(4)), "");
    m.write(frmPaso5::kWindow, frmPaso5::txtIngMensu, "1,2,3");
    m.click(frmPaso5::kWindow, frmPaso5::Image10);
    EXPECT_EQ(m.platform.messages.size(), 2u); // one message, never six
    EXPECT_EQ(t(frmPaso5::Text1(4)), "");
    // 1050 over 2100 is 50 %, past the 40 % edge, so red.
    m.write(frmPaso5::kWindow, frmPaso5::txtIngMensu, "2100");
    m.click(frmPaso5::kWindow, frmPaso5::Image10);
    EXPECT_EQ(t(frmPaso5::Text1(4)), "50 %");
    EXPECT_EQ(m.f(frmPaso5::kWindow, frmPaso5::Text1(4)).background(), screens::FrmPaso5::kRed);
}

// The household file's fuzz target builds no screens and keeps its own copy of what a household
// file may name: a box or panel added to a screen must reach that copy too.
TEST(HouseholdSchema, TheSampleCopyIsWhatTheScreensGive) {
    // Each of the four parts of the schema is compared, so a difference names the part that
    // drifted.
    ModelApp m;
    const household::HouseholdSchema screensOwn = screens::householdSchema(m.app);
    const household::HouseholdSchema copy = testsupport::screensSchema();
    EXPECT_EQ(copy.boxes, screensOwn.boxes);
    EXPECT_EQ(copy.panels, screensOwn.panels);
    EXPECT_EQ(copy.percentageFigures, screensOwn.percentageFigures);
    EXPECT_EQ(copy.choices, screensOwn.choices);
}

// --- the comparison's notes ----------------------------------------------------------------

// The count each of the comparison's texts was last asked for with, by its Catalan source.
std::map<std::string, int> g_counts;

// Installed for one test: notes what the comparison asks with a count and answers in Catalan.
struct CountingTranslator {
    // The translator notes the count only for texts asked with a count (n ≥ 0) in the comparison
    // window's context, and returns the source, so the sentences stay in Catalan.
    CountingTranslator() {
        g_counts.clear();
        calc::setTranslator([](const char* context, const char* source, const char*, int n) {
            if (n >= 0 && std::string_view(context) == frmComparativa::kWindow) g_counts[source] = n;
            return std::string(source);
        });
    }
    // Removing the translator on destruction keeps the counting from reaching other tests.
    ~CountingTranslator() { calc::setTranslator(nullptr); }
    // Copying is forbidden because each copy's destructor would remove the translator while the
    // original is still in use.
    CountingTranslator(const CountingTranslator&) = delete;
    CountingTranslator& operator=(const CountingTranslator&) = delete;
};

// A note about one or several options or boxes is one text whose form the translation chooses by
// their count (Catalan, Spanish and English agree on two forms; other languages do not), never a
// singular and a plural sentence picked here.
TEST(ComparisonNotes, TheCountChoosesTheForm) {
    const CountingTranslator counting;
    constexpr const char* kUncalculated =
        "encara no s'han calculat %1 (prem el botó de calcular de la seva pantalla)";
    constexpr const char* kUnreadable = "Caselles de la pantalla 1 que no es poden llegir i compten 0: %1.";
    constexpr const char* kOutOfDate = "Desfasades: %1 mostren l'últim càlcul, però alguna casella de la "
                                       "seva pantalla ha canviat després; torna a calcular.";
    ModelApp m;
    // Text1's "1,2,3" is the one unreadable box on Step 1 for the first count.
    m.write(frmPaso1::kWindow, frmPaso1::Text7, "10000");
    m.write(frmPaso1::kWindow, frmPaso1::Text1, "1,2,3");
    m.app.open(frmPaso2::kWindow);
    // Both panels of Step 2 are calculated with 120 months at 3 %, so only the other options
    // remain uncalculated.
    for (auto [terms, rate, calculate] :
         {std::tuple{frmPaso2::txtPlazos, frmPaso2::txtInt, frmPaso2::Image9},
          std::tuple{frmPaso2::txtPlazos2, frmPaso2::txtInt2, frmPaso2::Image10}}) {
        m.write(frmPaso2::kWindow, terms, "120");
        m.write(frmPaso2::kWindow, rate, "3");
        m.click(frmPaso2::kWindow, calculate);
    }
    m.app.open(frmComparativa::kWindow);
    auto& comparison = dynamic_cast<screens::FrmComparativa&>(m.w(frmComparativa::kWindow));
    // Clearing before each refresh keeps counts from an earlier refresh out of what a check sees.
    auto counts = [&comparison] {
        g_counts.clear();
        comparison.refresh();
        return g_counts;
    };
    std::map<std::string, int> seen = counts();
    EXPECT_EQ(seen[kUncalculated], 3); // Steps 3 and 4
    EXPECT_EQ(seen[kUnreadable], 1);
    EXPECT_FALSE(seen.contains(kOutOfDate));

    // A second unreadable box raises that count to 2, and changing the terms after the calculation
    // makes one option out of date.
    m.write(frmPaso1::kWindow, frmPaso1::Text8, "x");
    m.write(frmPaso2::kWindow, frmPaso2::txtPlazos, "121");
    seen = counts();
    EXPECT_EQ(seen[kUnreadable], 2);
    EXPECT_EQ(seen[kOutOfDate], 1);

    m.write(frmPaso2::kWindow, frmPaso2::txtPlazos2, "121");
    EXPECT_EQ(counts()[kOutOfDate], 2);
}

// The sentence under the comparison for an option with expenses, by how its position went against
// things as they are. The gaps are in cents, as the break-even month keeps them.
struct BreakEvenSentenceCase {
    // Used only to label the case in test names and failure output.
    const char* name;
    double expenses;
    double additional;
    // Empty when the option has no positions to compare.
    std::optional<calc::BreakEven> breakEven;
    const char* sentence;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& os, const BreakEvenSentenceCase& c) {
    return os << c.name;
}

class BreakEvenSentenceTest : public ::testing::TestWithParam<BreakEvenSentenceCase> {};

// Only option 1 of a default comparison is filled in, so any sentence produced comes from this one
// option.
TEST_P(BreakEvenSentenceTest, SaysWhenItPaysBackOrWhenItWasAhead) {
    const BreakEvenSentenceCase& c = GetParam();
    screens::Comparison comparison;
    screens::ComparisonOption& renewal = comparison.options[1];
    renewal.name = "Renovar hipoteca (pantalla 2)";
    renewal.calculated = true;
    renewal.expenses = c.expenses;
    renewal.additional = c.additional;
    renewal.breakEven = c.breakEven;
    EXPECT_EQ(screens::breakEvenSentences(comparison), c.sentence);
}

// The gaps are cents written as euros with a dot for thousands and two decimals: 3323126 becomes
// 33.231,26 € and 150 becomes 1,50 €. Expenses of 0,004 round to nothing and give no sentence,
// like 0; each instance is named by its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakEvenSentenceTest,
    ::testing::Values(
        BreakEvenSentenceCase{"PaysBack", 600, 0, calc::BreakEven{31, {{31, 240}}, 240, -10000},
                              "«Renovar hipoteca (pantalla 2)» recupera les despeses al mes 31."},
        // A loan of one month that pays back pays back in it: nothing "at the very end" to tell.
        BreakEvenSentenceCase{"OneMonthLoan", 600, 0, calc::BreakEven{1, {{1, 1}}, 1, 0},
                              "«Renovar hipoteca (pantalla 2)» recupera les despeses al mes 1."},
        BreakEvenSentenceCase{
            "OnlyWithTheLastPayment", 600, 0, calc::BreakEven{240, {{5, 9}, {240, 240}}, 240, 0},
            "«Renovar hipoteca (pantalla 2)» només recupera les despeses al final, al mes 240, "
            "amb l'últim pagament."},
        BreakEvenSentenceCase{
            "AheadForAWhile", 600, 0, calc::BreakEven{std::nullopt, {{11, 52}}, 300, 3323126},
            "«Renovar hipoteca (pantalla 2)» va per davant dels mesos 11 a 52, però en total "
            "costa 33.231,26 € més."},
        BreakEvenSentenceCase{
            "AheadForOneMonth", 600, 0, calc::BreakEven{std::nullopt, {{7, 7}}, 300, 150},
            "«Renovar hipoteca (pantalla 2)» va per davant només al mes 7, però en total costa "
            "1,50 € més."},
        BreakEvenSentenceCase{
            "AheadInSeveralStretches", 600, 0, calc::BreakEven{std::nullopt, {{3, 5}, {9, 20}}, 300, 1000},
            "«Renovar hipoteca (pantalla 2)» va per davant a estones entre els mesos 3 i 20, però "
            "en total costa 10,00 € més."},
        BreakEvenSentenceCase{
            "NeverAhead", 600, 0, calc::BreakEven{std::nullopt, {}, 200, 523816},
            "«Renovar hipoteca (pantalla 2)» no va mai per davant de la situació actual, i en "
            "total costa 5.238,16 € més."},
        BreakEvenSentenceCase{
            "AdditionalAmountSaysItIsTakenOff", 600, 1000, calc::BreakEven{12, {{12, 60}}, 60, -5},
            "«Renovar hipoteca (pantalla 2)» recupera les despeses al mes 12. Per veure quan es "
            "recuperen les despeses, es resta l'import addicional rebut del que ha pagat i deu "
            "cada opció."},
        BreakEvenSentenceCase{"NoExpensesNoSentence", 0, 0, calc::BreakEven{1, {{1, 60}}, 60, -5}, ""},
        BreakEvenSentenceCase{"ExpensesBelowHalfACent", 0.004, 0, calc::BreakEven{1, {{1, 60}}, 60, -5}, ""},
        // A loan it keeps is never repaid: nothing to compare, and the notes say why.
        BreakEvenSentenceCase{"NoPositions", 600, 0, std::nullopt, ""}),
    [](const ::testing::TestParamInfo<BreakEvenSentenceCase>& p) { return std::string(p.param.name); });

} // namespace
