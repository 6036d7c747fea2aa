// The application model's mechanics: windows' lives, activation, placing, change notification,
// the trap. The mechanics run on throwaway windows made here, so no screen's layout or rules are
// involved; the tests at the end check what the real screens do with them (help, exit, splash).
#include "support/model_platform.h"

#include "calc/errors.h"
#include "screens/info_windows_names.h"
#include "screens/menu.h"
#include "screens/menu_names.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"
#include "screens/step5_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <utility>

using testsupport::ModelApp;

namespace {

// The throwaway windows' names and their controls' names.
constexpr const char* kFirst = "First";
constexpr const char* kSecond = "Second";
constexpr const char* kThird = "Third";
constexpr const char* kReader = "Reader";
constexpr const char* kPlain = "W";
constexpr const char* kBox = "Box";
constexpr const char* kLeave = "Leave";
constexpr const char* kTell = "Tell";
constexpr const char* kWide = "Wide";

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

// A throwaway window: a box, a button that leaves (hides the window) and one that shows a
// message; a place when it is given one; its load and activation actions written into the log.
struct PlainWindow : core::Window {
    PlainWindow(core::App& a, const std::string& name, std::optional<std::pair<int, int>> place,
                std::vector<std::string>& log, std::string reads = {})
        : core::Window(a, name, name)
        , m_log(log)
        , m_reads(std::move(reads)) {
        positionTwips = place;
        addField(kBox);
        addButton(kLeave).onClick = [this] { app().hide(*this); };
        addButton(kTell).onClick = [this] { app().inform("Avís"); };
    }
    void load() override {
        if (!m_reads.empty()) (void)app().window(m_reads).field(kBox).text();
        m_log.push_back("carregada " + name());
    }
    void activate() override { m_log.push_back("accions " + name()); }

    std::vector<std::string>& m_log;
    std::string m_reads;
};

// First, Second and Reader have places (Reader reads First's box while it loads); Third is
// centred.
struct WindowMechanics : ::testing::Test {
    testsupport::ModelPlatform platform;
    EventLog log;
    core::App app{
        platform, [this](core::App& a, const std::string& name) -> std::unique_ptr<core::Window> {
            if (name == kFirst)
                return std::make_unique<PlainWindow>(a, name, std::pair{100, 200}, log.events);
            if (name == kSecond)
                return std::make_unique<PlainWindow>(a, name, std::pair{300, 400}, log.events);
            if (name == kThird) return std::make_unique<PlainWindow>(a, name, std::nullopt, log.events);
            if (name == kReader)
                return std::make_unique<PlainWindow>(a, name, std::pair{500, 600}, log.events, kFirst);
            return nullptr;
        }};

    core::Window& w(const std::string& name) { return app.window(name); }
    void click(const std::string& window, const std::string& button) {
        app.userClicks(app.window(window).button(button));
    }
    // Opens the windows in turn, then listens from a clean log.
    void openInTurn(std::initializer_list<const char*> names) {
        for (const char* n : names)
            app.open(n);
        app.setObserver(&log);
        log.events.clear();
    }
};

TEST_F(WindowMechanics, AWindowReadWhileAnotherLoadsIsCreatedHiddenWithItsLoadActions) {
    app.setObserver(&log);
    app.open(kReader);
    ASSERT_NE(app.existing(kFirst), nullptr);
    EXPECT_FALSE(app.existing(kFirst)->isShown());
    EXPECT_EQ(app.active(), &w(kReader));
    // Placed, then its activation actions; the window only read is neither shown nor activated.
    EXPECT_EQ(log.events, (std::vector<std::string>{"creada Reader", "creada First", "carregada First",
                                                    "carregada Reader", "mostrada Reader", "activada Reader",
                                                    "moguda Reader 500,600", "accions Reader"}));
}

TEST_F(WindowMechanics, OneWindowPerNameAndHiddenWindowsKeepEverything) {
    app.setObserver(&log);
    app.open(kFirst);
    core::Window* first = &w(kFirst);
    app.userEdits(first->field(kBox), "1000");
    click(kFirst, kLeave);
    EXPECT_FALSE(first->isShown());
    EXPECT_EQ(app.active(), nullptr);
    app.open(kFirst);
    app.open(kFirst);
    EXPECT_EQ(&w(kFirst), first);
    EXPECT_TRUE(first->isShown());
    EXPECT_EQ(first->text(kBox), "1000");
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "creada First"), 1);
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "carregada First"), 1);
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "mostrada First"), 2);
}

