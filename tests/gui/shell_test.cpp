// What only the widgets show: the key filter through a real QLineEdit, focus, tooltips, pointer
// shapes, the splash timing, window places, activation and closing, the modal help and the message
// boxes of the real desktop path, and the grid adapter.
#include "reports/report_frame.h"
#include "screens/comparison_names.h"
#include "screens/info_windows.h"
#include "screens/info_windows_names.h"
#include "screens/menu_names.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"
#include "screens/step5_names.h"
#include "shell/application.h"
#include "shell/binder.h"
#include "shell/grid_model.h"
#include "shell/language.h"
#include "shell/pictures.h"
#include "shell/units.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using shell::Application;

namespace {

std::unique_ptr<Application> scripted(int splashMs = 2000) {
    return std::make_unique<Application>(Application::Options{true, QString(), splashMs});
}

// Looks up the widget that stands for the model control `name` in `window` and casts it to W. The
// result is null when no widget is bound or when it is not a W, because qobject_cast fails. The
// warning names the missing window.control, so that a crash on the null pointer later in a test
// can be traced to the lookup.
template <class W = QWidget> W* control(Application& p, const char* window, const char* name) {
    auto* w = qobject_cast<W*>(p.windows().controlWidget(window, name));
    if (!w) qWarning("no widget %s.%s", window, name);
    return w;
}

// Shortcut for the step-1 line edits, which most key tests use. It returns null when the control
// is not a QLineEdit.
QLineEdit* box(Application& p, const char* name) {
    return control<QLineEdit>(p, frmPaso1::kWindow, name);
}

// A button's caption as shown: its accelerator's mark ("&Sí") is not part of what is read.
QString shownCaption(const QAbstractButton* b) {
    QString t = b->text();
    // Each search restarts one place after the character just removed, so an escaped "&&" keeps
    // one ampersand. Example: "a&&b" loses the & at index 1, then searches from index 2, past the
    // & that slid into index 1, and gives "a&b". "&Sí" gives "Sí".
    for (qsizetype i = t.indexOf(u'&'); i >= 0; i = t.indexOf(u'&', i + 1))
        t.remove(i, 1);
    return t;
}

// Runs f once the next modal widget (message box or modal window) is up.
void whenModal(std::function<void(QWidget*)> f) {
    // A zero-delay single shot runs on the next turn of whichever event loop is spinning,
    // including the loop a modal box or window runs. The caller must therefore call whenModal
    // before the call that opens the modal and blocks. `f` is captured by value, so the copy lives
    // on after the caller's std::function is gone; anything `f` captures by reference must still
    // be alive when it runs.
    QTimer::singleShot(0, [f] {
        QWidget* m = QApplication::activeModalWidget();
        // The modal may not be up on the first turn; the lambda posts itself again on every turn
        // until one is.
        if (!m) {
            whenModal(f); // not up yet
            return;
        }
        // `f` has to close the modal, by a button click or a key, or the blocking call that opened
        // it never returns.
        f(m);
    });
}

// The throwaway windows' names and their box's.
constexpr const char* kPlaced = "Placed";
constexpr const char* kCentred = "Centred";
// The single field each PlainWindow adds, so a throwaway window holds one control and nothing
// else.
constexpr const char* kBox = "Box";

// A throwaway window for the window manager's mechanics, so that no screen's layout or rules
// are involved: one box, placed where it is told or centred.
struct PlainWindow : core::Window {
    // `name` is passed to both name arguments of core::Window. An empty `place` leaves
    // positionTwips unset, which windowsPlacedInTwips shows is the centred case.
    PlainWindow(core::App& a, const std::string& name, std::optional<std::pair<int, int>> place)
        : core::Window(a, name, name) {
        positionTwips = place;
        addField(kBox);
    }
};

// A throwaway window with one grid, for the grid's model and view.
constexpr const char* kGridWindow = "prova";
// The QTableView in bigGridAppearsInOneView is given this object name, and the Binder pairs the
// view with the model grid through it.
constexpr const char* kGrid = "Grid1";

// The model and its view over throwaway windows: "Placed" at 1320, 1820 twips and "Centred".
struct PlainDesktop {
    // Whether the platform is scripted is set before the window manager is attached.
    // aWindowTheUserMovedStaysWhereTheUserPutIt passes false to use real activation.
    explicit PlainDesktop(bool scripted) {
        platform.setScripted(scripted);
        // The platform is handed a pointer to the `windows` member below; the destructor takes it
        // back.
        platform.setWindowManager(&windows);
    }
    // Members are destroyed after this body runs, `windows` first. Clearing the pointer here keeps
    // the platform from holding an address of a destroyed manager during its own teardown.
    ~PlainDesktop() { platform.setWindowManager(nullptr); }
    // Not copyable: the platform points at this object's own `windows`, and a copy would share the
    // original's pointer.
    PlainDesktop(const PlainDesktop&) = delete;
    PlainDesktop& operator=(const PlainDesktop&) = delete;

    // Opens the model window, then returns the top-level widget the manager made for it, or null
    // if it made none.
    QWidget* open(const char* name) {
        app.open(name);
        return windows.widget(name);
    }

    // The declaration order matters: `app` is built with `platform`, and `windows` with `app`.
    // Each member must come after the ones it is constructed from.
    shell::QtPlatform platform;
    // Window factory: "Placed" gets a fixed place of 1320, 1820 twips, "Centred" gets none, and
    // any other name yields null.
    core::App app{platform, [](core::App& a, const std::string& name) -> std::unique_ptr<core::Window> {
                      if (name == kPlaced)
                          return std::make_unique<PlainWindow>(a, name, std::pair{1320, 1820});
                      if (name == kCentred) return std::make_unique<PlainWindow>(a, name, std::nullopt);
                      return nullptr;
                  }};
    shell::WindowManager windows{app};
};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the rows of the test with
// the same name, which reads them with QFETCH.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void keyFilterThroughLineEdit_data();
    void keyFilterThroughLineEdit();
    void shortcutsAndNavigationAreNotFiltered();
    void charactersWithAltOrSuperMeetTheKeyFilter();
    void inputMethodTextMeetsTheKeyFilter();
    void caretStaysWhileCascadesRewriteOtherBoxes();
    void unreadableTextMarksTheBox();
    void focusGoesToTheBoundBox();
    void tooltipsAndPointers();
    void splashLeavesAfterItsInterval();
    void splashLeavesOnAKey();
    void splashWithNoWaitLeavesNothingBehind();
    void failedHandOverTellsWhereTheFileIs();
    void windowsPlacedInTwips();
    void aWindowTheUserMovedStaysWhereTheUserPutIt();
    void closeControlDoesWhatTheModelSays();
    void languageSwitchKeepsEveryWindowAsItWas();
    void languagePickedBehindTheHelpIsNotTaken();
    void switchedWindowsReadAsIfStartedInTheLanguage();
    void messageBoxesInCatalan();
    void messageBoxButtonsSpeakTheLanguage();
    void fileThatCannotBeOpenedAtStartIsToldOverTheMenu();
    void messagesShowOutsideTextAsItIs();
    void unsavedQuestionKeys();
    void modalHelpRunsUntilClosed();
    void gridModelFollowsTheModelGrid();
    void bigGridAppearsInOneView();
};

