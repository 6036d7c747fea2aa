// The designed layouts through the real shell: every window's model controls have their widgets
// (splash, main menu, Steps 1 to 5, information windows, comparison); a shown schedule grid of Steps 2 to 5
// lies over what it is meant to cover and never over the instalment label, the detail button,
// cmdExcell or Step 3's calculate button (at any window size), no caption or button is cut, each
// explanation and help text shows in its own viewer, in the language the program speaks (also after
// the main menu's switch), and the comparison shows its figures whole.
// CTest runs it at 96 dots per inch and with 144-dpi fonts on 96-dpi pixels.
#include "screens/comparison_names.h"
#include "screens/info_windows_names.h"
#include "screens/menu_names.h"
#include "screens/panel_names.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"
#include "screens/step5_names.h"
#include "shell/application.h"
#include "shell/binder.h"
#include "shell/language.h"
#include "shell/pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using shell::Application;
using shell::Language;

namespace {

std::unique_ptr<Application> scripted() {
    return std::make_unique<Application>(Application::Options{true, QString(), 2000});
}

// Opens a window as its opener does; the per-screen help with the marker its screen sets.
QWidget* open(Application& p, const QString& window, const QString& marker = QStringLiteral("PASO1")) {
    if (window == QLatin1String(frmMonitor::kWindow)) p.app().module1().PasoAyuda = marker.toStdString();
    p.app().open(window.toStdString());
    // The designed layout inside its window.
    QWidget* top = p.windows().content(window.toStdString());
    if (top) QCoreApplication::processEvents();
    return top;
}

QWidget* control(Application& p, const QString& window, const QString& name) {
    return p.windows().controlWidget(window.toStdString(), name.toStdString());
}

// The centre of a widget, in its window's coordinates.
QPoint centreIn(const QWidget* w, const QWidget* top) {
    return w->mapTo(top, w->rect().center());
}

// What the user sees at that point: the widget there, or one of its children.
bool shownAt(const QWidget* top, const QPoint& point, const QWidget* expected) {
    const QWidget* there = top->childAt(point);
    return there && (there == expected || expected->isAncestorOf(there));
}

void typeInto(Application& p, const QString& window, const char* box, const QString& text) {
    auto* e = qobject_cast<QLineEdit*>(control(p, window, QString::fromLatin1(box)));
    QVERIFY2(e, box);
    e->setFocus();
    e->end(false);
    QTest::keyClicks(e, text);
}

void click(Application& p, const QString& window, const char* name) {
    QWidget* w = control(p, window, QString::fromLatin1(name));
    QVERIFY2(w, name);
    QTest::mouseClick(w, Qt::LeftButton);
}

// The program speaks a language ("ca", "es", "en") while it lives, Catalan again afterwards.
class SpokenLanguage {
public:
    explicit SpokenLanguage(const QString& code) { shell::useLanguage(*shell::languageFromCode(code)); }
    ~SpokenLanguage() { shell::useLanguage(Language::Catalan); }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;
};

} // namespace

class LayoutsTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasItsWidget_data();
    void everyControlHasItsWidget();
    void step2TabOrder();
    void tabFollowsTheScreensOrder();
    void shownGridsCoverOnlyTheirPart_data();
    void shownGridsCoverOnlyTheirPart();
    void nothingIsCut_data();
    void nothingIsCut();
    void eachExplanationInItsFrame_data();
    void eachExplanationInItsFrame();
    void screenHelpShowsItsScreensText_data();
    void screenHelpShowsItsScreensText();
    void helpTextsInTheProgramsLanguage_data();
    void helpTextsInTheProgramsLanguage();
    void helpTextsFollowTheMenusLanguage();
    void comparisonShowsEveryFigureWhole();
    void comparisonHelpUsesTheTablesWord();
};

