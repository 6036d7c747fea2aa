// The four workbook writers and the report frame, on the recording application: every setting
// in the order the layouts give, what a click reads from the screen, and the error path.
#include "reports_support.h"
#include "support/golden.h"
#include "support/model_platform.h"

#include "reports/recording_application.h"
#include "reports/report_frame.h"
#include "reports/workbook_writers.h"

#include "calc/errors.h"
#include "screens/panel_names.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace reports {
namespace {

using reportstest::TestPlatform;
using Lines = std::vector<std::string>;

std::string text(int row, int column, const std::string& t) {
    return "Cells(" + std::to_string(row) + "," + std::to_string(column) + ").Value = \"" + t + "\"";
}

// The recording of a whole workbook, against its file in tests/reports/golden (see
// support/golden.h: QUOTAMIRA_UPDATE_GOLDEN=1 rewrites them). The files are the same under every
// locale: CTest runs these tests in C.UTF-8 and again in ca_ES.UTF-8.
void expectGolden(const Lines& lines, const std::string& name) {
    testsupport::expectGolden(lines, std::filesystem::path(QUOTAMIRA_GOLDEN_DIR) / (name + ".txt"));
}

class Workbooks : public ::testing::Test {
protected:
    Workbooks()
        : app(reportstest::TestApp(platform)) {}

    // The recording application as the factory of every report, writing into `lines`.
    ApplicationFactory factory() {
        return [this](core::App&, const std::string& step) -> std::unique_ptr<Application> {
            steps.push_back(step);
            auto a = std::make_unique<RecordingApplication>(lines, "/carpeta/" + step + ".xlsx");
            a->onLine = onLine;
            return a;
        };
    }

    core::Window& scheduleScreen(const std::string& name, const std::string& left, const std::string& right) {
        core::Window& w = app->window(name);
        w.grid(simulationPanel::Grid1).fill(reportstest::calculatedSchedule(150000, 4.5, 3), 3);
        w.grid(simulationPanel::Grid2).fill(reportstest::calculatedSchedule(90000, 3.25, 4), 4);
        w.field(simulationPanel::txtPlazos).setText(left);
        w.field(simulationPanel::txtPlazos2).setText(right);
        return w;
    }

    TestPlatform platform;
    std::unique_ptr<core::App> app;
    Lines lines;
    std::vector<std::string> steps;
    std::function<void(const std::string&)> onLine;
};

TEST_F(Workbooks, Step1InSheetOrder) {
    core::Window& w = app->window(frmPaso1::kWindow);
    for (const char* name : reportstest::step1Boxes())
        w.field(name).setText("t" + reportstest::numberIn(name));
    w.field(frmPaso1::Text7).setText("1.234,56");

    generateReport(w, factory());

    // Captions "Etiqueta N" and boxes "tN" show which control went to which cell.
    expectGolden(lines, "pas1");

    EXPECT_EQ(steps, Lines{"Pas1"});
    EXPECT_EQ(platform.pointers, (std::vector{core::Pointer::Hourglass, core::Pointer::Normal}));
    EXPECT_EQ(platform.openWorkbooks, Lines{"/carpeta/Pas1.xlsx"});
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Workbooks, Step1OnAnEmptyScreenLeavesValueCellsEmpty) {
    generateReport(app->window(frmPaso1::kWindow), factory());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), text(3, 2, "")), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), text(14, 8, "")), 1);
    EXPECT_EQ(lines.back(), "Application.Visible = true");
}