// Each row gives the characters typed, what the box then shows, how many times the platform beeped
// for a refused character, and the modifiers held for every keystroke.
void ShellTest::keyFilterThroughLineEdit_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const Qt::KeyboardModifiers main = Qt::NoModifier, keypad = Qt::KeypadModifier;
    QTest::newRow("digits and comma") << "12,50"
                                      << "12,50" << 0 << main;
    // The main keyboard's full stop is refused with one beep: "1.5" becomes "15".
    QTest::newRow("full stop") << "1.5"
                               << "15" << 1 << main;
    // The minus, the space and the plus are each refused, giving 3 beeps; the digits pass.
    QTest::newRow("signs and blank") << "-1 +2"
                                     << "12" << 3 << main;
    QTest::newRow("letters") << "a1B2"
                             << "12" << 2 << main;
    // The eleventh digit is dropped with no beep: the length limit is not the key filter, so the
    // box keeps 10 characters.
    QTest::newRow("beyond the maximum length") << "12345678901"
                                               << "1234567890" << 0 << main;
    // The keypad's decimal key types the decimal comma; its other keys type what they say.
    QTest::newRow("keypad decimal key") << "437.50"
                                        << "437,50" << 0 << keypad;
    // The filter lets a second and third comma through while typing. Whether the figure reads is
    // judged afterwards; see unreadableTextMarksTheBox.
    QTest::newRow("keypad decimal key twice") << "1.2.3"
                                              << "1,2,3" << 0 << keypad;
    // With the keypad held, minus, plus, asterisk and slash give 4 beeps, and only "123" remains.
    QTest::newRow("keypad signs") << "-1+2*3/"
                                  << "123" << 4 << keypad;
    // The keypad's decimal key becomes the tenth character, ",". The final "0" is then dropped by
    // the length limit, not beeped.
    QTest::newRow("keypad decimal key at the maximum length") << "123456789.0"
                                                              << "123456789," << 0 << keypad;
}

// Goes through a real QLineEdit. keyClicks applies `modifiers` to every character, so a keypad row
// types each key from the keypad.
void ShellTest::keyFilterThroughLineEdit() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    auto p = scripted();
    p->app().open(frmPaso1::kWindow);
    QLineEdit* e = box(*p, frmPaso1::Text2);
    QVERIFY(e);
    // The key clicks are sent synchronously, so the text, the beep count and the model can be read
    // right after.
    QTest::keyClicks(e, keys, modifiers);
    QCOMPARE(e->text(), shown);
    QCOMPARE(p->platform().log().beeps, beeps);
    // The model holds what the box shows, and its total follows.
    QCOMPARE(QString::fromStdString(p->app().window(frmPaso1::kWindow).text(frmPaso1::Text2)), shown);
    // A box that shows anything makes Text43 non-empty, and an empty box leaves it empty.
    QCOMPARE(box(*p, frmPaso1::Text43)->text().isEmpty(), shown.isEmpty());
}

// Editing keys and standard shortcuts pass through untouched: none of them counts as a refused
// character, which the zero beeps at the end check.
void ShellTest::shortcutsAndNavigationAreNotFiltered() {
    auto p = scripted();
    p->app().open(frmPaso1::kWindow);
    QLineEdit* e = box(*p, frmPaso1::Text9);
    QTest::keyClicks(e, QStringLiteral("123"));
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClick(e, Qt::Key_Right);
    // Home, Right, Delete removes the "2" after the caret: "123" becomes "13".
    QTest::keyClick(e, Qt::Key_Delete);
    QCOMPARE(e->text(), QStringLiteral("13"));
    // Ctrl+X puts "13" on the clipboard and empties the box. The empty box reads as "0" in Text43,
    // and the Ctrl+V below pastes it back.
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(e->selectedText(), QStringLiteral("13"));
    QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(e->text(), QString());
    QCOMPARE(box(*p, frmPaso1::Text43)->text(), QStringLiteral("0"));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e->text(), QStringLiteral("13"));
    QCOMPARE(box(*p, frmPaso1::Text43)->text(), QStringLiteral("13"));
    // The test does not fix what undo leaves in the box. It only checks that Text43 follows it,
    // with "0" standing for an empty box.
    QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box(*p, frmPaso1::Text43)->text(), e->text().isEmpty() ? QStringLiteral("0") : e->text());
    QTest::keyClick(e, Qt::Key_Tab);
    QTest::keyClick(e, Qt::Key_Escape);
    QCOMPARE(p->platform().log().beeps, 0);
}

// A character typed with Alt, AltGr (Ctrl+Alt) or Super held is still a character the box
// inserts: it meets the key filter like any other.
void ShellTest::charactersWithAltOrSuperMeetTheKeyFilter() {
    // The events are built by hand so that the modifiers and the text arrive together exactly as
    // given. "a", ".", "-", "b" and "@" are refused, which gives the 5 beeps; "1", "2" and "3" are
    // inserted whatever is held.
    auto p = scripted();
    p->app().open(frmPaso1::kWindow);
    QLineEdit* e = box(*p, frmPaso1::Text2);
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    } keys[] = {
        {Qt::Key_1, Qt::NoModifier, QStringLiteral("1")},
        {Qt::Key_A, Qt::AltModifier, QStringLiteral("a")},
        {Qt::Key_Period, Qt::AltModifier, QStringLiteral(".")},
        {Qt::Key_2, Qt::NoModifier, QStringLiteral("2")},
        {Qt::Key_Minus, Qt::AltModifier, QStringLiteral("-")},
        {Qt::Key_B, Qt::MetaModifier, QStringLiteral("b")},
        {Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@")},
        {Qt::Key_3, Qt::AltModifier, QStringLiteral("3")}, // a digit is a digit, whatever is held
    };
    // Each key gets a press and a release, as a real keyboard sends them.
    for (const auto& k : keys) {
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
        QApplication::sendEvent(e, &press);
        QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, k.text);
        QApplication::sendEvent(e, &release);
    }
    QCOMPARE(e->text(), QStringLiteral("123"));
    // A full stop typed with Alt is refused, unlike the keypad's decimal key.
    QCOMPARE(p->platform().log().beeps, 5);
    QCOMPARE(QString::fromStdString(p->app().window(frmPaso1::kWindow).text(frmPaso1::Text2)),
             QStringLiteral("123"));
}

// Dead keys and compose sequences reach a box as committed text, not as key presses.
void ShellTest::inputMethodTextMeetsTheKeyFilter() {
    // A commit string is filtered character by character. Allowed characters are inserted, and
    // each refused one beeps once.
    auto p = scripted();
    p->app().open(frmPaso1::kWindow);
    QLineEdit* e = box(*p, frmPaso1::Text2);
    QTest::keyClicks(e, QStringLiteral("12"));
    const struct {
        QString commit, shown;
        int beeps;
    } cases[] = {{QStringLiteral("\u00e1"), QStringLiteral("12"), 1},
                 {QStringLiteral("3"), QStringLiteral("123"), 1},
                 {QStringLiteral("4\u00e95"), QStringLiteral("12345"), 2}};
    // Tracing the cases: "á" is refused (1 beep, box "12"); "3" is added (still 1 beep); "4é5"
    // keeps 4 and 5 and beeps once for é (2 beeps, "12345"). Text43 mirrors the box after each
    // one.
    for (const auto& c : cases) {
        QInputMethodEvent commit;
        commit.setCommitString(c.commit);
        QApplication::sendEvent(e, &commit);
        QCOMPARE(e->text(), c.shown);
        QCOMPARE(p->platform().log().beeps, c.beeps);
        QCOMPARE(box(*p, frmPaso1::Text43)->text(), c.shown);
    }
}