void LayoutsTest::everyControlHasItsWidget_data() {
    QTest::addColumn<QString>("window");
    for (const char* w : {frmSplash::kWindow, Form2::kWindow, frmPaso1::kWindow, frmPaso2::kWindow,
                          frmPaso3::kWindow, frmPaso4::kWindow, frmPaso5::kWindow, frmPresentacion2::kWindow,
                          frmMonitor::kWindow, frmAyuda::kWindow, frmLinks::kWindow, frmComparativa::kWindow})
        QTest::newRow(w) << QString::fromLatin1(w);
}

void LayoutsTest::everyControlHasItsWidget() {
    QFETCH(QString, window);
    auto p = scripted();
    QWidget* top = open(*p, window);
    QVERIFY(top);
    // The designed layout, not the generic scrolling list.
    QVERIFY(!qobject_cast<QScrollArea*>(top));
    const auto& unbound = p->windows().binder(window.toStdString())->unbound();
    QString names;
    for (const std::string& n : unbound)
        names += QString::fromStdString(n) + u' ';
    QVERIFY2(unbound.empty(), qPrintable(QStringLiteral("no widget for: ") + names));
    // Every viewer found its text among the resources.
    for (const QTextBrowser* viewer : top->findChildren<QTextBrowser*>())
        QVERIFY2(!viewer->toPlainText().trimmed().isEmpty(), qPrintable(viewer->objectName()));
    // What reacts to a click shows the pointing hand; the close area of the per-screen help and
    // the pictures that only decorate keep the arrow.
    for (const QAbstractButton* b : top->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(top) || b->parentWidget()->inherits("QAbstractScrollArea")) continue;
        const bool bare = window == QLatin1String(frmMonitor::kWindow) &&
                          b->objectName() == QLatin1String(frmMonitor::Image1);
        QVERIFY2(b->cursor().shape() == (bare ? Qt::ArrowCursor : Qt::PointingHandCursor),
                 qPrintable(b->objectName()));
    }
    for (const QWidget* picture : top->findChildren<shell::Picture*>())
        QCOMPARE(picture->cursor().shape(), Qt::ArrowCursor);
}

// Tab walks every window as its screen orders it, whatever the layout built first.
void LayoutsTest::tabFollowsTheScreensOrder() {
    for (const char* w : {frmPaso1::kWindow, frmPaso2::kWindow, frmPaso3::kWindow, frmPaso4::kWindow,
                          frmPaso5::kWindow, frmComparativa::kWindow, Form2::kWindow, frmLinks::kWindow,
                          frmPresentacion2::kWindow, frmAyuda::kWindow}) {
        auto p = scripted();
        QWidget* top = open(*p, QString::fromLatin1(w));
        QVERIFY(top);
        QStringList expected;
        for (const core::Control* c : p->app().window(w).tabOrder()) {
            const QWidget* x = p->windows().controlWidget(w, c->name());
            if (x && (x->focusPolicy() & Qt::TabFocus)) expected << QString::fromStdString(c->name());
        }
        QVERIFY(!expected.isEmpty());
        QStringList walked;
        QWidget* at = p->windows().controlWidget(w, expected.front().toStdString());
        while (walked.size() < expected.size()) {
            if ((at->focusPolicy() & Qt::TabFocus) && top->isAncestorOf(at)) walked << at->objectName();
            at = at->nextInFocusChain();
        }
        QCOMPARE(walked, expected);
    }
}

// The expenses first, then the terms and rates of both panels.
void LayoutsTest::step2TabOrder() {
    auto p = scripted();
    const QString w = QLatin1String(frmPaso2::kWindow);
    QWidget* top = open(*p, w);
    QVERIFY(top);
    QStringList expected;
    for (const char* name : frmPaso2::Text1.elements)
        expected << QLatin1String(name);
    for (const char* name : frmPaso2::Text2.elements)
        expected << QLatin1String(name);
    for (const char* name : {frmPaso2::txtPlazos, frmPaso2::txtInt, frmPaso2::txtPlazos2, frmPaso2::txtInt2})
        expected << QLatin1String(name);
    QWidget* at = control(*p, w, expected.front());
    QStringList visited;
    for (int k = 0; k < expected.size(); ++k) {
        visited << at->objectName();
        at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisibleTo(top))
            at = at->nextInFocusChain();
    }
    QCOMPARE(visited, expected);
}