TEST_F(WindowMechanics, ActivationPlacesThenActsOnShowAndForwardButNotTwice) {
    openInTurn({kThird, kSecond, kFirst});
    app.userActivates(w(kFirst)); // already active: nothing
    EXPECT_TRUE(log.events.empty());
    app.userActivates(w(kSecond));
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"activada Second", "moguda Second 300,400", "accions Second"}));
    // A centred window is not moved when it comes forward.
    log.events.clear();
    app.userActivates(w(kThird));
    EXPECT_EQ(log.events, (std::vector<std::string>{"activada Third", "accions Third"}));
    // A hidden window cannot be brought forward by the user.
    click(kFirst, kLeave);
    log.events.clear();
    app.userActivates(w(kFirst));
    EXPECT_TRUE(log.events.empty());
    // A message box shown and closed is no activation: the model never hears of it.
    click(kThird, kTell);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(platform.messages, std::vector<std::string>{"Avís"});
}

TEST_F(WindowMechanics, HidingActivatesTheMostRecentShownWindow) {
    openInTurn({kThird, kSecond, kFirst});
    click(kFirst, kLeave);
    EXPECT_EQ(app.active(), &w(kSecond));
    EXPECT_EQ(log.events, (std::vector<std::string>{"amagada First", "activada Second",
                                                    "moguda Second 300,400", "accions Second"}));
    // Hiding a window that is not the active one activates nothing.
    app.userActivates(w(kThird));
    log.events.clear();
    click(kSecond, kLeave);
    EXPECT_EQ(app.active(), &w(kThird));
    EXPECT_EQ(log.events, std::vector<std::string>{"amagada Second"});
    // The most recent by activation, not by opening: Second was opened after Third, but Third
    // was brought forward after it.
    app.open(kFirst);
    app.open(kSecond);
    app.userActivates(w(kThird));
    app.userActivates(w(kFirst));
    click(kFirst, kLeave);
    EXPECT_EQ(app.active(), &w(kThird));
}

// A window destroyed while it is being shown, handing over to another at once, never becomes or
// stays the active one, nor is it activated again when a later window hides.
TEST_F(WindowMechanics, AWindowDestroyedWhileBeingShownIsNeverActivated) {
    struct HandsOverAtOnce : core::AppObserver {
        void windowShown(core::Window& shown) override {
            if (shown.name() != kSecond) return;
            shown.app().tick([&shown] {
                core::App& a = shown.app();
                a.destroy(shown);
                a.open(kThird);
            });
        }
    } observer;
    app.setObserver(&observer);
    app.open(kSecond);
    app.setObserver(nullptr);
    EXPECT_EQ(app.existing(kSecond), nullptr);
    ASSERT_NE(app.existing(kThird), nullptr);
    EXPECT_EQ(app.active(), app.existing(kThird));
    app.open(kFirst);
    click(kFirst, kLeave);
    EXPECT_EQ(app.active(), app.existing(kThird));
}