// Checks that the model rewriting other boxes in response to an edit leaves the edited box's caret
// and focus alone.
void ShellTest::caretStaysWhileCascadesRewriteOtherBoxes() {
    auto p = scripted();
    p->app().open(frmPaso1::kWindow);
    QWidget* top = p->windows().widget(frmPaso1::kWindow);
    // Focus is only reported inside an active window, so the test waits for activation before
    // setFocus and hasFocus mean anything.
    top->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(top));
    QLineEdit* interest = box(*p, frmPaso1::Text4);
    interest->setFocus();
    QTest::keyClicks(interest, QStringLiteral("1234"));
    // The caret goes between "12" and "34". Typing "5" there gives "12534", with the caret just
    // after the new digit at position 3.
    interest->setCursorPosition(2);
    QTest::keyClick(interest, '5');
    QCOMPARE(interest->text(), QStringLiteral("12534"));
    QCOMPARE(interest->cursorPosition(), 3);
    // The cascade rewrote the row's quota and the totals meanwhile.
    QCOMPARE(box(*p, frmPaso1::Text6)->text(), QStringLiteral("12534"));
    QCOMPARE(box(*p, frmPaso1::Text46)->text(), QStringLiteral("12534"));
    QVERIFY(interest->hasFocus());
}

// Pasting inserts the whole clipboard text at once, so "1,,5" reaches the box even though the
// figure cannot be read.
void ShellTest::unreadableTextMarksTheBox() {
    auto p = scripted();
    p->app().open(frmPaso1::kWindow);
    QLineEdit* e = box(*p, frmPaso1::Text2);
    QVERIFY(!e->property("invalid").toBool());
    const QString normalTooltip = e->toolTip();
    // The clipboard is set here so that the paste does not depend on what earlier tests cut.
    QApplication::clipboard()->setText(QStringLiteral("1,,5"));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e->text(), QStringLiteral("1,,5"));
    QVERIFY(e->property("invalid").toBool());
    QCOMPARE(e->toolTip(), QStringLiteral("Import no vàlid"));
    QVERIFY(e->styleSheet().contains(QStringLiteral("border")));
    // An unreadable figure counts as nothing for Text43, which shows "0". It is marked on the box
    // only; no message is raised, as the empty log shows.
    QCOMPARE(box(*p, frmPaso1::Text43)->text(), QStringLiteral("0"));
    QVERIFY(p->platform().log().messages.empty());
    // Once it reads again the mark goes.
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(e->text(), QStringLiteral("1"));
    QVERIFY(!e->property("invalid").toBool());
    QCOMPARE(e->toolTip(), normalTooltip);
    QVERIFY(e->styleSheet().isEmpty());
    QCOMPARE(box(*p, frmPaso1::Text43)->text(), QStringLiteral("1"));
}

// A focus request on a model field moves Qt focus to the line edit bound to that field.
void ShellTest::focusGoesToTheBoundBox() {
    auto p = scripted();
    p->app().open(frmPaso1::kWindow);
    QWidget* top = p->windows().widget(frmPaso1::kWindow);
    p->platform().focus(p->app().window(frmPaso1::kWindow).field(frmPaso1::Text30));
    QCOMPARE(top->focusWidget(), box(*p, frmPaso1::Text30));
    p->platform().focus(p->app().window(frmPaso1::kWindow).field(frmPaso1::Text1));
    QCOMPARE(top->focusWidget(), box(*p, frmPaso1::Text1));
    // Tab goes through the grid row by row, left to right, across the jump in the numbering.
    const std::pair<const char*, const char*> tabs[] = {{frmPaso1::Text1, frmPaso1::Text2},
                                                        {frmPaso1::Text7, frmPaso1::Text8},
                                                        {frmPaso1::Text42, frmPaso1::Text49},
                                                        {frmPaso1::Text55, frmPaso1::Text56},
                                                        {frmPaso1::Text68, frmPaso1::Text69}};
    // For each pair, the focus is put on the first box and Tab must land on the second.
    for (auto [from, to] : tabs) {
        box(*p, from)->setFocus();
        QTest::keyClick(box(*p, from), Qt::Key_Tab);
        QCOMPARE(top->focusWidget(), box(*p, to));
    }
}