void LayoutsTest::shownGridsCoverOnlyTheirPart_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("exitButton"); // left with this button and opened again first; empty: not left
    QTest::addColumn<QStringList>("fill");   // box, text, box, text...
    QTest::addColumn<QStringList>("clicks"); // calculate and detail buttons, in order
    QTest::addColumn<QStringList>("grids");
    QTest::addColumn<QStringList>("covered");   // controls a shown grid lies over
    QTest::addColumn<QStringList>("uncovered"); // controls that stay in sight
    const QStringList step2Fill{QLatin1String(frmPaso2::txtPlazos),  QStringLiteral("240"),
                                QLatin1String(frmPaso2::txtInt),     QStringLiteral("4,5"),
                                QLatin1String(frmPaso2::txtPlazos2), QStringLiteral("360"),
                                QLatin1String(frmPaso2::txtInt2),    QStringLiteral("3")};
    const QStringList step2Clicks{QLatin1String(frmPaso2::Image9), QLatin1String(frmPaso2::Command9),
                                  QLatin1String(frmPaso2::Image10), QLatin1String(frmPaso2::Command13)};
    const QStringList step2Covered{QLatin1String(frmPaso2::Text11),    QLatin1String(frmPaso2::Text12),
                                   QLatin1String(frmPaso2::txtImp),    QLatin1String(frmPaso2::txtTotal2),
                                   QLatin1String(frmPaso2::txtPlazos), QLatin1String(frmPaso2::Image10)};
    const QStringList step2Uncovered{QLatin1String(frmPaso2::Label20), QLatin1String(frmPaso2::Label68),
                                     QLatin1String(frmPaso2::Command9), QLatin1String(frmPaso2::Command13),
                                     QLatin1String(frmPaso2::cmdExcell)};
    QTest::newRow("Step 2") << frmPaso2::kWindow << QString() << step2Fill << step2Clicks
                            << QStringList{QLatin1String(frmPaso2::Grid1), QLatin1String(frmPaso2::Grid2)}
                            << step2Covered << step2Uncovered;
    // Left with its exit button and opened again, Step 2 places its kept grids the same way.
    QTest::newRow("Step 2 after its exit")
        << frmPaso2::kWindow << QString::fromLatin1(frmPaso2::Image8) << step2Fill << step2Clicks
        << QStringList{QLatin1String(frmPaso2::Grid1), QLatin1String(frmPaso2::Grid2)} << step2Covered
        << step2Uncovered;
    QTest::newRow("Step 3")
        << frmPaso3::kWindow << QString()
        << QStringList{QLatin1String(frmPaso3::txtGastos2), QStringLiteral("6000"),
                       QLatin1String(frmPaso3::txtPlazos2), QStringLiteral("24"),
                       QLatin1String(frmPaso3::txtInt2),    QStringLiteral("9")}
        << QStringList{QLatin1String(frmPaso3::Image10), QLatin1String(frmPaso3::Command13)}
        << QStringList{QLatin1String(frmPaso3::Grid2)}
        << QStringList{QLatin1String(frmPaso3::Text12), QLatin1String(frmPaso3::Text1(4)),
                       QLatin1String(frmPaso3::txtGastos2), QLatin1String(frmPaso3::txtTotal2),
                       QLatin1String(frmPaso3::txtInt2)}
        << QStringList{QLatin1String(frmPaso3::Label68),   QLatin1String(frmPaso3::Command13),
                       QLatin1String(frmPaso3::cmdExcell), QLatin1String(frmPaso3::Image10),
                       QLatin1String(frmPaso3::Text3),     QLatin1String(frmPaso3::Text4)};
    QTest::newRow("Step 4")
        << frmPaso4::kWindow << QString()
        << QStringList{QLatin1String(frmPaso4::txtGastos1), QStringLiteral("10000"),
                       QLatin1String(frmPaso4::txtPlazos),  QStringLiteral("240"),
                       QLatin1String(frmPaso4::txtInt),     QStringLiteral("4,5"),
                       QLatin1String(frmPaso4::txtGastos2), QStringLiteral("20000"),
                       QLatin1String(frmPaso4::txtPlazos2), QStringLiteral("360"),
                       QLatin1String(frmPaso4::txtInt2),    QStringLiteral("3")}
        << QStringList{QLatin1String(frmPaso4::Image9), QLatin1String(frmPaso4::Command9),
                       QLatin1String(frmPaso4::Image10), QLatin1String(frmPaso4::Command13)}
        << QStringList{QLatin1String(frmPaso4::Grid1), QLatin1String(frmPaso4::Grid2)}
        << QStringList{QLatin1String(frmPaso4::Text1(3)), QLatin1String(frmPaso4::Text2(4)),
                       QLatin1String(frmPaso4::txtImp2),  QLatin1String(frmPaso4::txtGastos1),
                       QLatin1String(frmPaso4::txtInt2),  QLatin1String(frmPaso4::Image9)}
        << QStringList{QLatin1String(frmPaso4::Label20),   QLatin1String(frmPaso4::Label68),
                       QLatin1String(frmPaso4::Command9),  QLatin1String(frmPaso4::Command13),
                       QLatin1String(frmPaso4::cmdExcell), QLatin1String(frmPaso4::Text1(2))};
}