TEST_F(Workbooks, Steps2And4AreOneRoutineWithTheirTitles) {
    // The golden files differ in the two titles only: "DETALLS RENOVAR HIPOTECA" and
    // "DETALLS DEMANANDAR NOVA HIPOTECA" for Step 2, "RENOVANT HIPOTECA ACTUAL" and "DEMANANT NOVA
    // HIPOTECA" for Step 4.
    struct Case {
        const char *screen, *step, *golden;
    };
    const Case cases[] = {{frmPaso2::kWindow, "Pas2", "pas2"}, {frmPaso4::kWindow, "Pas4", "pas4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        lines.clear();
        steps.clear();
        core::Window& w = scheduleScreen(c.screen, "3", "4");
        generateReport(w, factory());

        expectGolden(lines, c.golden);
        EXPECT_EQ(steps, Lines{c.step});
        // The copy leaves each grid's current row on the last term copied.
        EXPECT_EQ(w.grid(simulationPanel::Grid1).currentRow(), 5);
        EXPECT_EQ(w.grid(simulationPanel::Grid2).currentRow(), 6);
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Workbooks, Step3InSheetOrder) {
    core::Window& w = app->window(frmPaso3::kWindow);
    w.grid(frmPaso3::Grid2).fill(reportstest::calculatedSchedule(1000, 12, 3), 3);
    w.grid(simulationPanel::Grid1)
        .fill(reportstest::calculatedSchedule(5000, 12, 24), 24); // not Step 3's grid
    w.field(frmPaso3::txtPlazos2).setText("3");
    w.field(simulationPanel::txtPlazos).setText("24"); // nor its box
    generateReport(w, factory());

    expectGolden(lines, "pas3");
    // Rows 5 to 7 are the worked example, cell for cell, whatever a rewritten golden file says.
    const char* rows[3][5] = {{"1", "340,02", "330,02", "10", "669,98"},
                              {"2", "340,02", "333,32", "6,7", "336,66"},
                              {"3", "340,02", "336,65", "3,37", "0,01"}};
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(std::count(lines.begin(), lines.end(), text(i + 5, c + 1, rows[i][c])), 1);
}

// The workbook holds the schedule the grid shows from its last calculation, whatever the terms
// box says since: changed, emptied, or read otherwise than the calculation read it ("1.000" is a
// thousand terms to the calculation, 1 to a leading-number reading).
TEST_F(Workbooks, TheScheduleIsTheOneTheGridShowsFromItsLastCalculation) {
    const char* terms[] = {"", "abc", "0", "-3", "5", "12,5", "1.000", "19", "1.5e1", "40000"};
    core::Window& w = app->window(frmPaso3::kWindow);
    w.grid(frmPaso3::Grid2).fill(reportstest::calculatedSchedule(1000, 12, 12), 12);
    for (const char* t : terms) {
        SCOPED_TRACE(std::string("\"") + t + "\"");
        lines.clear();
        w.field(frmPaso3::txtPlazos2).setText(t);
        generateReport(w, factory());
        // The schedule lies between the last width and the final two settings.
        const auto widths = std::find(lines.begin(), lines.end(), "Columns(5).ColumnWidth = 15");
        ASSERT_NE(widths, lines.end());
        EXPECT_EQ(std::distance(widths + 1, lines.end() - 2), 5L * 12);
        EXPECT_EQ(*(lines.end() - 3), text(16, 5, w.grid(frmPaso3::Grid2).cell(14, 4).text));
        EXPECT_EQ(lines.back(), "Application.Visible = true");
        EXPECT_TRUE(platform.messages.empty());
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), text(19, 3, "Total Amortitzat")), 0);

    // A grid never calculated holds no schedule, whatever the box says.
    lines.clear();
    w.grid(frmPaso3::Grid2).fill({});
    w.field(frmPaso3::txtPlazos2).setText("24");
    generateReport(w, factory());
    EXPECT_EQ(*(lines.end() - 3), "Columns(5).ColumnWidth = 15");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Workbooks, EachBlockCopiesTheScheduleOfItsOwnGrid) {
    // The boxes say 2 and 38; the grids hold 3 and 4 terms: the same workbook as when the boxes
    // agree with the grids.
    core::Window& w = scheduleScreen(frmPaso2::kWindow, "2", "38");
    generateReport(w, factory());
    EXPECT_TRUE(platform.messages.empty());
    expectGolden(lines, "pas2");
    EXPECT_EQ(w.grid(frmPaso2::Grid2).currentRow(), 6); // left on the last row copied
}