// Each control that acts on a click shows a hand pointer and its exact tooltip; the cmdBorrar row
// expects an empty tooltip with the hand pointer.
void ShellTest::tooltipsAndPointers() {
    auto p = scripted();
    p->app().open(Form2::kWindow);
    struct Case {
        const char* window;
        const char* control;
        const char* tooltip;
    };
    const Case cases[] = {
        {Form2::kWindow, Form2::Image7, "Instruccions"},
        {Form2::kWindow, Form2::Image6, "Què estic pagant de prèstecs?"},
        {Form2::kWindow, Form2::Image4, "Què em costaria demanar una nova hipoteca o renovar l'actual?"},
        {Form2::kWindow, Form2::Image5, "Què em costaria demanar un préstec personal?"},
        {Form2::kWindow, Form2::Image15,
         "Què em costaria reagrupar els meus préstecs en un préstec hipotecari?"},
        {Form2::kWindow, Form2::Image16,
         "Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos"},
        {Form2::kWindow, Form2::Image2, "Ajuda"},
        {Form2::kWindow, Form2::Image9, "Ajuda Links d' interès"},
        {Form2::kWindow, Form2::Image3, "Sortir del programa"},
        {frmPaso1::kWindow, frmPaso1::Image1, "Ajuda PAS 1"},
        {frmPaso1::kWindow, frmPaso1::Image14, "Què em costaria una nova hipoteca o renovar l'actual?"},
        {frmPaso1::kWindow, frmPaso1::Image12, "Sortida pantalla"},
        {frmPaso1::kWindow, frmPaso1::cmdExcelActual,
         "Generar full Excel amb les dades presentades a la pantalla"},
        {frmPaso1::kWindow, frmPaso1::cmdBorrar, ""},
        {frmLinks::kWindow, frmLinks::Label2, screens::FrmLinks::kAddresses[0]}, // the address it opens
    };
    for (const Case& c : cases) {
        // The returned window is not used; the call is there so that the window exists before its
        // control is looked up.
        p->app().window(c.window);
        QWidget* w = control(*p, c.window, c.control);
        QVERIFY2(w, c.control);
        // fromUtf8 because most expected tooltips carry accented characters.
        QCOMPARE(w->toolTip(), QString::fromUtf8(c.tooltip));
        QVERIFY2(w->cursor().shape() == Qt::PointingHandCursor, c.control);
    }
    // The help window's closing area is bare: the normal pointer, no tooltip.
    p->app().window(frmMonitor::kWindow);
    QWidget* area = control(*p, frmMonitor::kWindow, frmMonitor::Image1);
    QVERIFY(area);
    QCOMPARE(area->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(area->toolTip().isEmpty());
    // Decorative pictures keep the normal pointer.
    const auto pictures = p->windows().widget(Form2::kWindow)->findChildren<shell::Picture*>();
    // Guards the loop below against passing with nothing to check.
    QVERIFY(!pictures.isEmpty());
    for (shell::Picture* pic : pictures)
        QCOMPARE(pic->cursor().shape(), Qt::ArrowCursor);
    // The boxes keep the text pointer.
    QCOMPARE(box(*p, frmPaso1::Text2)->cursor().shape(), Qt::IBeamCursor);
}

// A 20 ms splash: right after start only the frameless splash exists, and the menu is not yet
// made.
void ShellTest::splashLeavesAfterItsInterval() {
    auto p = scripted(20);
    p->start();
    QWidget* splash = p->windows().widget(frmSplash::kWindow);
    QVERIFY(splash);
    QVERIFY(splash->isVisible());
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    // The QTRY checks poll the event loop until the splash's interval has run out and the
    // hand-over has happened.
    QVERIFY(!p->windows().widget(Form2::kWindow));
    QTRY_VERIFY(p->windows().widget(Form2::kWindow) && p->windows().widget(Form2::kWindow)->isVisible());
    // The splash's widget is removed on a later turn than the one that shows the menu; its model
    // window is already gone by then.
    QTRY_VERIFY(!p->windows().widget(frmSplash::kWindow));
    QVERIFY(!p->app().existing(frmSplash::kWindow));
}

// An hour's interval, so only the key can end the splash within the test.
void ShellTest::splashLeavesOnAKey() {
    auto p = scripted(3600 * 1000);
    p->start();
    QWidget* splash = p->windows().widget(frmSplash::kWindow);
    QVERIFY(splash);
    p->app().module1().CuotaPaso3 = 5; // the splash set them to 0 when it loaded
    // The key hands over at once: the menu is visible and the splash's model window is gone before
    // the call returns. Only its widget goes later.
    QTest::keyClick(splash, Qt::Key_A);
    QVERIFY(p->windows().widget(Form2::kWindow)->isVisible());
    QVERIFY(!p->app().existing(frmSplash::kWindow));
    QTRY_VERIFY(!p->windows().widget(frmSplash::kWindow));
    // The 5 set before the key is still there: handing over on a key did not zero the value again.
    QCOMPARE(p->app().module1().CuotaPaso3, 5.0);
}

// With no wait the splash may hand over while it is still being shown; the windows opened and
// hidden afterwards activate only windows that exist (run under the sanitizers in CI).
void ShellTest::splashWithNoWaitLeavesNothingBehind() {
    // With no wait, the hand-over can happen while the splash is still being shown.
    auto p = scripted(0);
    p->start();
    QTRY_VERIFY(p->windows().widget(Form2::kWindow) && p->windows().widget(Form2::kWindow)->isVisible());
    QVERIFY(!p->app().existing(frmSplash::kWindow));
    core::Window* menu = p->app().existing(Form2::kWindow);
    // The menu is the active model window once the splash has gone.
    QCOMPARE(p->app().active(), menu);
    p->app().open(frmPaso1::kWindow);
    // Exiting a screen hides it. Activation then falls back to the menu, which exists, as the next
    // check shows.
    p->app().userClicks(p->app().window(frmPaso1::kWindow).button(frmPaso1::Image12)); // exit: hidden
    QCOMPARE(p->app().active(), menu);
    QTRY_VERIFY(!p->windows().widget(frmSplash::kWindow));
}

// Scripted PlainDesktop: only the window manager's placing is involved, with no screen layout.
void ShellTest::windowsPlacedInTwips() {
    PlainDesktop d(true);
    QWidget* top = d.open(kPlaced);
    QVERIFY(top);
    // Small enough for its place on any screen the tests run on; placed again as at an activation.
    top->resize(200, 150);
    // Reapplies the model place in twips, as happens when the window is activated.
    d.windows.windowMoved(d.app.window(kPlaced), 1320, 1820);
    // Twips become pixels at the screen's logical DPI, measured from the screen's top-left corner.
    const qreal dpi = top->screen()->logicalDotsPerInchX();
    const QPoint origin = top->screen()->geometry().topLeft();
    const QPoint place = origin + QPoint(shell::twipsToPixels(1320, dpi), shell::twipsToPixels(1820, dpi));
    QCOMPARE(top->pos(), place);
    // At 96 DPI: 1320 twips × 96 / 1440 = 88 px, and 1820 × 96 / 1440 = 121.33, which becomes 121
    // px.
    if (qFuzzyCompare(dpi, 96.0)) QCOMPARE(top->pos() - origin, QPoint(88, 121));
    // A window without a place is centred on the screen when it first shows.
    QWidget* centred = d.open(kCentred);
    QVERIFY(centred);
    const QPoint centre = centred->screen()->availableGeometry().center();
    // A tolerance of 2 pixels in Manhattan distance allows for the rounding of halving odd sizes.
    QVERIFY((centred->geometry().center() - centre).manhattanLength() <= 2);
}

// Not scripted, so activation comes from the real window system, and the checks wait for it with
// QTRY.
void ShellTest::aWindowTheUserMovedStaysWhereTheUserPutIt() {
    PlainDesktop d(false);
    QWidget* other = d.open(kCentred);
    QWidget* placed = d.open(kPlaced);
    QTRY_COMPARE(QApplication::activeWindow(), placed);
    const QPoint place = placed->pos();

    // The user drags the placed window away, goes to the other one and back: it stays where the
    // user put it, for the rest of the run.
    placed->move(place + QPoint(150, 90));
    // Each activation is awaited through the model's active window, so the manager has handled it
    // before the next step.
    other->activateWindow();
    QTRY_COMPARE(d.app.active(), &d.app.window(kCentred));
    placed->activateWindow();
    QTRY_COMPARE(d.app.active(), &d.app.window(kPlaced));
    // Leaves time for any placing the activation might still post, before the position is read.
    QTest::qWait(50);
    QCOMPARE(placed->pos(), place + QPoint(150, 90));

    // A message box over it comes and goes, and the desktop gives the window its activation back:
    // that is no activation by the user, the window stays where it is.
    placed->move(place + QPoint(150, 90));
    // Set up before inform, which blocks in the message box's own loop until the callback clicks
    // OK.
    whenModal([](QWidget* m) { static_cast<QMessageBox*>(m)->button(QMessageBox::Ok)->click(); });
    d.app.inform("Prova");
    placed->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), placed);
    QTest::qWait(50);
    QCOMPARE(placed->pos(), place + QPoint(150, 90));
    // The model also sees the window given back by the desktop as the active one.
    QCOMPARE(d.app.active(), &d.app.window(kPlaced));
}