void LayoutsTest::shownGridsCoverOnlyTheirPart() {
    QFETCH(QString, window);
    QFETCH(QString, exitButton);
    QFETCH(QStringList, fill);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, grids);
    QFETCH(QStringList, covered);
    QFETCH(QStringList, uncovered);
    auto p = scripted();
    QWidget* top = open(*p, window);
    QVERIFY(top);
    auto calculateAndShow = [&] {
        for (int k = 0; k + 1 < fill.size(); k += 2)
            typeInto(*p, window, qPrintable(fill[k]), fill[k + 1]);
        for (const QString& c : clicks)
            click(*p, window, qPrintable(c));
    };
    calculateAndShow();
    if (!exitButton.isEmpty()) {
        click(*p, window, qPrintable(exitButton));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const core::Window* kept = p->app().existing(window.toStdString());
        QVERIFY(kept && !kept->isShown());
        top = open(*p, window);
        QVERIFY(top);
        // Opened again, its activation hides the grids; the detail buttons show them again.
        for (const QString& c : clicks)
            if (c == QLatin1String(simulationPanel::Command9) ||
                c == QLatin1String(simulationPanel::Command13))
                click(*p, window, qPrintable(c));
    }
    QVERIFY(p->platform().log().messages.empty());

    // As laid out first, then with the window made larger and smaller: the grids follow.
    const QSize designed = top->size();
    for (QSize size : {designed, designed + QSize(180, 140), designed}) {
        top->window()->resize(size);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents(); // the placement after the window's own layout
        for (const QString& g : grids) {
            auto* grid = qobject_cast<QTableView*>(control(*p, window, g));
            QVERIFY2(grid && grid->isVisible(), qPrintable(g));
            QVERIFY(grid->model()->rowCount() > 10);
            QVERIFY2(top->rect().contains(QRect(grid->pos(), grid->size())), qPrintable(g));
        }
        for (const QString& name : uncovered) {
            QWidget* w = control(*p, window, name);
            QVERIFY2(w && w->isVisible(), qPrintable(name));
            const QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
            for (const QString& g : grids) {
                QWidget* grid = control(*p, window, g);
                QVERIFY2(!QRect(grid->pos(), grid->size()).intersects(r),
                         qPrintable(g + QStringLiteral(" covers ") + name));
            }
            QVERIFY2(shownAt(top, centreIn(w, top), w), qPrintable(name + QStringLiteral(" hidden")));
        }
        for (const QString& name : covered) {
            QWidget* w = control(*p, window, name);
            QVERIFY2(w, qPrintable(name));
            bool under = false;
            for (const QString& g : grids)
                under = under || shownAt(top, centreIn(w, top), control(*p, window, g));
            QVERIFY2(under, qPrintable(name + QStringLiteral(" not under a grid")));
        }
    }
}