// Tab walks the controls the screen names first, in its order, then the rest as created; a name
// the window lacks is a programming error.
TEST_F(WindowMechanics, TabOrderIsTheScreensThenCreationOrder) {
    core::Window& first = w("First");
    auto names = [&] {
        std::vector<std::string> v;
        for (const core::Control* c : first.tabOrder())
            v.push_back(c->name());
        return v;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Box", "Leave", "Tell"}));
    first.setTabOrder({"Tell", "Box"});
    EXPECT_EQ(names(), (std::vector<std::string>{"Tell", "Box", "Leave"}));
    EXPECT_THROW(first.setTabOrder({"Nothing"}), std::logic_error);
}

TEST_F(WindowMechanics, ChangeFiresOnEveryNewTextAndNeverForTheSame) {
    core::Field& f = w(kFirst).field(kBox);
    int changes = 0;
    f.onChange.push_back([&] { ++changes; });
    f.setText("1");
    f.setText("1");
    f.setText("");
    EXPECT_EQ(changes, 2);
}

// Before every window is made again (another language): the shown ones in the order they were
// activated, the active one last; then all go at once, none activated or acting meanwhile.
TEST_F(WindowMechanics, AllWindowsGoAtOnceWithNoActivationInBetween) {
    openInTurn({kThird, kSecond, kFirst});
    app.open(kReader); // reads First, which is already there
    click(kReader, kLeave);
    app.userActivates(w(kSecond));
    std::vector<std::string> shown;
    for (const core::Window* window : app.shownWindows())
        shown.push_back(window->name());
    EXPECT_EQ(shown, (std::vector<std::string>{kThird, kFirst, kSecond}));
    log.events.clear();
    app.tick([this] { app.destroyAll(); });
    EXPECT_TRUE(app.windows().empty());
    EXPECT_EQ(app.active(), nullptr);
    EXPECT_TRUE(std::none_of(log.events.begin(), log.events.end(), [](const std::string& e) {
        return e.starts_with("activada") || e.starts_with("accions");
    })) << ::testing::PrintToString(log.events);
    EXPECT_EQ(std::count_if(log.events.begin(), log.events.end(),
                            [](const std::string& e) { return e.starts_with("destruida"); }),
              4);
}

// A list's pick raises its change once per new item, from the user or from code; an item that is
// not there is refused, and the user's pick waits behind a modal window like a click.
TEST_F(WindowMechanics, AListPickRaisesItsChangeOncePerNewItem) {
    core::Choice& list = w(kFirst).addChoice("List", {"u", "dos", "tres"});
    int changes = 0;
    list.onChange = [&] { ++changes; };
    list.setCurrent(0);
    app.userChooses(list, 2);
    app.userChooses(list, 2);
    EXPECT_EQ(list.current(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(list.setCurrent(3), std::out_of_range);
    app.userChooses(list, -1); // inside the trap: the standard error message, nothing changed
    EXPECT_EQ(list.current(), 2);
    EXPECT_EQ(platform.messages.size(), 1u);
}

// A check box: the user's click toggles it and raises its change once; code setting the state it
// has changes nothing; a disabled one keeps its state whatever the user clicks, and the change
// handler runs inside the trap (an error in it is the standard message, the state kept).
TEST_F(WindowMechanics, ACheckBoxClickTogglesUnlessDisabled) {
    core::CheckBox& box = w(kFirst).addCheckBox("Check", "Hipoteca");
    int changes = 0;
    box.onChange = [&] { ++changes; };
    app.userToggles(box);
    EXPECT_TRUE(box.checked());
    box.setChecked(true);
    EXPECT_EQ(changes, 1);
    app.userToggles(box);
    EXPECT_FALSE(box.checked());
    EXPECT_EQ(changes, 2);
    box.setEnabled(false);
    app.userToggles(box);
    EXPECT_FALSE(box.checked());
    EXPECT_EQ(changes, 2);
    box.setEnabled(true);
    box.onChange = [] { throw std::runtime_error("x"); };
    app.userToggles(box);
    EXPECT_TRUE(box.checked());
    EXPECT_EQ(platform.messages.size(), 1u);
}

// The windows read by another screen while it loads: Step 3 reads Step 1.
TEST(Screens, Step3ReadsStep1WhileLoadingWithoutShowingIt) {
    ModelApp m;
    m.app.open(frmPaso3::kWindow);
    ASSERT_NE(m.app.existing(frmPaso1::kWindow), nullptr);
    EXPECT_FALSE(m.app.existing(frmPaso1::kWindow)->isShown());
}

// Where each screen is put each time it becomes the active one, shown or brought forward; the
// centred ones are left where the desktop centred them.
TEST(Screens, PlacedWhereEachBelongsEachTimeItIsActivated) {
    struct Case {
        const char* window;
        std::optional<std::pair<int, int>> place;
    };
    const Case cases[] = {
        {Form2::kWindow, std::nullopt},
        {frmPaso1::kWindow, std::pair{1320, 1820}},
        {frmPaso2::kWindow, std::pair{1120, 1820}},
        {frmPaso3::kWindow, std::pair{1320, 1820}},
        {frmPaso4::kWindow, std::pair{1320, 1820}},
        {frmPaso5::kWindow, std::pair{1520, 1820}},
        {frmPresentacion2::kWindow, std::pair{320, 1720}},
        {frmAyuda::kWindow, std::pair{1520, 1820}},
        {frmLinks::kWindow, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ModelApp m;
        EventLog log;
        m.app.open(Form2::kWindow);
        m.app.setObserver(&log);
        const std::string moved = c.place ? "moguda " + std::string(c.window) + " " +
                                                std::to_string(c.place->first) + "," +
                                                std::to_string(c.place->second)
                                          : std::string();
        const auto movesSeen = [&] {
            return std::count_if(log.events.begin(), log.events.end(),
                                 [](const std::string& e) { return e.starts_with("moguda "); });
        };
        m.app.open(c.window);
        m.app.userActivates(m.w(Form2::kWindow));
        m.app.userActivates(m.w(c.window));
        if (c.place) {
            EXPECT_EQ(std::count(log.events.begin(), log.events.end(), moved), 2);
            EXPECT_EQ(movesSeen(), 2);
        } else {
            EXPECT_EQ(movesSeen(), 0);
        }
        m.app.setObserver(nullptr);
    }
}

TEST(Windows, PerScreenHelpMarksHidesAndComesBack) {
    ModelApp m;
    struct Case {
        const char* window;
        const char* button;
        int text;
    };
    for (const Case& c :
         {Case{frmPaso1::kWindow, frmPaso1::Image1, 1}, Case{frmPaso2::kWindow, frmPaso2::Image1, 2},
          Case{frmPaso3::kWindow, frmPaso3::Image2, 3}, Case{frmPaso4::kWindow, frmPaso4::Image1, 4},
          Case{frmPaso5::kWindow, frmPaso5::Image2, 5}}) {
        m.app.open(c.window);
        m.click(c.window, c.button);
        EXPECT_EQ(m.platform.helpVisible, c.text);
        EXPECT_EQ(m.app.module1().PasoAyuda, "");
        EXPECT_EQ(m.app.existing(frmMonitor::kWindow), nullptr);
        EXPECT_EQ(m.app.active(), &m.w(c.window));
    }
}

// While the help window is up the screens behind it do not react: what still reaches them (a
// screen reader's press on the help button again, a click queued before the help came up) neither
// opens a second help window inside the first nor asks anything; the help's own close still acts.
TEST(Windows, ScreensBehindTheHelpWindowDoNotReact) {
    ModelApp m;
    m.app.open(Form2::kWindow);
    m.app.open(frmPaso1::kWindow);
    int entered = 0;
    m.platform.whileModal = [&m, &entered](core::Window& help) {
        if (++entered > 1) return; // a help window opened inside the first one
        m.click(frmPaso1::kWindow, frmPaso1::Image1);
        m.click(Form2::kWindow, Form2::Image3);
        m.app.userEnters(m.f(frmPaso1::kWindow, frmPaso1::Text7));
        m.app.userActivates(m.w(Form2::kWindow));
        m.app.userCloses(m.w(frmPaso1::kWindow));
        EXPECT_EQ(m.app.active(), &help);
        EXPECT_EQ(m.app.module1().PasoAyuda, "PASO1");
        m.click(frmMonitor::kWindow, frmMonitor::Image1);
    };
    m.click(frmPaso1::kWindow, frmPaso1::Image1);
    EXPECT_EQ(m.platform.modals, 1);
    EXPECT_EQ(m.platform.modalCloses, 1);
    EXPECT_TRUE(m.platform.messages.empty());
    EXPECT_TRUE(m.w(frmPaso1::kWindow).isShown());
    EXPECT_EQ(m.app.modalWindow(), nullptr);
    EXPECT_EQ(m.app.existing(frmMonitor::kWindow), nullptr);
    EXPECT_EQ(m.app.active(), &m.w(frmPaso1::kWindow));
    // Once it has closed, the screens react again.
    m.platform.whileModal = nullptr;
    m.click(frmPaso1::kWindow, frmPaso1::Image1);
    EXPECT_EQ(m.platform.modals, 2);
}

TEST(Windows, ExitQuestionYesEndsNoKeepsEverything) {
    ModelApp m;
    m.app.open(Form2::kWindow);
    m.app.open(frmPaso1::kWindow);
    m.write(frmPaso1::kWindow, frmPaso1::Text7, "5000");
    m.platform.replies = {core::Reply::No};
    m.click(Form2::kWindow, Form2::Image3);
    EXPECT_EQ(m.platform.messages.back(), "Sortir de l'aplicació. Desitja continuar?");
    EXPECT_EQ(m.platform.icons.back(), core::MessageIcon::Question);
    EXPECT_TRUE(m.app.running());
    EXPECT_EQ(m.f(frmPaso1::kWindow, frmPaso1::Text47).text(), "5000");
    m.platform.replies = {core::Reply::Yes, core::Reply::Discard};
    m.app.userCloses(m.w(Form2::kWindow)); // the close control asks the same question
    EXPECT_FALSE(m.app.running());
    EXPECT_TRUE(m.platform.quitted);
}

// After Yes to leaving, unsaved figures get their own question: "Desa" leaves only once saved,
// "Descarta" leaves, "Cancel·la" stays. With nothing unsaved, Yes leaves at once.
TEST(Windows, LeavingWithUnsavedFiguresAsksWhetherToSave) {
    const struct {
        const char* name;
        bool edited;
        std::deque<core::Reply> replies;
        bool saves; // what the save does when asked
        int saveCalls;
        bool leaves;
        std::size_t messages;
    } cases[] = {
        {"nothing unsaved", false, {core::Reply::Yes}, true, 0, true, 1},
        {"save", true, {core::Reply::Yes, core::Reply::Save}, true, 1, true, 2},
        {"save fails or is cancelled", true, {core::Reply::Yes, core::Reply::Save}, false, 1, false, 2},
        {"discard", true, {core::Reply::Yes, core::Reply::Discard}, true, 0, true, 2},
        {"cancel", true, {core::Reply::Yes, core::Reply::Cancel}, true, 0, false, 2},
        {"no to leaving", true, {core::Reply::No}, true, 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelApp m;
        m.app.open(Form2::kWindow);
        if (c.edited) m.write(frmPaso1::kWindow, frmPaso1::Text7, "5000");
        int saveCalls = 0;
        m.app.fileCommand = [&](core::App::FileCommand command) {
            EXPECT_EQ(command, core::App::FileCommand::Save);
            ++saveCalls;
            if (c.saves) m.app.markSaved();
            return c.saves;
        };
        m.platform.replies = c.replies;
        m.click(Form2::kWindow, Form2::Image3);
        EXPECT_EQ(m.platform.messages.size(), c.messages);
        EXPECT_EQ(m.platform.messages.front(), screens::Form2::kExitQuestion);
        if (c.messages > 1) {
            EXPECT_EQ(m.platform.messages.back(), screens::Form2::kUnsavedQuestion);
        }
        EXPECT_EQ(saveCalls, c.saveCalls);
        EXPECT_EQ(m.app.running(), !c.leaves);
        if (!c.leaves) {
            EXPECT_EQ(m.f(frmPaso1::kWindow, frmPaso1::Text7).text(), c.edited ? "5000" : "");
        }
    }
}

// The titles follow the household file: the main menu names the open file; it and every step
// window mark unsaved figures, before any file too. The captions workbooks and printouts are headed
// with stay as designed.
TEST(Windows, TitlesShowTheFileState) {
    ModelApp m;
    m.app.open(Form2::kWindow);
    const char* const steps[] = {frmPaso1::kWindow, frmPaso2::kWindow, frmPaso3::kWindow, frmPaso4::kWindow};
    std::map<std::string, std::string> captions;
    for (const char* step : steps)
        captions[step] = m.w(step).caption();
    auto expectTitles = [&](const std::string& menu, const std::string& stepMark, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(m.w(Form2::kWindow).title(), menu);
        EXPECT_EQ(m.w(Form2::kWindow).caption(), "Quotamira");
        for (const auto& [step, caption] : captions) {
            EXPECT_EQ(m.w(step).title(), caption + stepMark) << step;
            EXPECT_EQ(m.w(step).caption(), caption) << step;
        }
    };
    expectTitles("Quotamira", "", "nothing typed");
    m.write(frmPaso1::kWindow, frmPaso1::Text7, "5000");
    // A window first made now shows the mark from the start.
    captions[frmPaso5::kWindow] = "5 Percentatge: Coneix el percentatge de la quota mensual dels teus "
                                  "préstecs sobre els teus ingressos.";
    expectTitles("Quotamira — * sense desar", " — * sense desar", "typed, no file yet");
    m.app.setFileName("llar.quotamira");
    m.app.markSaved();
    expectTitles("Quotamira — llar.quotamira", "", "saved");
    m.write(frmPaso1::kWindow, frmPaso1::Text7, "6000");
    expectTitles("Quotamira — *llar.quotamira", " — *llar.quotamira", "typed after saving");
    // Step 2 made again after its exit destroyed it.
    m.click(frmPaso2::kWindow, frmPaso2::Image8);
    expectTitles("Quotamira — *llar.quotamira", " — *llar.quotamira", "Step 2 made again");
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
        : core::Window(a, kPlain, kPlain) {
        addField(kBox);
        addButton(kLeave).onClick = [this] { app().destroy(*this); };
    }
};

TEST(Windows, DestroyedInsideItsOwnHandlerIsFreedAfterTheEvent) {
    testsupport::ModelPlatform platform;
    core::App app(platform,
                  [](core::App& a, const std::string&) { return std::make_unique<SelfDestroying>(a); });
    app.open(kPlain);
    app.userEdits(app.window(kPlain).field(kBox), "100");
    app.userClicks(app.window(kPlain).button(kLeave));
    EXPECT_EQ(app.existing(kPlain), nullptr);
    EXPECT_EQ(app.window(kPlain).field(kBox).text(), "");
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
    m.app.open(frmSplash::kWindow);
    m.app.setObserver(nullptr);
    EXPECT_EQ(m.app.existing(frmSplash::kWindow), nullptr);
    ASSERT_NE(m.app.existing(Form2::kWindow), nullptr);
    EXPECT_EQ(m.app.active(), m.app.existing(Form2::kWindow));
    // Hiding a later window activates the last shown one, reading only windows that exist.
    m.app.open(frmPaso1::kWindow);
    m.click(frmPaso1::kWindow, frmPaso1::Image12);
    EXPECT_EQ(m.app.active(), m.app.existing(Form2::kWindow));
}

} // namespace

// A grid of another width than the schedules' five: every cell where it was put, out-of-range
// columns refused, and a later five-column fill is a schedule again.
TEST(Grids, AnyWidthAndBackToFiveColumns) {
    testsupport::ModelPlatform platform;
    core::App app(platform, [](core::App&, const std::string&) { return std::unique_ptr<core::Window>(); });
    core::Window window(app, kPlain, kPlain);
    core::Grid& g = window.addGrid(kWide);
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