TEST_F(Workbooks, ErrorPathErrors) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string message; // empty: none
        bool written;        // whether any setting of the sheet was made
    };
    const Case cases[] = {
        {"error 91: sense missatge",
         [&] {
             onLine = [](const std::string& l) {
                 if (l.starts_with("Columns(1)"))
                     throw calc::AppError(calc::errnum::kNoObject, "Variable d'objecte");
             };
         },
         "", true},
        {"error de l'aplicació",
         [&] {
             onLine = [](const std::string& l) {
                 if (l == "Application.Visible = true") throw calc::AppError(1004, "No s'ha pogut", "Excel");
             };
         },
         "Error #  1004 se generó por Excel\rNo s'ha pogut", true},
        {"error inesperat",
         [&] {
             onLine = [](const std::string& l) {
                 if (l.starts_with("Rows(")) throw std::runtime_error("x");
             };
         },
         "Error #  5 se generó por Rendalix\rS'ha produït un error inesperat.", true},
        {"sense aplicació",
         [&] {
             onLine = [](const std::string& l) {
                 if (l == "Workbooks.Add") throw calc::AppError(429, "No es pot crear l'objecte", "Rendalix");
             };
         },
         "Error #  429 se generó por Rendalix\rNo es pot crear l'objecte", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        onLine = nullptr;
        platform.messages.clear();
        platform.pointers.clear();
        app->window(frmPaso3::kWindow).field(frmPaso3::txtPlazos2).setText("");
        c.prepare();
        generateReport(app->window(frmPaso3::kWindow), factory());
        if (c.message.empty()) {
            EXPECT_TRUE(platform.messages.empty());
            EXPECT_EQ(platform.pointers, (std::vector{core::Pointer::Hourglass, core::Pointer::Normal}));
        } else {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text, c.message);
            EXPECT_EQ(platform.pointers,
                      (std::vector{core::Pointer::Hourglass, core::Pointer::Normal, core::Pointer::Normal}));
        }
        EXPECT_EQ(lines.size() > 2, c.written);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Application.Visible = true"), 0);
        EXPECT_TRUE(platform.openWorkbooks.empty());
    }
}

TEST_F(Workbooks, NoApplicationToOpenTheWorkbookSaysWhereTheFileIs) {
    platform.hasApplication = false;
    generateReport(app->window(frmPaso3::kWindow), factory());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Error #  429 se generó por Rendalix\rNo s'ha trobat cap aplicació "
                                         "per obrir el full de càlcul. El fitxer és a: /carpeta/Pas3.xlsx\r" +
                                             std::string(kSaveElsewhereQuestion));
    EXPECT_EQ(platform.messages[0].title, "Error");
    EXPECT_EQ(platform.pointers,
              (std::vector{core::Pointer::Hourglass, core::Pointer::Normal, core::Pointer::Normal}));
    EXPECT_EQ(platform.openWorkbooks, std::vector<std::string>{"/carpeta/Pas3.xlsx"});
}

TEST_F(Workbooks, AFailingFactoryAlsoTakesTheErrorPath) {
    ApplicationFactory fail = [](core::App&, const std::string&) -> std::unique_ptr<Application> {
        throw calc::AppError(calc::errnum::kFileError, "No es pot fer servir la carpeta");
    };
    EXPECT_NO_THROW(generateReport(app->window(frmPaso1::kWindow), fail));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Error #  75 se generó por Rendalix\rNo es pot fer servir la carpeta");
}

// The recordings above are checked in the locale CTest asked for, not silently in "C".
TEST(Locale, TheOneTheEnvironmentNames) {
    const char* asked = std::getenv("LC_ALL");
    if (!asked || !*asked) GTEST_SKIP() << "LC_ALL is not set";
    const char* taken = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(std::string(taken), asked);
}