void LayoutsTest::nothingIsCut_data() {
    everyControlHasItsWidget_data();
}

// Captions, wrapped texts and buttons get at least the room their text needs; boxes are never
// squeezed below their height; nothing lies outside the window. As the window opens, and made as
// small as it lets itself be made.
void LayoutsTest::nothingIsCut() {
    QFETCH(QString, window);
    auto p = scripted();
    QWidget* top = open(*p, window);
    QVERIFY(top);
    for (const bool smallest : {false, true}) {
        // Wrapped texts grow taller as the window narrows, and the window's minimum with them:
        // shrink it a few times over, as a user dragging its corner would.
        for (int k = 0; smallest && k < 5; ++k) {
            top->window()->resize(top->minimumSize());
            QCoreApplication::processEvents();
        }
        const QRect inside = top->rect();
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(top) || w->parentWidget()->inherits("QAbstractScrollArea")) continue;
            const QString what = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                           : w->objectName();
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
                if (l->wordWrap()) {
                    QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(l->text()));
                } else {
                    QVERIFY2(l->width() >= l->sizeHint().width() && l->height() >= l->sizeHint().height(),
                             qPrintable(l->text()));
                }
            } else if (auto* b = qobject_cast<QPushButton*>(w)) {
                QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                QVERIFY2(e->height() >= e->minimumSizeHint().height(), qPrintable(what));
            }
            if (qobject_cast<QTableView*>(w)) continue; // hidden grids are placed when shown
            QVERIFY2(inside.contains(QRect(w->mapTo(top, QPoint(0, 0)), w->size())), qPrintable(what));
        }
    }
}

void LayoutsTest::eachExplanationInItsFrame_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("title");
    struct Row {
        const char* language;
        int button;
        const char* title;
    };
    // Spanish and English explanations are longer or shorter: each must still fit its frame.
    static constexpr Row rows[] = {
        {"ca", 1, "1.- Situació Actual"},
        {"ca", 2, "2.- Despeses i Simulador Hipoteca"},
        {"ca", 3, "3.- Altres préstecs"},
        {"ca", 4, "4.- Reagrupament"},
        {"ca", 5, "5.- Percentatge"},
        {"ca", 6, "6.- Més Informació"},
        {"ca", 7, "Sortir del programa"},
        {"es", 1, "1.- Situación Actual"},
        {"es", 2, "2.- Gastos y Simulador Hipoteca"},
        {"es", 3, "3.- Otros préstamos"},
        {"es", 4, "4.- Reagrupación"},
        {"es", 5, "5.- Porcentaje"},
        {"es", 6, "6.- Más Información"},
        {"es", 7, "Salir del programa"},
        {"en", 1, "1.- Current Situation"},
        {"en", 2, "2.- Expenses and Mortgage Simulator"},
        {"en", 3, "3.- Other loans"},
        {"en", 4, "4.- Regrouping"},
        {"en", 5, "5.- Percentage"},
        {"en", 6, "6.- More Information"},
        {"en", 7, "Quit the program"},
    };
    for (const Row& r : rows)
        QTest::addRow("%s %d", r.language, r.button)
            << QString::fromLatin1(r.language) << r.button << QString::fromUtf8(r.title);
}

