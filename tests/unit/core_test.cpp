// The application model's mechanics: windows' lives, activation, change notification, the trap.
#include "support/model_platform.h"

#include "calc/errors.h"
#include "screens/menu.h"

#include <gtest/gtest.h>

using testsupport::ModelApp;

namespace {

// Records what the view is told, in order.
struct EventLog : core::AppObserver {
    std::vector<std::string> events;
    void windowCreated(core::Window& w) override { events.push_back("creada " + w.name()); }
    void windowShown(core::Window& w) override { events.push_back("mostrada " + w.name()); }
    void windowHidden(core::Window& w) override { events.push_back("amagada " + w.name()); }
    void windowDestroyed(core::Window& w) override { events.push_back("destruida " + w.name()); }
    void windowActivated(core::Window& w) override { events.push_back("activada " + w.name()); }
    void windowMoved(core::Window& w, int x, int y) override {
        events.push_back("moguda " + w.name() + " " + std::to_string(x) + "," + std::to_string(y));
    }
};

TEST(Windows, ReadByAnotherScreenIsCreatedHiddenWithItsLoadActions) {
    ModelApp m;
    EventLog d;
    m.app.setObserver(&d);
    m.app.open("frmPaso3"); // reads Step 1 while loading
    ASSERT_NE(m.app.existing("frmPaso1"), nullptr);
    EXPECT_FALSE(m.app.existing("frmPaso1")->isShown());
    EXPECT_EQ(d.events, (std::vector<std::string>{"creada frmPaso3", "creada frmPaso1", "mostrada frmPaso3",
                                                  "activada frmPaso3", "moguda frmPaso3 1320,1820"}));
}

TEST(Windows, OneWindowPerNameAndHiddenWindowsKeepEverything) {
    ModelApp m;
    m.app.open("frmPaso1");
    core::Window* first = &m.w("frmPaso1");
    m.write("frmPaso1", "Text2", "1000");
    m.click("frmPaso1", "Image12");
    EXPECT_FALSE(first->isShown());
    m.app.open("frmPaso1");
    m.app.open("frmPaso1");
    EXPECT_EQ(&m.w("frmPaso1"), first);
    EXPECT_EQ(m.f("frmPaso1", "Text43").text(), "1000");
}

TEST(Windows, ActivationRunsOnShowForwardAndAfterHelpButNotTwice) {
    ModelApp m;
    EventLog d;
    m.app.setObserver(&d);
    m.app.open("Form2");
    m.app.open("frmPaso2");
    m.app.open("frmPaso1");
    d.events.clear();
    m.app.userActivates(m.w("frmPaso1")); // already active: nothing
    EXPECT_TRUE(d.events.empty());
    m.app.userActivates(m.w("frmPaso2"));
    EXPECT_EQ(d.events, (std::vector<std::string>{"activada frmPaso2", "moguda frmPaso2 1120,1820"}));
    // A message box shown and closed is no activation: the model never hears of it.
    d.events.clear();
    m.click("frmPaso2", "Image9"); // "Introdueixi ..." message
    EXPECT_TRUE(d.events.empty());
    EXPECT_EQ(m.platform.messages.size(), 1u);
}

TEST(Windows, HidingActivatesTheMostRecentShownWindow) {
    ModelApp m;
    EventLog d;
    m.app.open("Form2");
    m.app.open("frmPaso2");
    m.app.open("frmPaso1");
    m.app.setObserver(&d);
    m.click("frmPaso1", "Image12");
    EXPECT_EQ(m.app.active(), &m.w("frmPaso2"));
    EXPECT_EQ(d.events.at(1), "activada frmPaso2");
}

TEST(Windows, PerScreenHelpMarksHidesAndComesBack) {
    ModelApp m;
    struct Case {
        const char* window;
        const char* button;
        int text;
    };
    for (const Case& c :
         {Case{"frmPaso1", "Image1", 1}, Case{"frmPaso2", "Image1", 2}, Case{"frmPaso3", "Image2", 3},
          Case{"frmPaso4", "Image1", 4}, Case{"frmPaso5", "Image2", 5}}) {
        m.app.open(c.window);
        m.click(c.window, c.button);
        EXPECT_EQ(m.platform.helpVisible, c.text);
        EXPECT_EQ(m.app.module1().PasoAyuda, "");
        EXPECT_EQ(m.app.existing("frmMonitor"), nullptr);
        EXPECT_EQ(m.app.active(), &m.w(c.window));
    }
}

TEST(Windows, ExitQuestionYesEndsNoKeepsEverything) {
    ModelApp m;
    m.app.open("Form2");
    m.app.open("frmPaso1");
    m.write("frmPaso1", "Text7", "5000");
    m.platform.replies = {core::Reply::No};
    m.click("Form2", "Image3");
    EXPECT_EQ(m.platform.messages.back(), "Sortir de l'aplicació. Desitja continuar?");
    EXPECT_EQ(m.platform.icons.back(), core::MessageIcon::Question);
    EXPECT_TRUE(m.app.running());
    EXPECT_EQ(m.f("frmPaso1", "Text47").text(), "5000");
    m.platform.replies = {core::Reply::Yes};
    m.app.userCloses(m.w("Form2")); // the close control asks the same question
    EXPECT_FALSE(m.app.running());
    EXPECT_TRUE(m.platform.quitted);
}

TEST(Fields, ChangeFiresOnEveryNewTextAndNeverForTheSame) {
    ModelApp m;
    core::Field& f = m.f("frmPaso1", "Text1");
    int changes = 0;
    f.onChange.push_back([&] { ++changes; });
    f.setText("1");
    f.setText("1");
    f.setText("");
    EXPECT_EQ(changes, 2);
}

TEST(Trap, NoExceptionLeavesAHandler) {
    ModelApp m;
    m.app.trap([] { throw calc::AppError(30009, "Valor de fila no vàlid"); });
    m.app.trap([] { throw std::runtime_error("x"); });
    ASSERT_EQ(m.platform.messages.size(), 2u);
    EXPECT_EQ(m.platform.messages[0], "Error #  30009 se generó por Rendalix\rValor de fila no vàlid");
    EXPECT_EQ(m.platform.titles[0], "Error");
    EXPECT_EQ(m.platform.icons[0], core::MessageIcon::None);
}

// A throwaway window whose button destroys it from inside its own handler.
struct SelfDestroying : core::Window {
    explicit SelfDestroying(core::App& a)
        : core::Window(a, "W", "W") {
        addField("Box");
        addButton("Leave").onClick = [this] { app().destroy(*this); };
    }
};

TEST(Windows, DestroyedInsideItsOwnHandlerIsFreedAfterTheEvent) {
    testsupport::ModelPlatform platform;
    core::App app(platform,
                  [](core::App& a, const std::string&) { return std::make_unique<SelfDestroying>(a); });
    app.open("W");
    app.userEdits(app.window("W").field("Box"), "100");
    app.userClicks(app.window("W").button("Leave"));
    EXPECT_EQ(app.existing("W"), nullptr);
    EXPECT_EQ(app.window("W").field("Box").text(), "");
}

// A splash with no wait hands over to the main menu while it is still being shown: the window it
// destroyed must never become, or stay, the active one or a candidate for activation.
TEST(Windows, SplashThatLeavesWhileBeingShownIsNeverActivated) {
    ModelApp m;
    struct LeavesAtOnce : core::AppObserver {
        void windowShown(core::Window& w) override {
            if (auto* splash = dynamic_cast<screens::FrmSplash*>(&w))
                w.app().tick([splash] { splash->proceed(); });
        }
    } observer;
    m.app.setObserver(&observer);
    m.app.open("frmSplash");
    m.app.setObserver(nullptr);
    EXPECT_EQ(m.app.existing("frmSplash"), nullptr);
    ASSERT_NE(m.app.existing("Form2"), nullptr);
    EXPECT_EQ(m.app.active(), m.app.existing("Form2"));
    // Hiding a later window activates the last shown one, reading only windows that exist.
    m.app.open("frmPaso1");
    m.click("frmPaso1", "Image12");
    EXPECT_EQ(m.app.active(), m.app.existing("Form2"));
}

} // namespace

// A grid of another width than the schedules' five: every cell where it was put, out-of-range
// columns refused, and a later five-column fill is a schedule again.
TEST(Grids, AnyWidthAndBackToFiveColumns) {
    ModelApp m;
    core::Grid& g = m.w("frmPaso1").addGrid("Wide");
    std::vector<core::Cell> cells;
    for (int k = 0; k < 3 * 10; ++k)
        cells.push_back({std::to_string(k), {}});
    g.fill(10, std::move(cells));
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.columns(), 10);
    EXPECT_EQ(g.cell(0, 9).text, "9");
    EXPECT_EQ(g.cell(2, 7).text, "27");
    EXPECT_THROW((void)g.cell(1, 10), std::out_of_range);
    EXPECT_THROW((void)g.cell(3, 0), std::out_of_range);
    EXPECT_THROW(g.fill(10, std::vector<core::Cell>(7)), std::invalid_argument);

    std::vector<core::GridRow> rows(2);
    rows[1][4].text = "schedule";
    g.fill(std::move(rows));
    EXPECT_EQ(g.columns(), 5);
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.cell(1, 4).text, "schedule");
    EXPECT_THROW((void)g.cell(0, 5), std::out_of_range);
}