// Picking another language on the main menu makes every window again in it: the same windows
// shown, the one the user had moved where the user put it, the same one active, the household
// file's name and unsaved figures as they were.
void ShellTest::languageSwitchKeepsEveryWindowAsItWas() {
    // Builds the state that the switch must carry over: three windows shown, an unsaved edit, a
    // file name, and a moved step 1 that is the active window.
    auto p = scripted();
    core::App& app = p->app();
    app.open(Form2::kWindow);
    app.open(frmPaso1::kWindow);
    app.userEdits(app.window(frmPaso1::kWindow).field(frmPaso1::Text7), "120000");
    app.open(frmComparativa::kWindow);
    app.setFileName("llar.quotamira");
    QWidget* step1 = p->windows().widget(frmPaso1::kWindow);
    QTRY_VERIFY(step1->isVisible());
    // The window is moved by hand, as a user drag would move it.
    const QPoint moved = step1->pos() + QPoint(40, 30);
    step1->move(moved);
    // Lets the move be processed before the activation that follows.
    QTest::qWait(20);
    app.userActivates(app.window(frmPaso1::kWindow));
    const QString title = p->windows().widget(Form2::kWindow)->windowTitle();
    // The QPointer clears itself when the old menu widget is deleted, so the QTRY below shows the
    // windows are rebuilt, not only retranslated.
    QPointer<QWidget> oldMenu = p->windows().widget(Form2::kWindow);

    auto* list = control<QComboBox>(*p, Form2::kWindow, Form2::cboLanguage);
    QVERIFY(list);
    QCOMPARE(list->currentText(), QStringLiteral("Català"));
    // QComboBox emits activated only on a user pick, so the test emits it itself; setting the
    // index would not emit it.
    emit list->activated(list->findText(QStringLiteral("English")));
    QTRY_COMPARE(shell::currentLanguage(), shell::Language::English);
    // Waiting for the old menu to go means the rebuild has finished before the new widgets are
    // looked up.
    QTRY_VERIFY(!oldMenu);

    QCOMPARE(control<QComboBox>(*p, Form2::kWindow, Form2::cboLanguage)->currentText(),
             QStringLiteral("English"));
    QCOMPARE(control<QPushButton>(*p, Form2::kWindow, Form2::cmdSave)->text(), QStringLiteral("Save"));
    for (const char* name : {Form2::kWindow, frmPaso1::kWindow, frmComparativa::kWindow})
        QVERIFY2(p->windows().widget(name) && p->windows().widget(name)->isVisible(), name);
    QCOMPARE(app.active()->name(), std::string(frmPaso1::kWindow));
    QCOMPARE(p->windows().widget(frmPaso1::kWindow)->pos(), moved);
    QCOMPARE(app.window(frmPaso1::kWindow).text(frmPaso1::Text7), std::string("120000"));
    QCOMPARE(app.fileName(), std::string("llar.quotamira"));
    QVERIFY(app.unsaved());
    // The menu's title reads the same before and after the switch.
    QCOMPARE(p->windows().widget(Form2::kWindow)->windowTitle(), title);
    // The language is process-wide, so it is put back for the tests that follow, which expect
    // Catalan.
    shell::useLanguage(shell::Language::Catalan);
}

// The per-screen help is modal: a pick on the menu's list behind it (a screen reader's) changes
// nothing, and the list shows the language the program still speaks.
void ShellTest::languagePickedBehindTheHelpIsNotTaken() {
    // Real message boxes and modal windows, driven through whenModal.
    Application p(Application::Options{false, QString(), 2000});
    p.app().open(Form2::kWindow);
    p.app().open(frmPaso1::kWindow);
    QString shownBehind;
    // Runs inside the help's modal loop. It emits a pick on the menu list behind the help, reads
    // what the list shows, then closes the help through its closing area.
    whenModal([&](QWidget*) {
        auto* list = control<QComboBox>(p, Form2::kWindow, Form2::cboLanguage);
        list->setCurrentIndex(2);
        emit list->activated(2);
        shownBehind = list->currentText();
        QTest::mouseClick(control(p, frmMonitor::kWindow, frmMonitor::Image1), Qt::LeftButton);
    });
    // Pressing on the help picture opens the modal help and blocks in it until the callback closes
    // it.
    QTest::mousePress(control(p, frmPaso1::kWindow, frmPaso1::Image1), Qt::LeftButton);
    QTest::mouseRelease(control(p, frmPaso1::kWindow, frmPaso1::Image1), Qt::LeftButton);
    // Lets any pick that was queued during the modal loop arrive before the language and the
    // model's choice are checked.
    QCoreApplication::processEvents();
    QCOMPARE(shownBehind, QStringLiteral("Català"));
    QCOMPARE(shell::currentLanguage(), shell::Language::Catalan);
    // The model's choice is still index 0.
    QCOMPARE(p.app().window(Form2::kWindow).choice(Form2::cboLanguage).current(), 0);
}

// Every text a window shows, by widget: its title, captions, tooltips, accessible names and the
// grid's cells, keyed by window, widget and what the text is.
std::map<QString, QString> shownTexts(Application& p, const std::vector<const char*>& windows) {
    // Keyed text map, so that two runs can be compared key by key whatever order the widgets are
    // created in.
    std::map<QString, QString> texts;
    for (const char* name : windows) {
        QWidget* top = p.windows().widget(name);
        if (!top) continue;
        const QString window = QString::fromLatin1(name);
        texts[window + QStringLiteral(" title")] = top->windowTitle();
        // The texts of widgets with no name of their own (captions the layout wrote), all together.
        QStringList unnamed;
        // A widget can contribute its label or button text, up to 8 rows of a grid's cells, its
        // tooltip and its accessible name, all joined with " | ".
        for (QWidget* w : top->findChildren<QWidget*>()) {
            QStringList shown;
            if (auto* l = qobject_cast<QLabel*>(w)) shown << l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(w)) shown << b->text();
            if (auto* v = qobject_cast<QTableView*>(w); v && v->model())
                for (int r = 0; r < std::min(v->model()->rowCount(), 8); ++r)
                    for (int c = 0; c < v->model()->columnCount(); ++c)
                        shown << v->model()->index(r, c).data().toString();
            shown << w->toolTip() << w->accessibleName();
            // Empty strings are dropped, so a widget showing nothing adds no entry at all.
            shown.removeAll(QString());
            if (shown.isEmpty()) continue;
            // Widgets without an object name cannot be told apart across runs. Their texts are
            // pooled into one "captions" entry per window.
            if (w->objectName().isEmpty())
                unnamed << shown;
            else
                texts[window + QLatin1Char('.') + w->objectName()] = shown.join(QStringLiteral(" | "));
        }
        // Sorted, so that the order of the children does not make two equal sets of captions
        // differ.
        unnamed.sort();
        texts[window + QStringLiteral(" captions")] = unnamed.join(QStringLiteral(" | "));
    }
    return texts;
}