// A click on a picture of the row shows its explanation whole, in its own rounded frame inside
// the panel, and nothing of the others.
void LayoutsTest::eachExplanationInItsFrame() {
    QFETCH(QString, language);
    QFETCH(int, button);
    QFETCH(QString, title);
    const SpokenLanguage spoken(language);
    auto p = scripted();
    const QString w = QLatin1String(frmPresentacion2::kWindow);
    QWidget* top = open(*p, w);
    QVERIFY(top);
    const QRect before = top->geometry();
    click(*p, w, frmPresentacion2::kPictures[std::size_t(button - 1)]);
    QCoreApplication::processEvents();
    QWidget* panel = top->findChild<QWidget*>(QLatin1String(frmPresentacion2::Frame2));
    QVERIFY(panel);
    for (int k = 1; k <= 7; ++k) {
        const auto at = std::size_t(k - 1);
        auto* text =
            qobject_cast<QTextBrowser*>(control(*p, w, QLatin1String(frmPresentacion2::kExplanations[at])));
        QWidget* shape = control(*p, w, QLatin1String(frmPresentacion2::kFrames[at]));
        QVERIFY(text && shape);
        QCOMPARE(text->isVisibleTo(top), k == button);
        QCOMPARE(shape->isVisibleTo(top), k == button);
        if (k != button) continue;
        QVERIFY2(text->toPlainText().startsWith(title), qPrintable(text->toPlainText().left(60)));
        QVERIFY(shape->isAncestorOf(text));
        QVERIFY(panel->rect().contains(QRect(shape->mapTo(panel, QPoint(0, 0)), shape->size())));
        // Sized to its text: all of it shows without scrolling.
        QCOMPARE(text->verticalScrollBar()->maximum(), 0);
    }
    // Choosing another explanation never moves or resizes the window.
    QCOMPARE(top->geometry(), before);
    QVERIFY(p->app().running());
}

void LayoutsTest::screenHelpShowsItsScreensText_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("step");
    const std::pair<const char*, const char*> headings[] = {
        {"ca", "Pantalla %1"}, {"es", "Pantalla %1"}, {"en", "Screen %1"}};
    for (auto [language, heading] : headings)
        for (int k = 1; k <= 5; ++k)
            QTest::addRow("%s PASO%d", language, k)
                << QString::fromLatin1(language) << QString::fromLatin1(heading) << k;
}