// The real screens: their buttons reach the writers through app.report, and the writers find
// every control they read under its name.
class RealScreens : public ::testing::Test {
protected:
    RealScreens() {
        m.app.report = [this](core::Window& w) {
            generateReport(w, [this](core::App&, const std::string& step) -> std::unique_ptr<Application> {
                steps.push_back(step);
                return std::make_unique<RecordingApplication>(lines, "/carpeta/" + step + ".xlsx");
            });
        };
    }
    bool written(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    testsupport::ModelApp m;
    Lines lines;
    std::vector<std::string> steps;
};

TEST_F(RealScreens, Step1CopiesWhatTheScreenShowsButNotTheTotalsWithoutMortgage) {
    m.app.open(frmPaso1::kWindow);
    m.write(frmPaso1::kWindow, frmPaso1::Text7, "150000");
    m.write(frmPaso1::kWindow, frmPaso1::Text14, "12000");
    m.write(frmPaso1::kWindow, frmPaso1::Text13, "350");
    m.write(frmPaso1::kWindow, frmPaso1::Text37, "1.234,56"); // pasted with thousands separators
    m.click(frmPaso1::kWindow, frmPaso1::cmdExcelActual);

    EXPECT_EQ(steps, Lines{"Pas1"});
    EXPECT_EQ(lines.back(), "Application.Visible = true");
    EXPECT_TRUE(written(text(3, 1, "Hipoteca")));
    EXPECT_TRUE(written(text(4, 1, "Préstec  Personal 1")));
    EXPECT_TRUE(written(text(5, 1, "Préstec  Personal 2")));
    EXPECT_TRUE(written(text(11, 1, "Altres 2")));
    EXPECT_TRUE(written(text(3, 8, "150000")));
    EXPECT_TRUE(written(text(4, 8, "12000")));
    EXPECT_TRUE(written(text(8, 3, "1.234,56")));
    const core::Window& p = m.w(frmPaso1::kWindow);
    EXPECT_TRUE(written(text(14, 8, p.text(frmPaso1::Text47))));
    EXPECT_TRUE(written(text(14, 6, p.text(frmPaso1::Text45))));
    // Text48 and Text71 (outstanding capital and instalments without the mortgage) are not written.
    ASSERT_EQ(p.text(frmPaso1::Text48), "12000");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.ends_with("= \"12000\""); }),
              1);
    EXPECT_EQ(m.platform.currentPointer, core::Pointer::Normal);
}

TEST_F(RealScreens, ScheduleScreenButtons) {
    struct Case {
        const char *screen, *calculate, *amount, *terms, *interest, *step, *title;
        int column;
    };
    const Case cases[] = {
        {frmPaso2::kWindow, frmPaso2::Image9, frmPaso2::txtImp, frmPaso2::txtPlazos, frmPaso2::txtInt, "Pas2",
         "DETALLS RENOVAR HIPOTECA", 1},
        {frmPaso3::kWindow, frmPaso3::Image10, frmPaso3::txtImp2, frmPaso3::txtPlazos2, frmPaso3::txtInt2,
         "Pas3", "DEMANAR NOU PRÉSTEC", 1},
        {frmPaso4::kWindow, frmPaso4::Image10, frmPaso4::txtImp2, frmPaso4::txtPlazos2, frmPaso4::txtInt2,
         "Pas4", "RENOVANT HIPOTECA ACTUAL", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        lines.clear();
        steps.clear();
        m.app.open(c.screen);
        m.write(c.screen, c.amount, "1000");
        m.write(c.screen, c.terms, "3");
        m.write(c.screen, c.interest, "12");
        m.click(c.screen, c.calculate);
        m.click(c.screen, simulationPanel::cmdExcell);
        EXPECT_EQ(steps, Lines{c.step});
        EXPECT_EQ(lines[3], std::string("Range(A1:E1).Value = \"") + c.title + "\"");
        EXPECT_TRUE(written(text(7, c.column + 1, "340,02")));
        EXPECT_TRUE(written(text(7, c.column + 4, "0,01")));
        EXPECT_EQ(lines.back(), "Application.Visible = true");
        EXPECT_TRUE(m.platform.messages.empty()) << m.platform.messages.back();
    }
}

} // namespace
} // namespace reports