// After a switch, every window reads as it would in a program started in that language: no text
// is left in the language before.
void ShellTest::switchedWindowsReadAsIfStartedInTheLanguage() {
    // For Spanish and for English, the program started in that language gives the expected texts,
    // and a Catalan program switched to it must show exactly the same.
    const std::vector<const char*> windows = {Form2::kWindow,    frmPresentacion2::kWindow, frmPaso1::kWindow,
                                              frmPaso2::kWindow, frmPaso3::kWindow,         frmPaso4::kWindow,
                                              frmPaso5::kWindow, frmComparativa::kWindow,   frmAyuda::kWindow,
                                              frmLinks::kWindow};
    // Both runs open the same windows in the same order, ending with the menu again.
    auto openAll = [&](Application& p) {
        for (const char* name : windows)
            p.app().open(name);
        p.app().open(Form2::kWindow);
    };
    for (const shell::Language language : {shell::Language::Spanish, shell::Language::English}) {
        shell::useLanguage(language);
        // The process-wide language is set before building, so this program starts in it.
        auto fresh = scripted();
        openAll(*fresh);
        const std::map<QString, QString> want = shownTexts(*fresh, windows);
        // The first program is destroyed before the second is built, so the two programs' windows
        // never exist at once.
        fresh.reset();

        shell::useLanguage(shell::Language::Catalan);
        auto p = scripted();
        openAll(*p);
        // The switch is requested through the model with the language's code, not through the
        // menu's list.
        p->app().switchLanguage(shell::languageCode(language).toStdString());
        QTRY_COMPARE(shell::currentLanguage(), language);
        // Lets the rebuilt windows finish any deferred updates before their texts are read.
        QCoreApplication::processEvents();
        const std::map<QString, QString> got = shownTexts(*p, windows);
        QStringList differ;
        // Each mismatch is listed as "key: got instead of wanted", with "none" for a missing key,
        // so one failure reports every difference.
        for (const auto& [key, text] : want)
            if (auto it = got.find(key); it == got.end() || it->second != text)
                differ << key + QStringLiteral(": ") +
                              (it == got.end() ? QStringLiteral("none") : it->second) +
                              QStringLiteral(" instead of ") + text;
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
        // Equal sizes show that the switched program has no extra texts beyond those compared.
        QCOMPARE(got.size(), want.size());
    }
    // Restores the language the other tests expect.
    shell::useLanguage(shell::Language::Catalan);
}

void ShellTest::closeControlDoesWhatTheModelSays() {
    auto p = scripted();
    p->app().open(Form2::kWindow);
    p->app().open(frmPaso1::kWindow);
    QTest::keyClicks(box(*p, frmPaso1::Text2), QStringLiteral("700"));
    // A screen's close control is its exit button: hidden, figures kept.
    QVERIFY(!p->windows().widget(frmPaso1::kWindow)->close());
    // close() returned false, so the close was refused; the model window still exists, hidden, and
    // keeps the typed "700".
    QVERIFY(p->app().existing(frmPaso1::kWindow));
    QVERIFY(!p->windows().widget(frmPaso1::kWindow)->isVisible());
    QCOMPARE(box(*p, frmPaso1::Text2)->text(), QStringLiteral("700"));
    // The main menu's asks the exit question.
    p->platform().queueAnswer(core::Reply::No);
    // The queued No answers the exit question: close is refused and the program keeps running.
    QVERIFY(!p->windows().widget(Form2::kWindow)->close());
    QVERIFY(p->windows().widget(Form2::kWindow)->isVisible());
    QCOMPARE(p->platform().log().messages.back().text,
             std::string("Sortir de l'aplicació. Desitja continuar?"));
    QVERIFY(p->app().running());
    // Yes, and the figures typed are let go.
    p->platform().queueAnswer(core::Reply::Yes);
    // Two answers are queued and taken in order: Yes to the exit question, then Discard to the
    // question about the unsaved "700".
    p->platform().queueAnswer(core::Reply::Discard);
    p->windows().widget(Form2::kWindow)->close();
    // The program ended, and nothing was logged as a failure on the way.
    QVERIFY(p->platform().log().ended);
    QVERIFY(p->platform().log().failures.empty());
}