// The text of the screen that asked, over the picture's page; the close area over the picture's
// close badge (its centre at 728, 534 of the 800 x 600 picture).
void LayoutsTest::screenHelpShowsItsScreensText() {
    QFETCH(QString, language);
    QFETCH(QString, heading);
    QFETCH(int, step);
    const SpokenLanguage spoken(language);
    auto p = scripted();
    const QString w = QLatin1String(frmMonitor::kWindow);
    QWidget* top = open(*p, w, QStringLiteral("PASO%1").arg(step));
    QVERIFY(top);
    for (int k = 1; k <= 5; ++k) {
        auto* text = qobject_cast<QTextBrowser*>(
            control(*p, w, QLatin1String(frmMonitor::kStepHelp[static_cast<std::size_t>(k - 1)])));
        QVERIFY(text);
        QCOMPARE(text->isVisibleTo(top), k == step);
        if (k == step) {
            QVERIFY2(text->toPlainText().startsWith(heading.arg(step)),
                     qPrintable(text->toPlainText().left(60)));
            QVERIFY(shownAt(top, centreIn(text, top), text));
        }
    }
    QWidget* close = control(*p, w, QLatin1String(frmMonitor::Image1));
    const QPoint badge(top->width() * 728 / 800, top->height() * 534 / 600);
    QVERIFY(shownAt(top, badge, close));
    QCOMPARE(close->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(close->toolTip().isEmpty());
}

void LayoutsTest::helpTextsInTheProgramsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("viewer");
    QTest::addColumn<QString>("words");
    struct Row {
        const char* language;
        const char* window;
        const char* marker;
        const char* viewer;
        const char* words;
    };
    static constexpr Row rows[] = {
        {"ca", frmPresentacion2::kWindow, "", frmPresentacion2::Text1,
         "INSTRUCCIONS PER FER SERVIR EL PROGRAMA"},
        {"es", frmPresentacion2::kWindow, "", frmPresentacion2::Text1, "INSTRUCCIONES PARA USAR EL PROGRAMA"},
        {"en", frmPresentacion2::kWindow, "", frmPresentacion2::Text1, "INSTRUCTIONS FOR USING THE"},
        {"ca", frmAyuda::kWindow, "", frmAyuda::Text1, "PAS 4: Quant em costaria reagrupar"},
        {"es", frmAyuda::kWindow, "", frmAyuda::Text1, "PASO 4: ¿Cuánto me costaría reagrupar"},
        {"en", frmAyuda::kWindow, "", frmAyuda::Text1, "STEP 4: How much would regrouping every debt"},
        {"ca", frmMonitor::kWindow, "COMPARATIVA", frmMonitor::txtComparativa, "Comparativa: quant pagaré"},
        {"es", frmMonitor::kWindow, "COMPARATIVA", frmMonitor::txtComparativa, "Comparativa: ¿cuánto pagaré"},
        {"en", frmMonitor::kWindow, "COMPARATIVA", frmMonitor::txtComparativa,
         "Comparison: how much will I pay"},
    };
    for (const Row& r : rows)
        QTest::addRow("%s %s", r.language,
                      r.viewer == frmMonitor::txtComparativa ? "comparison help" : r.window)
            << QString::fromLatin1(r.language) << QString::fromLatin1(r.window)
            << QString::fromLatin1(r.marker) << QString::fromLatin1(r.viewer) << QString::fromUtf8(r.words);
}

// The instructions and help windows show the pages of the language the program speaks.
void LayoutsTest::helpTextsInTheProgramsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, marker);
    QFETCH(QString, viewer);
    QFETCH(QString, words);
    const SpokenLanguage spoken(language);
    auto p = scripted();
    QWidget* top = open(*p, window, marker);
    QVERIFY(top);
    auto* text = qobject_cast<QTextBrowser*>(control(*p, window, viewer));
    QVERIFY(text && text->isVisibleTo(top));
    QVERIFY2(text->toPlainText().contains(words), qPrintable(text->toPlainText().left(80)));
}

// Picking another language on the main menu shows the open instructions and help in it, the
// explanation the user had chosen still the one shown.
void LayoutsTest::helpTextsFollowTheMenusLanguage() {
    const SpokenLanguage spoken(QStringLiteral("ca"));
    auto p = scripted();
    const QString instructions = QLatin1String(frmPresentacion2::kWindow);
    const QString help = QLatin1String(frmAyuda::kWindow);
    QVERIFY(open(*p, QLatin1String(Form2::kWindow)));
    QVERIFY(open(*p, instructions));
    click(*p, instructions, frmPresentacion2::Image4);
    QVERIFY(open(*p, help));
    QPointer<QWidget> oldHelp = p->windows().widget(help.toStdString());

    auto* list = qobject_cast<QComboBox*>(
        control(*p, QLatin1String(Form2::kWindow), QLatin1String(Form2::cboLanguage)));
    QVERIFY(list);
    emit list->activated(list->findText(QStringLiteral("English")));
    QTRY_COMPARE(shell::currentLanguage(), Language::English);
    QTRY_VERIFY(!oldHelp);

    const auto shownText = [&](const QString& window, const char* viewer) {
        auto* text = qobject_cast<QTextBrowser*>(control(*p, window, QLatin1String(viewer)));
        return text && text->isVisibleTo(text->window()) ? text->toPlainText() : QString();
    };
    QVERIFY(shownText(instructions, frmPresentacion2::Text1)
                .startsWith(QStringLiteral("INSTRUCTIONS FOR USING")));
    QVERIFY(shownText(instructions, frmPresentacion2::txt4).startsWith(QStringLiteral("4.- Regrouping")));
    QVERIFY(shownText(help, frmAyuda::Text1).contains(QStringLiteral("STEP 1: What do my loans cost me?")));
}

// A household owing twenty millions: every figure of the comparison shows whole in its column,
// none elided with "…", and the table leaves no figure behind a scroll bar.
void LayoutsTest::comparisonShowsEveryFigureWhole() {
    auto p = scripted();
    // Seen first with nothing calculated, its columns as narrow as they come.
    QVERIFY(open(*p, QLatin1String(frmComparativa::kWindow)));
    QVERIFY(open(*p, QLatin1String(frmPaso1::kWindow)));
    typeInto(*p, QLatin1String(frmPaso1::kWindow), frmPaso1::Text1, QStringLiteral("4,5"));
    typeInto(*p, QLatin1String(frmPaso1::kWindow), frmPaso1::Text6, QStringLiteral("80000"));
    typeInto(*p, QLatin1String(frmPaso1::kWindow), frmPaso1::Text7, QStringLiteral("20000000"));
    QVERIFY(open(*p, QLatin1String(frmPaso2::kWindow)));
    typeInto(*p, QLatin1String(frmPaso2::kWindow), frmPaso2::txtPlazos, QStringLiteral("120"));
    typeInto(*p, QLatin1String(frmPaso2::kWindow), frmPaso2::txtInt, QStringLiteral("3,5"));
    click(*p, QLatin1String(frmPaso2::kWindow), frmPaso2::Image9);
    QWidget* top = open(*p, QLatin1String(frmComparativa::kWindow));
    QVERIFY(top);
    auto* table = qobject_cast<QTableView*>(
        control(*p, QLatin1String(frmComparativa::kWindow), QLatin1String(frmComparativa::GridComparativa)));
    QVERIFY(table);
    QCoreApplication::processEvents();
    // The item view's text room: the cell less its grid line and a margin on each side.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const QAbstractItemModel* model = table->model();
    int millions = 0;
    for (int r = 1; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString text = model->index(r, c).data().toString();
            const int room = table->columnWidth(c) - (table->showGrid() ? 1 : 0) - 2 * margin;
            QCOMPARE(table->fontMetrics().elidedText(text, table->textElideMode(), room), text);
            if (text.contains(QRegularExpression(QStringLiteral("^[-+]?\\d{2}\\.\\d{3}\\.\\d{3},"))))
                ++millions;
        }
    }
    QVERIFY2(millions >= 2, "the case has figures of tens of millions");
    // The window grew with its table: nothing of it beyond the window's right edge.
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    QVERIFY2(table->mapTo(table->window(), QPoint(table->width(), 0)).x() <= table->window()->width(),
             qPrintable(QStringLiteral("table %1 wide in a window %2 wide")
                            .arg(table->width())
                            .arg(table->window()->width())));
}

// The help calls an out-of-date row by the word the table marks it with, and by no other.
void LayoutsTest::comparisonHelpUsesTheTablesWord() {
    auto p = scripted();
    const QString w = QLatin1String(frmMonitor::kWindow);
    QWidget* top = open(*p, w, QStringLiteral("COMPARATIVA"));
    QVERIFY(top);
    auto* text = qobject_cast<QTextBrowser*>(control(*p, w, QLatin1String(frmMonitor::txtComparativa)));
    QVERIFY(text && text->isVisibleTo(top));
    const QString help = text->toPlainText();
    QVERIFY(help.contains(QStringLiteral("(desfasada)")));
    QVERIFY2(!help.contains(QStringLiteral("desactualitz")), qPrintable(help));
}

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    shell::setUpApplication();
    LayoutsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "layouts_test.moc"