// The desktop's opener is heard when it ends: one that found no application, or failed, is told
// to the user with where the file is. It is handed the absolute name of the file written.
void ShellTest::failedHandOverTellsWhereTheFileIs() {
    // A shell script stands in for the desktop's opener. It writes its first argument, the path
    // handed to it, into `handed`, then exits with the case's status.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString handed = dir.filePath(QStringLiteral("handed"));
    const QString opener = dir.filePath(QStringLiteral("opener"));
    // Statuses 3 and 4 each give their own message, while 0 gives none. The third case answers Yes
    // and picks a file to keep the workbook as.
    const struct {
        int status;
        const char* message; // null: none
        const char* keepAs;  // the user takes the offer and saves the workbook as this
    } cases[] = {
        {3, "No s'ha trobat cap aplicació per obrir el full de càlcul. El fitxer és a: ", nullptr},
        {4, "No s'ha pogut obrir el full de càlcul. El fitxer és a: ", nullptr},
        {3, "No s'ha trobat cap aplicació per obrir el full de càlcul. El fitxer és a: ", "guardat.xlsx"},
        {0, nullptr, nullptr},
    };
    // The second option is a folder in the temporary directory.
    auto p = std::make_unique<Application>(
        Application::Options{true, dir.filePath(QStringLiteral("llibres")), 2000});
    p->platform().setOpener(opener);
    p->app().open(frmPaso1::kWindow);
    for (const auto& c : cases) {
        // Removed first, so the QTRY below waits for this case's run of the opener and not the
        // previous case's file.
        QFile::remove(handed);
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The script is rewritten for each case with that case's exit status; the path is quoted
        // for the shell.
        script.write(QStringLiteral("#!/bin/sh\nprintf %s \"$1\" > '%1'\nexit %2\n")
                         .arg(handed)
                         .arg(c.status)
                         .toUtf8());
        script.close();
        // Only the owner may run the script, which is enough for the opener to be started.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Message counts are measured from here, since the log keeps earlier cases' messages.
        const std::size_t before = p->platform().log().messages.size();
        // The answer is queued before the click, because the message is asked while the click is
        // handled.
        if (c.message) p->platform().queueAnswer(c.keepAs ? core::Reply::Yes : core::Reply::No);
        if (c.keepAs) p->platform().queueFileChoice(dir.filePath(QString::fromUtf8(c.keepAs)).toStdString());
        p->app().userClicks(p->app().window(frmPaso1::kWindow).button(frmPaso1::cmdExcelActual));
        // The log's last workbook is the one this click wrote.
        const std::string written = p->platform().log().workbooks.back();
        // The opener runs as a separate process, so its file is polled for rather than expected at
        // once.
        QTRY_VERIFY(QFile::exists(handed));
        QFile got(handed);
        QVERIFY(got.open(QIODevice::ReadOnly));
        QCOMPARE(got.readAll().toStdString(), written);
        QVERIFY(QFileInfo(QString::fromStdString(written)).isAbsolute());
        QVERIFY(QFile::exists(QString::fromStdString(written)));
        if (c.message) {
            QTRY_COMPARE(p->platform().log().messages.size(), before + 1);
            // The message is the fixed error line, the case's text with the absolute path, and the
            // offer to save elsewhere, joined by carriage returns.
            QCOMPARE(p->platform().log().messages.back().text, "Error #  429 se generó por Rendalix\r" +
                                                                   std::string(c.message) + written + "\r" +
                                                                   reports::kSaveElsewhereQuestion);
            if (c.keepAs) {
                // The very bytes written, under the user's name, readable by the user only.
                QFile kept(dir.filePath(QString::fromUtf8(c.keepAs)));
                QVERIFY(kept.open(QIODevice::ReadOnly));
                QFile original(QString::fromStdString(written));
                QVERIFY(original.open(QIODevice::ReadOnly));
                QCOMPARE(kept.readAll(), original.readAll());
                // The kept copy has no group or other read permission.
                QCOMPARE(kept.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
            }
        } else {
            // The opener has ended (it wrote its file): nothing more arrives once its end is heard.
            QTRY_VERIFY(p->platform().pendingOpeners() == 0);
            // Once no opener is pending, its end has been handled, so the unchanged count shows
            // status 0 produced no message.
            QCOMPARE(p->platform().log().messages.size(), before);
        }
    }
    QVERIFY(p->platform().log().failures.empty());
}

// The exit question over the menu, as the real desktop shows it.
void ShellTest::messageBoxesInCatalan() {
    Application p(Application::Options{false, QString(), 2000});
    p.app().open(Form2::kWindow);
    QStringList buttons;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString defaultButton;
    // The callback records the box's captions, title, icon and default button, then answers No so
    // the program keeps running.
    whenModal([&](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        for (QAbstractButton* b : box->buttons())
            buttons << shownCaption(b);
        title = box->windowTitle();
        icon = box->icon();
        // shownCaption drops the accelerator marks, so "&No" compares as "No".
        defaultButton = box->defaultButton() ? shownCaption(box->defaultButton()) : QString();
        box->button(QMessageBox::No)->click();
    });
    // Clicking Image3, the menu's exit picture, asks the question; the click blocks until the
    // callback answers.
    QTest::mouseClick(control(p, Form2::kWindow, Form2::Image3), Qt::LeftButton);
    buttons.sort();
    QCOMPARE(buttons, QStringList({QStringLiteral("No"), QStringLiteral("Sí")}));
    // Enter alone does not leave the program.
    QCOMPARE(defaultButton, QStringLiteral("No"));
    QCOMPARE(title, QStringLiteral("QUOTAMIRA"));
    QCOMPARE(icon, QMessageBox::Question);
    QVERIFY(p.app().running());
    QVERIFY(p.windows().widget(Form2::kWindow)->isVisible());
}

// `quotamira FILE` with a file that cannot be opened: the message stands over the main menu once
// the splash has gone by itself (a message over the splash went with it, and the program ended in
// a crash), and the program goes on at its menu.
void ShellTest::fileThatCannotBeOpenedAtStartIsToldOverTheMenu() {
    // A 20 ms splash, so that it goes by itself while the start-up file is still to be reported.
    Application p(Application::Options{false, QString(), 20});
    bool answered = false;
    bool splashGone = false;
    QString text;
    // QPointer, so that reading the parent later cannot touch a deleted widget.
    QPointer<QWidget> parent;
    // Captures, while the box is up, whether the splash's model window has already gone, what the
    // box says and what it sits over.
    whenModal([&](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        splashGone = !p.app().existing(frmSplash::kWindow);
        text = box->text();
        parent = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
        answered = true;
    });
    // The path does not exist, so opening it at start fails.
    p.start(QStringLiteral("/no/such/file.quotamira"));
    QTRY_VERIFY(answered);
    QVERIFY(splashGone);
    QVERIFY(text.startsWith(QStringLiteral("No es pot obrir el fitxer")));
    QCOMPARE(parent.data(), p.windows().widget(Form2::kWindow));
    QVERIFY(p.app().running());
    QVERIFY(p.windows().widget(Form2::kWindow)->isVisible());
    QCOMPARE(p.app().active(), p.app().existing(Form2::kWindow));
    QCOMPARE(p.app().fileName(), std::string());
}

// A file named like markup is told by its name, never as a heading and an image.
void ShellTest::messagesShowOutsideTextAsItIs() {
    // The file's content is not a household file, so openPath fails and a message naming the file
    // is shown.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("<h1>Fitxer<img src=x>.quotamira"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no és una llar");
    file.close();
    Application p(Application::Options{false, QString(), 2000});
    p.app().open(Form2::kWindow);
    QString text;
    // Starts as RichText, so that if the callback never ran the PlainText comparison fails.
    Qt::TextFormat format = Qt::RichText;
    whenModal([&](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    // openPath returns false on failure, after the message box has been answered.
    QVERIFY(!p.files().openPath(path));
    QVERIFY(text.contains(QStringLiteral("<h1>Fitxer<img src=x>.quotamira")));
    // QMessageBox's default AutoText format would render text that looks like markup; PlainText
    // shows the name as typed.
    QCOMPARE(format, Qt::PlainText);
}

// The question about unsaved figures: its three buttons in Catalan; Enter saves, Escape cancels.
void ShellTest::unsavedQuestionKeys() {
    // Each case sets its own whenModal before platform().message, which blocks until the key
    // closes the box.
    Application p(Application::Options{false, QString(), 2000});
    p.app().open(Form2::kWindow);
    const struct {
        Qt::Key key;
        core::Reply reply;
    } cases[] = {{Qt::Key_Return, core::Reply::Save}, {Qt::Key_Escape, core::Reply::Cancel}};
    for (const auto& c : cases) {
        QStringList buttons;
        // The captions are read from the box before the key answers it.
        whenModal([&](QWidget* m) {
            for (QAbstractButton* b : qobject_cast<QMessageBox*>(m)->buttons())
                buttons << shownCaption(b);
            QTest::keyClick(m, c.key);
        });
        // The reply comes back from the real box: Return picks the default, Save, and Escape the
        // Cancel button.
        const core::Reply got = p.platform().message(
            "Desar?", "QUOTAMIRA", core::MessageButtons::SaveDiscardCancel, core::MessageIcon::Question);
        QCOMPARE(got, c.reply);
        buttons.sort();
        QCOMPARE(buttons, QStringList({QStringLiteral("Cancel·la"), QStringLiteral("Desa"),
                                       QStringLiteral("Descarta")}));
    }
}

// The buttons are Qt's own, in the language chosen, Catalan included.
void ShellTest::messageBoxButtonsSpeakTheLanguage() {
    // Each case switches the process-wide language before raising a box, and reads its button
    // captions sorted.
    Application p(Application::Options{false, QString(), 2000});
    const struct {
        shell::Language language;
        core::MessageButtons buttons;
        std::vector<const char*> captions; // sorted
    } cases[] = {
        {shell::Language::Catalan, core::MessageButtons::YesNo, {"No", "Sí"}},
        {shell::Language::Catalan, core::MessageButtons::Ok, {"D'acord"}},
        {shell::Language::Catalan,
         core::MessageButtons::SaveDiscardCancel,
         {"Cancel·la", "Desa", "Descarta"}},
        {shell::Language::Spanish, core::MessageButtons::YesNo, {"No", "Sí"}},
        {shell::Language::Spanish, core::MessageButtons::Ok, {"Aceptar"}},
        {shell::Language::Spanish,
         core::MessageButtons::SaveDiscardCancel,
         {"Cancelar", "Descartar", "Guardar"}},
        {shell::Language::English, core::MessageButtons::YesNo, {"No", "Yes"}},
        {shell::Language::English, core::MessageButtons::Ok, {"OK"}},
        {shell::Language::English, core::MessageButtons::SaveDiscardCancel, {"Cancel", "Discard", "Save"}},
    };
    for (const auto& c : cases) {
        shell::useLanguage(c.language);
        QStringList captions;
        whenModal([&](QWidget* m) {
            for (QAbstractButton* b : qobject_cast<QMessageBox*>(m)->buttons())
                captions << shownCaption(b);
            // Escape closes the box whatever buttons it has; the reply is not checked here.
            QTest::keyClick(m, Qt::Key_Escape);
        });
        p.platform().message("?", "QUOTAMIRA", c.buttons, core::MessageIcon::Question);
        captions.sort();
        QStringList expected;
        for (const char* caption : c.captions)
            expected << QString::fromUtf8(caption);
        QCOMPARE(captions, expected);
    }
    // Puts back the language the other tests expect.
    shell::useLanguage(shell::Language::Catalan);
}

// The help opens on the press, and its modal loop runs inside mousePress until the callback closes
// it. So every check after the press sees the help already gone.
void ShellTest::modalHelpRunsUntilClosed() {
    Application p(Application::Options{false, QString(), 2000});
    p.app().open(frmPaso1::kWindow);
    bool wasModal = false;
    bool stepText = false;
    std::string marker;
    whenModal([&](QWidget* m) {
        // The modal widget must be the help window itself, and it must be modal.
        wasModal = m == p.windows().widget(frmMonitor::kWindow) && m->isModal();
        // While the help is up, PasoAyuda holds "PASO1"; once it is closed it is empty again.
        marker = p.app().module1().PasoAyuda;
        if (auto* t = control(p, frmMonitor::kWindow, frmMonitor::txtPaso1)) stepText = t->isVisibleTo(m);
        QTest::mouseClick(control(p, frmMonitor::kWindow, frmMonitor::Image1), Qt::LeftButton);
    });
    // The help button acts on the press itself.
    QTest::mousePress(control(p, frmPaso1::kWindow, frmPaso1::Image1), Qt::LeftButton);
    QVERIFY(wasModal);
    QVERIFY(stepText);
    QCOMPARE(marker, std::string("PASO1"));
    QVERIFY(p.app().module1().PasoAyuda.empty());
    QVERIFY(!p.app().existing(frmMonitor::kWindow));
    QCOMPARE(p.app().active(), &p.app().window(frmPaso1::kWindow));
    // Ends the press begun before the help opened, so the press and release are sent as a pair.
    QTest::mouseRelease(control(p, frmPaso1::kWindow, frmPaso1::Image1), Qt::LeftButton);
}

// Builds a bare model window with one grid, without any screen, to test the Qt model over it
// directly.
void ShellTest::gridModelFollowsTheModelGrid() {
    shell::QtPlatform platform;
    platform.setScripted(true);
    // A factory that makes no windows; the one window here is constructed by hand.
    core::App app(platform, [](core::App&, const std::string&) { return std::unique_ptr<core::Window>(); });
    core::Window window(app, kGridWindow, "");
    core::Grid& grid = window.addGrid(kGrid);

    // The model reads the model grid through the pointer it is given.
    shell::GridModel model(&grid);
    // The tester checks the model's consistency on every change the test makes, and reports
    // through QtTest.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    // Even with no rows the model reports 5 columns.
    QCOMPARE(model.columnCount(), 5);

    std::vector<core::GridRow> rows(4);
    // Row 0 is given a text and a colour, row 3 a text with no colour, and the other cells are
    // left default.
    rows[0][0] = {"TERMINI", core::rgb(255, 192, 128)};
    rows[3][1] = {"340,02", std::nullopt};
    grid.fill(std::move(rows));
    // reload is called after each fill before the model is read.
    model.reload();
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("TERMINI"));
    QCOMPARE(model.index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 192, 128));
    // A cell with no colour returns no background brush, so the view's own background shows.
    QVERIFY(!model.index(3, 1).data(Qt::BackgroundRole).isValid());
    // The cell "340,02" reads right-aligned and "TERMINI" left-aligned.
    QCOMPARE(model.index(3, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
             int(Qt::AlignRight));
    QCOMPARE(model.index(0, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
             int(Qt::AlignLeft));
    // Cells are not editable.
    QVERIFY(!(model.flags(model.index(1, 1)) & Qt::ItemIsEditable));

    // An empty fill brings the model back to 0 rows once reloaded.
    grid.fill({});
    model.reload();
    QCOMPARE(model.rowCount(), 0);
    grid.fill(std::vector<core::GridRow>(2));
    model.reload();
    // After detach the model reports no rows, though the grid still holds 2.
    model.detach();
    QCOMPARE(model.rowCount(), 0);
}

// A large grid goes into a single QTableView, bound by name through a Binder, with no screen
// involved.
void ShellTest::bigGridAppearsInOneView() {
    shell::QtPlatform platform;
    platform.setScripted(true);
    core::App app(platform, [](core::App&, const std::string&) { return std::unique_ptr<core::Window>(); });
    core::Window window(app, kGridWindow, "");
    core::Grid& grid = window.addGrid(kGrid);
    // The grid is hidden before binding, so the view is first checked to follow that state.
    grid.setVisible(false);

    QWidget root;
    auto* view = new QTableView(&root);
    // The object name is what lets the Binder pair this view with the model grid `kGrid`.
    view->setObjectName(kGrid);
    view->resize(400, 300);
    shell::Binder binder(app, window, &root);
    // Every control of the window found its widget.
    QVERIFY(binder.unbound().empty());
    root.show();
    // The view follows the model grid's hidden state once bound.
    QVERIFY(!view->isVisibleTo(&root));

    // Each row's first cell holds its own index, so any row read back can be checked against its
    // position.
    std::vector<core::GridRow> rows(32767);
    for (std::size_t r = 0; r < rows.size(); ++r)
        rows[r][0].text = std::to_string(r);
    grid.fill(std::move(rows));
    // The widths are in twips, and the view gets them as pixels.
    grid.setWidths({600, 1000, 1300, 1300, 1300});
    grid.setVisible(true);
    QVERIFY(view->isVisibleTo(&root));
    QCOMPARE(view->model()->rowCount(), 32767);
    // Column 1's 1000 twips are converted through twipsToPixels at the view's DPI.
    QCOMPARE(view->columnWidth(1), shell::twipsToPixels(1000, view));
    QVERIFY(view->horizontalHeader()->isHidden());
    view->scrollToBottom();
    // After scrolling to the bottom, the row under a point 3 px above the viewport's lower edge is
    // the last one, index 32766. The view is polled until its layout has caught up.
    QTRY_COMPARE(view->indexAt(QPoint(5, view->viewport()->height() - 3)).row(), 32766);
    QCOMPARE(view->model()->index(32766, 0).data().toString(), QStringLiteral("32766"));
    // Unbound, the view forgets the model grid.
    binder.unbind();
    // After unbinding, the view's model reports 0 rows.
    QCOMPARE(view->model()->rowCount(), 0);
}

// Runs offscreen unless the environment names a platform, so the tests need no display.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    // setUpApplication runs before any test builds a window.
    shell::setUpApplication();
    ShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "shell_test.moc"
