// What makes the program usable by keyboard, by screen reader and at any scale: the schedule
// view (headings in sight, selection, copying the shown figures), the contrast of the results,
// windows kept on the screen, accessible names, and the keys that act.
#include "calc/amounts.h"
#include "screens/comparison_names.h"
#include "screens/info_windows_names.h"
#include "screens/menu_names.h"
#include "screens/panel.h"
#include "screens/savings_names.h"
#include "screens/simulations.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"
#include "screens/step5_names.h"
#include "screens/stress_names.h"
#include "shell/application.h"
#include "shell/binder.h"
#include "shell/grid_model.h"
#include "shell/language.h"
#include "shell/paper/chart_window.h"
#include "shell/paper/comparison_chart.h"
#include "shell/paper/schedule_chart.h"
#include "shell/schedule_view.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QClipboard>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

using shell::Application;

namespace {

// The names and captions checked word for word are the Catalan ones; in another language (the
// accessibility checks run again in Spanish and English) every control must still be named, and
// apart from the others.
bool inCatalan() {
    return shell::currentLanguage() == shell::Language::Catalan;
}

std::unique_ptr<Application> scripted() {
    return std::make_unique<Application>(Application::Options{true, QString(), 2000});
}

template <class W = QWidget> W* control(Application& p, const char* window, const char* name) {
    auto* w = qobject_cast<W*>(p.windows().controlWidget(window, name));
    if (!w) qWarning("no widget %s.%s", window, name);
    return w;
}

void typeInto(Application& p, const char* window, const char* name, const char* text) {
    auto* box = control<QLineEdit>(p, window, name);
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, QString::fromUtf8(text));
}

// Step 2's renewal panel: 150 000 at 4,5 % over 360 terms, its schedule shown.
void renewalSchedule(Application& p) {
    p.app().open(frmPaso1::kWindow);
    typeInto(p, frmPaso1::kWindow, frmPaso1::Text7, "150000");
    p.app().open(frmPaso2::kWindow);
    typeInto(p, frmPaso2::kWindow, frmPaso2::txtPlazos, "360");
    typeInto(p, frmPaso2::kWindow, frmPaso2::txtInt, "4,5");
    QTest::mouseClick(control(p, frmPaso2::kWindow, frmPaso2::Image9), Qt::LeftButton);
    QTest::mouseClick(control(p, frmPaso2::kWindow, frmPaso2::Command9), Qt::LeftButton);
}

// WCAG relative luminance and contrast ratio.
double luminance(QColor c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a label's text as painted in its window: the background is the colour most of
// its pixels have, the text the colour that stands out most from it (the core of a glyph is drawn
// in the text colour itself, its antialiased edge in between).
double paintedContrast(QWidget* label) {
    QWidget* top = label->window();
    // Scrolled into sight first, where the window is smaller than its layout.
    if (auto* scroll = qobject_cast<QScrollArea*>(top)) scroll->ensureWidgetVisible(label);
    QCoreApplication::processEvents();
    const QImage image = top->grab(QRect(label->mapTo(top, QPoint(0, 0)), label->size()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    const QColor background(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                            })->first);
    double best = 1;
    for (auto& [rgb, n] : counts)
        best = std::max(best, contrast(QColor(rgb), background));
    return best;
}

// Every window a screen reader walks, the per-screen help, the comparison, the rate stress window
// and the savings window included.
constexpr const char* kWalkedWindows[] = {Form2::kWindow,      frmPresentacion2::kWindow, frmPaso1::kWindow,
                                          frmPaso2::kWindow,   frmPaso3::kWindow,         frmPaso4::kWindow,
                                          frmPaso5::kWindow,   frmAyuda::kWindow,         frmLinks::kWindow,
                                          frmMonitor::kWindow, frmComparativa::kWindow,   frmEstres::kWindow,
                                          frmEstalvis::kWindow};

} // namespace

class UsabilityTest : public QObject {
    Q_OBJECT

private slots:
    void scheduleHeadingsStayInSight();
    void scheduleCopiesTheShownFigures();
    void scheduleGrowsWithItsWindow();
    void resultsReadAtAaContrast();
    void everyWindowOnTheScreenAndEveryButtonReachable();
    void everyFocusableControlHasItsOwnName();
    void enterCalculatesAndChangedResultsAreMarked();
    void firstFocusIsABoxTheUserTypesInto();
    void chartFollowsItsPanel();
    void screenReaderWalk();
};

void UsabilityTest::scheduleHeadingsStayInSight() {
    auto p = scripted();
    renewalSchedule(*p);
    auto* view = control<shell::ScheduleView>(*p, frmPaso2::kWindow, frmPaso2::Grid1);
    QVERIFY(view && view->isVisible());
    QHeaderView* header = view->horizontalHeader();
    QVERIFY(header->isVisible());
    const QStringList headings = {QStringLiteral("TERMINI"), QStringLiteral("QUOTA"),
                                  QStringLiteral("CAP.AMORTIZ."), QStringLiteral("INTERESSOS"),
                                  QStringLiteral("CAP.PENDT.")};
    for (int c = 0; c < 5; ++c)
        QCOMPARE(view->model()->headerData(c, Qt::Horizontal).toString(), headings[c]);
    // The headings row is the header, not a row that scrolls away; the model keeps it.
    QVERIFY(view->isRowHidden(0));
    QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("QUOTA"));
    view->scrollToBottom();
    QVERIFY(header->isVisible());
    QCOMPARE(header->mapTo(view, QPoint(0, 0)).y(), view->frameWidth());
    // Model texts stay; the view shows grouped amounts with two decimals, right-aligned.
    QCOMPARE(view->model()->index(3, 4).data().toString(), QStringLiteral("149802,47"));
    QCOMPARE(view->model()->index(3, 3).data(shell::GridModel::ShownRole).toString(),
             QStringLiteral("562,50"));
    QCOMPARE(view->model()->index(3, 4).data(shell::GridModel::ShownRole).toString(),
             QStringLiteral("149.802,47"));
    QCOMPARE(view->model()->index(3, 0).data(shell::GridModel::ShownRole).toString(), QStringLiteral("1"));
    QCOMPARE(view->model()->index(365, 2).data(shell::GridModel::ShownRole).toString(),
             QStringLiteral("Total Amortitzat"));
    QCOMPARE(view->model()->index(3, 4).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
             int(Qt::AlignRight));
}

void UsabilityTest::scheduleCopiesTheShownFigures() {
    auto p = scripted();
    renewalSchedule(*p);
    auto* view = control<shell::ScheduleView>(*p, frmPaso2::kWindow, frmPaso2::Grid1);
    QCOMPARE(view->focusPolicy(), Qt::StrongFocus);
    QClipboard* clipboard = QApplication::clipboard();

    // A range of rows from the keyboard: the first term, then Shift+Down.
    view->setFocus();
    view->setCurrentIndex(view->model()->index(3, 0));
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    clipboard->setText(QStringLiteral("antic"));
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("1\t760,03\t197,53\t562,50\t149.802,47\n"
                                               "2\t760,03\t198,27\t561,76\t149.604,20\n"));

    // The context menu's "Copia", on the totals row: empty cells stay in their columns.
    QAction* copy = view->copyAction();
    QVERIFY(view->actions().contains(copy));
    QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(copy->text(), QStringLiteral("Copia"));
    view->clearSelection();
    view->selectRow(366);
    copy->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("\t\t150.001,54\t123.609,26\t\n"));

    // Everything: the headings first, then every row, 370 lines.
    view->selectAll();
    copy->trigger();
    const QStringList lines = clipboard->text().split(u'\n');
    QCOMPARE(lines.size(), 371); // the last line feed ends the last row
    QCOMPARE(lines[0], QStringLiteral("TERMINI\tQUOTA\tCAP.AMORTIZ.\tINTERESSOS\tCAP.PENDT."));
    QCOMPARE(lines[362], QStringLiteral("360\t760,03\t757,20\t2,83\t-1,54"));

    // Nothing selected leaves the clipboard as it was.
    view->clearSelection();
    clipboard->setText(QStringLiteral("antic"));
    copy->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("antic"));
}

void UsabilityTest::scheduleGrowsWithItsWindow() {
    auto p = scripted();
    renewalSchedule(*p);
    QWidget* window = p->windows().widget(frmPaso2::kWindow);
    auto* view = control<shell::ScheduleView>(*p, frmPaso2::kWindow, frmPaso2::Grid1);
    const int before = view->height();
    // Larger than the layout needs, whatever the screen gave the window at first.
    const QSize layout = p->windows().content(frmPaso2::kWindow)->size();
    window->resize(layout + QSize(200, 300));
    QTRY_VERIFY(view->height() >= before + 250);
    QVERIFY(view->width() > 0);
}

void UsabilityTest::resultsReadAtAaContrast() {
    auto p = scripted();
    p->app().open(frmPaso1::kWindow);
    typeInto(*p, frmPaso1::kWindow, frmPaso1::Text7, "150000");
    typeInto(*p, frmPaso1::kWindow, frmPaso1::Text20, "8000");
    for (const screens::Simulation& s : screens::kSimulations) {
        const char* window = s.window;
        const screens::PanelControls& controls = s.controls;
        p->app().open(window);
        typeInto(*p, window, controls.terms, "360");
        typeInto(*p, window, controls.interest, "4,5");
        QTest::mouseClick(control(*p, window, controls.calculate), Qt::LeftButton);
        auto* label = control<QLabel>(*p, window, controls.label);
        QVERIFY(label->text().startsWith(QStringLiteral("Quota de ")) && label->text().size() > 12);
        const double ratio = paintedContrast(label);
        qInfo("%s.%s: %.2f:1", window, controls.label, ratio);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1.%2 %3:1")
                                              .arg(QLatin1String(window), QLatin1String(controls.label))
                                              .arg(ratio)));
    }
    p->app().open(frmPaso5::kWindow);
    for (const char* name : {frmPaso5::Label18, frmPaso5::Label19, frmPaso5::Label20}) {
        auto* label = control<QLabel>(*p, frmPaso5::kWindow, name);
        const double ratio = paintedContrast(label);
        qInfo("%s.%s: %.2f:1", frmPaso5::kWindow, name, ratio);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1.%2 %3:1")
                                              .arg(QLatin1String(frmPaso5::kWindow), QLatin1String(name))
                                              .arg(ratio)));
    }
}

void UsabilityTest::everyWindowOnTheScreenAndEveryButtonReachable() {
    auto p = scripted();
    p->app().module1().PasoAyuda = "PASO2";
    for (const char* name :
         {Form2::kWindow, frmPresentacion2::kWindow, frmPaso1::kWindow, frmPaso2::kWindow, frmPaso3::kWindow,
          frmPaso4::kWindow, frmPaso5::kWindow, frmAyuda::kWindow, frmLinks::kWindow, frmMonitor::kWindow}) {
        p->app().open(name);
        QWidget* top = p->windows().widget(name);
        QVERIFY2(top && top->isVisible(), name);
        QCoreApplication::processEvents();
        const QRect area = top->screen()->availableGeometry();
        QVERIFY2(area.contains(top->frameGeometry()), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                                     .arg(QLatin1String(name))
                                                                     .arg(top->x())
                                                                     .arg(top->y())
                                                                     .arg(top->width())
                                                                     .arg(top->height())));
        // The scrolling layout is the window itself, or lies inside a dialog (the modal help).
        auto* scroll = qobject_cast<QScrollArea*>(top);
        if (!scroll) scroll = top->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        for (QAbstractButton* b : p->windows().content(name)->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(top) || b->parentWidget()->inherits("QAbstractScrollArea")) continue;
            if (scroll) scroll->ensureWidgetVisible(b, 0, 0);
            QCoreApplication::processEvents();
            const QRect r(b->mapTo(top, QPoint(0, 0)), b->size());
            QVERIFY2(top->rect().contains(r),
                     qPrintable(QStringLiteral("%1.%2").arg(QLatin1String(name), b->objectName())));
        }
        p->app().hide(p->app().window(name));
    }
}

// Every focusable control below an accessible node, as a screen reader walks it; a table counts
// once, not cell by cell.
void focusableControls(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& found) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child) continue;
        if (child->state().focusable) found.push_back(child);
        if (child->role() != QAccessible::Table) focusableControls(child, found);
    }
}

void UsabilityTest::everyFocusableControlHasItsOwnName() {
    auto p = scripted();
    p->app().module1().PasoAyuda = "PASO1";
    for (const char* name : kWalkedWindows) {
        p->app().open(name);
        QWidget* top = p->windows().widget(name);
        QVERIFY2(top, name);
        std::vector<QAccessibleInterface*> controls;
        focusableControls(QAccessible::queryAccessibleInterface(top), controls);
        QVERIFY2(!controls.empty(), name);
        std::map<QString, int> names;
        QStringList unnamed;
        for (QAccessibleInterface* c : controls) {
            const QString spoken = c->text(QAccessible::Name).trimmed();
            QObject* o = c->object();
            if (spoken.isEmpty())
                unnamed << (o ? o->objectName() + QStringLiteral("/") +
                                    QLatin1String(o->metaObject()->className())
                              : QStringLiteral("?"));
            // Boxes, tables and buttons are told apart by their names: both panels' "Veure detall"
            // say which panel they show.
            if (c->role() == QAccessible::EditableText || c->role() == QAccessible::Table ||
                c->role() == QAccessible::Button)
                ++names[spoken];
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(
                                        QLatin1String(name), unnamed.join(QStringLiteral(", ")))));
        for (const auto& [spoken, count] : names)
            QVERIFY2(count == 1, qPrintable(QStringLiteral("%1: %2 controls named \"%3\"")
                                                .arg(QLatin1String(name))
                                                .arg(count)
                                                .arg(spoken)));
        p->app().hide(p->app().window(name));
    }
    // What the names say: row and column, panel and caption, group, row and caption.
    auto spoken = [&](const char* window, const char* box) {
        return QAccessible::queryAccessibleInterface(control(*p, window, box))->text(QAccessible::Name);
    };
    // The language list says what it is, in the language the program speaks.
    QCOMPARE(QAccessible::queryAccessibleInterface(control(*p, Form2::kWindow, Form2::cboLanguage))
                 ->text(QAccessible::Description),
             QCoreApplication::translate("Form2", "Llengua del programa"));
    if (!inCatalan()) return;
    QCOMPARE(spoken(frmPaso1::kWindow, frmPaso1::Text1), QStringLiteral("Hipoteca, % Tipus"));
    QCOMPARE(spoken(frmPaso2::kWindow, frmPaso2::txtPlazos2),
             QStringLiteral("DEMANAR HIPOTECA NOVA, Terminis"));
    QCOMPARE(spoken(frmPaso5::kWindow, frmPaso5::Text3(5)),
             QStringLiteral("DEMANAR HIPOTECA NOVA, QUOTA HIPOTECA (ve de la pantalla 4)"));
}

void UsabilityTest::enterCalculatesAndChangedResultsAreMarked() {
    auto p = scripted();
    renewalSchedule(*p);
    auto* label = control<QLabel>(*p, frmPaso2::kWindow, frmPaso2::Label20);
    auto* grid = control(*p, frmPaso2::kWindow, frmPaso2::Grid1);
    const QString calculated = label->text();
    auto marked = [](QWidget* w) {
        return w->font().strikeOut() &&
               w->accessibleDescription() == QString::fromUtf8(shell::kOutOfDateText);
    };
    QVERIFY(!marked(label) && !marked(grid));

    // A changed term leaves the figures as they were, marked; Enter works them out again.
    typeInto(*p, frmPaso2::kWindow, frmPaso2::txtPlazos, "0");
    QCOMPARE(label->text(), calculated);
    QVERIFY(marked(label) && marked(grid));
    QCOMPARE(label->toolTip(), QString::fromUtf8(shell::kOutOfDateText));
    QTest::keyClick(control(*p, frmPaso2::kWindow, frmPaso2::txtPlazos), Qt::Key_Return);
    QVERIFY(label->text() != calculated);
    QVERIFY(!marked(label) && !marked(grid));
    // Enter in the rate and the additional amount boxes too; a box without a calculation ignores it.
    for (const char* box : {frmPaso2::txtInt, frmPaso2::txtGastos1}) {
        typeInto(*p, frmPaso2::kWindow, box, "1");
        QVERIFY2(marked(label), box);
        QTest::keyClick(control(*p, frmPaso2::kWindow, box), Qt::Key_Return);
        QVERIFY2(!marked(label), box);
    }
    typeInto(*p, frmPaso2::kWindow, frmPaso2::txtPlazos2, "12");
    QTest::keyClick(control(*p, frmPaso2::kWindow, frmPaso2::txtPlazos2), Qt::Key_Return);
    // The second panel has no rate: Enter asks for it, as its calculate button does.
    QCOMPARE(p->platform().log().messages.size(), std::size_t(1));
    QCOMPARE(p->platform().log().messages.back().text,
             std::string("Introdueixi el tipus d'interès anual (%)"));

    // Step 5: Enter in the income box; a changed income marks every percentage, band still said.
    p->app().open(frmPaso5::kWindow);
    typeInto(*p, frmPaso5::kWindow, frmPaso5::txtIngMensu, "2000");
    QTest::keyClick(control(*p, frmPaso5::kWindow, frmPaso5::txtIngMensu), Qt::Key_Return);
    auto* share = control<QLineEdit>(*p, frmPaso5::kWindow, frmPaso5::Text2(1));
    QVERIFY(!share->text().isEmpty());
    QVERIFY(!share->font().strikeOut());
    typeInto(*p, frmPaso5::kWindow, frmPaso5::txtIngMensu, "0");
    QVERIFY(share->font().strikeOut());
    QVERIFY(share->accessibleDescription().startsWith(QStringLiteral("Precaució")) ||
            share->accessibleDescription().startsWith(QStringLiteral("Situació de risc")) ||
            share->accessibleDescription().startsWith(QStringLiteral("Tranquil·litat")));
    QVERIFY(share->accessibleDescription().endsWith(QString::fromUtf8(shell::kOutOfDateText)));
    auto* whole = control<QLineEdit>(*p, frmPaso5::kWindow, frmPaso5::txtAllRenew2);
    QVERIFY(whole->font().strikeOut());
    QTest::keyClick(control(*p, frmPaso5::kWindow, frmPaso5::txtIngMensu), Qt::Key_Backspace);
    QVERIFY(!share->font().strikeOut()); // the income it was worked out from again
    QVERIFY(!whole->font().strikeOut());
    // A personal loan the renewal keeps changes the whole share, not the mortgage's own.
    p->app().open(frmPaso1::kWindow);
    typeInto(*p, frmPaso1::kWindow, frmPaso1::Text13, "300");
    p->app().open(frmPaso5::kWindow);
    QVERIFY(!share->font().strikeOut());
    QVERIFY(whole->font().strikeOut());
}

void UsabilityTest::firstFocusIsABoxTheUserTypesInto() {
    auto p = scripted();
    for (const char* name :
         {frmPaso1::kWindow, frmPaso2::kWindow, frmPaso3::kWindow, frmPaso4::kWindow, frmPaso5::kWindow}) {
        p->app().open(name);
        QWidget* top = p->windows().widget(name);
        QApplication::setActiveWindow(top);
        QCoreApplication::processEvents();
        auto* box = qobject_cast<QLineEdit*>(top->focusWidget());
        QVERIFY2(box && !box->isReadOnly(),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name),
                                                         top->focusWidget() ? top->focusWidget()->objectName()
                                                                            : QStringLiteral("-"))));
        p->app().hide(p->app().window(name));
    }
}

// The chart of a panel shows its last calculation: the outstanding capital month by month and the
// year's interest and capital adding up to the schedule's totals; a changed box marks it out of
// date without redrawing it, the next calculation redraws it. Esc puts it away, the button brings
// the same window back. Before any calculation the button says so.
void UsabilityTest::chartFollowsItsPanel() {
    auto p = scripted();
    p->platform().queueAnswer(core::Reply::Ok);
    p->app().open(frmPaso2::kWindow);
    QTest::mouseClick(control(*p, frmPaso2::kWindow, frmPaso2::cmdChart2), Qt::LeftButton);
    QCOMPARE(p->platform().log().messages.size(), std::size_t(1));
    QVERIFY(p->platform().log().messages[0].text.starts_with("Encara no s'ha calculat la quota"));
    QVERIFY(!p->paper().chartWindow(frmPaso2::kWindow, frmPaso2::Image10));

    renewalSchedule(*p);
    screens::SimulationPanel& panel = *screens::simulationPanels(p->app().window(frmPaso2::kWindow))[0];
    QTest::mouseClick(control(*p, frmPaso2::kWindow, frmPaso2::cmdChart1), Qt::LeftButton);
    auto* window =
        qobject_cast<shell::ChartWindow*>(p->paper().chartWindow(frmPaso2::kWindow, frmPaso2::Image9));
    QVERIFY(window && window->isVisible());
    QVERIFY(window->windowTitle().contains(QStringLiteral("Pantalla 2")) &&
            window->windowTitle().contains(QStringLiteral("RENOVAR HIPOTECA ACTUAL")));
    auto* chart = qobject_cast<shell::paper::ScheduleChart*>(window->chart());
    QVERIFY(chart);

    // Every point drawn lies on the schedule: month 0 the capital, month t the outstanding after
    // term t; the bars add up to the totals.
    auto checkAgainst = [&](const calc::Schedule& schedule, double capital) {
        const QList<QPointF> points = chart->capitalLine()->points();
        QVERIFY(points.size() > 2);
        QCOMPARE(points.front(), QPointF(0, capital));
        QCOMPARE(points.back().x(), double(schedule.rows.size()));
        for (const QPointF& point : points)
            if (point.x() > 0) QCOMPARE(point.y(), schedule.rows[std::size_t(point.x()) - 1].outstanding);
        double interest = 0, repaid = 0;
        for (int k = 0; k < chart->interestBars()->count(); ++k) {
            interest += chart->interestBars()->at(k);
            repaid += chart->repaidBars()->at(k);
        }
        QCOMPARE(calc::Redondear(interest, 2), calc::Redondear(schedule.totalInterest, 2));
        QCOMPARE(calc::Redondear(repaid, 2), calc::Redondear(schedule.totalRepaid, 2));
    };
    checkAgainst(panel.schedule(), 150000);
    QCOMPARE(chart->capitalLine()->points().back().y(), -1.54);
    QVERIFY(!chart->isOutOfDate());

    typeInto(*p, frmPaso2::kWindow, frmPaso2::txtInt, "5"); // 4,55 %
    QVERIFY(chart->isOutOfDate());
    QVERIFY(chart->accessibleDescription().startsWith(QStringLiteral("Gràfic desfasat")));
    QCOMPARE(chart->capitalLine()->points().back().y(), -1.54);

    QTest::mouseClick(control(*p, frmPaso2::kWindow, frmPaso2::Image9), Qt::LeftButton);
    QVERIFY(!chart->isOutOfDate());
    QCOMPARE(panel.lastCalculation()->rate, 4.55);
    checkAgainst(panel.schedule(), 150000);
    QVERIFY(chart->capitalLine()->points().back().y() != -1.54);

    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QTest::mouseClick(control(*p, frmPaso2::kWindow, frmPaso2::cmdChart1), Qt::LeftButton);
    QCOMPARE(p->paper().chartWindow(frmPaso2::kWindow, frmPaso2::Image9), window);
    QVERIFY(window->isVisible());
    QCOMPARE(p->platform().log().messages.size(), std::size_t(1));

    // The comparison draws the options with a total: the current mortgage has no instalment and is
    // never repaid, so only the renewal, its debt the schedule's.
    p->app().open(frmComparativa::kWindow);
    QTest::mouseClick(control(*p, frmComparativa::kWindow, frmComparativa::cmdChart), Qt::LeftButton);
    auto* comparisonWindow =
        qobject_cast<shell::ChartWindow*>(p->paper().chartWindow(frmComparativa::kWindow, ""));
    QVERIFY(comparisonWindow && comparisonWindow->isVisible());
    auto* comparison = qobject_cast<shell::paper::ComparisonChart*>(comparisonWindow->chart());
    QVERIFY(comparison);
    QCOMPARE(comparison->debtLines().size(), 1);
    // Said in words, with the plurals right for one option.
    const QString renewal = QString::fromStdString(screens::optionName(1));
    QVERIFY2(comparison->accessibleDescription().startsWith(QStringLiteral("Comparació d'una sola opció. ") +
                                                            renewal + QStringLiteral(": ")),
             qPrintable(comparison->accessibleDescription()));
    QCOMPARE(comparison->debtLines()[0]->name(), renewal);
    QCOMPARE(comparison->debtLines()[0]->points().back(),
             QPointF(double(panel.schedule().rows.size()), panel.schedule().rows.back().outstanding));
    QCOMPARE(comparison->totalBars()->at(0), 360 * panel.lastCalculation()->instalment);
}

// What a screen reader walking the program hears: every window says it is a window; the help
// window's close area is named and reached by Tab; each chart is reached by Tab with a name and the
// chart in words; buttons and boxes that look alike say their panel or what they hold; a hidden
// schedule says it is not showing; a cell is read as the view shows it.
void UsabilityTest::screenReaderWalk() {
    auto p = scripted();
    auto spoken = [&](const char* window, const char* name) {
        return QAccessible::queryAccessibleInterface(control(*p, window, name))->text(QAccessible::Name);
    };

    p->app().module1().PasoAyuda = "PASO2";
    for (const char* name : kWalkedWindows) {
        p->app().open(name);
        QWidget* top = p->windows().widget(name);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(top);
        QVERIFY2(window->role() == QAccessible::Window || window->role() == QAccessible::Dialog,
                 qPrintable(QStringLiteral("%1: role %2").arg(QLatin1String(name)).arg(int(window->role()))));
        QCOMPARE(window->text(QAccessible::Name), top->windowTitle());
        if (std::string_view(name) == frmMonitor::kWindow && inCatalan()) {
            auto* close = control<QAbstractButton>(*p, frmMonitor::kWindow, frmMonitor::Image1);
            QVERIFY(close->focusPolicy() & Qt::TabFocus);
            QCOMPARE(spoken(frmMonitor::kWindow, frmMonitor::Image1), QStringLiteral("Tanca l'ajuda"));
        }
        p->app().hide(p->app().window(name));
    }

    // Alike buttons and boxes, named apart.
    const struct {
        const char *window, *box, *name;
    } names[] = {
        {frmPaso2::kWindow, frmPaso2::Image9, "Calcular Hipoteca, RENOVAR HIPOTECA ACTUAL"},
        {frmPaso2::kWindow, frmPaso2::Image10, "Calcular Hipoteca, DEMANAR HIPOTECA NOVA"},
        {frmPaso2::kWindow, frmPaso2::Command9, "Veure detall, RENOVAR HIPOTECA ACTUAL"},
        {frmPaso2::kWindow, frmPaso2::Command13, "Veure detall, DEMANAR HIPOTECA NOVA"},
        {frmPaso4::kWindow, frmPaso4::Image9, "Calcular Hipoteca, RENOVAR HIPOTECA ACTUAL"},
        {frmPaso4::kWindow, frmPaso4::Command13, "Veure detall, DEMANAR HIPOTECA NOVA"},
        {frmPaso2::kWindow, frmPaso2::Text2(0), "Escriptura cancel·lació"},
        {frmPaso2::kWindow, frmPaso2::Text2(1), "Inscripció registre de l'escriptura de cancel·lació"},
        {frmPaso2::kWindow, frmPaso2::Text2(3), "Inscripció registre de l'escriptura d'hipoteca nova"},
        {frmPaso3::kWindow, frmPaso3::Text1(0), "Comissió de cancel·lació, Préstec 1"},
        {frmPaso3::kWindow, frmPaso3::Text1(4), "Comissió de cancel·lació, Targeta 1"},
        {frmPaso3::kWindow, frmPaso3::Text2(0), "Comissió bancària obertura"},
    };
    for (const auto& n : names) {
        p->app().open(n.window);
        if (inCatalan()) QCOMPARE(spoken(n.window, n.box), QString::fromUtf8(n.name));
    }

    // A schedule is not showing until its detail is asked for; its cells read as shown.
    renewalSchedule(*p);
    auto* hidden = control(*p, frmPaso2::kWindow, frmPaso2::Grid2);
    auto* shown = control(*p, frmPaso2::kWindow, frmPaso2::Grid1);
    QVERIFY(!hidden->isVisible() && shown->isVisible());
    QVERIFY(QAccessible::queryAccessibleInterface(hidden)->state().invisible);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(!table->state().invisible);
    QVERIFY(table->tableInterface());
    QAccessibleInterface* cell = table->tableInterface()->cellAt(3, 4);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("149.802,47"));
    QVERIFY(!cell->state().invisible);
    // Its detail put away, and the window resized meanwhile: none of its cells says it shows.
    auto* detail = control(*p, frmPaso2::kWindow, frmPaso2::Command9);
    QTest::mouseClick(detail, Qt::LeftButton);
    QWidget* step2 = p->windows().widget(frmPaso2::kWindow);
    for (const QSize grown : {QSize(0, 0), QSize(40, 60)}) {
        step2->resize(step2->size() + grown);
        QCoreApplication::processEvents();
        QVERIFY(!shown->isVisible());
        QVERIFY(table->state().invisible);
        QAccessibleTableInterface* cells = table->tableInterface();
        for (int row = 1; row < cells->rowCount(); row += 17)
            for (int column = 0; column < cells->columnCount(); ++column)
                QVERIFY2(cells->cellAt(row, column)->state().invisible,
                         qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column)));
    }
    QTest::mouseClick(detail, Qt::LeftButton);
    QVERIFY(shown->isVisible());
    QVERIFY(!table->tableInterface()->cellAt(3, 4)->state().invisible);

    // Each chart of a chart window: reached by Tab, named, and read in words.
    QTest::mouseClick(control(*p, frmPaso2::kWindow, frmPaso2::cmdChart1), Qt::LeftButton);
    QWidget* chartWindow = p->paper().chartWindow(frmPaso2::kWindow, frmPaso2::Image9);
    QVERIFY(chartWindow);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(chartWindow);
    QVERIFY(window->role() == QAccessible::Window);
    std::vector<QAccessibleInterface*> reached;
    focusableControls(window, reached);
    int charts = 0;
    for (QAccessibleInterface* c : reached) {
        if (!qobject_cast<QGraphicsView*>(c->object())) continue;
        ++charts;
        QVERIFY(!c->text(QAccessible::Name).isEmpty());
        QVERIFY2(!inCatalan() ||
                     c->text(QAccessible::Description).startsWith(QStringLiteral("Quadre de 360 mesos")),
                 qPrintable(c->text(QAccessible::Description)));
    }
    QCOMPARE(charts, 2);
    // The chart with the focus is seen to have it.
    QGraphicsView* view = nullptr;
    for (QAccessibleInterface* c : reached)
        if (auto* v = qobject_cast<QGraphicsView*>(c->object())) view = v;
    QVERIFY(view);
    QApplication::setActiveWindow(chartWindow);
    view->clearFocus();
    QCoreApplication::processEvents();
    const QImage unfocused = view->grab().toImage();
    view->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QVERIFY(view->hasFocus());
    QVERIFY(view->grab().toImage() != unfocused);
}

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    shell::setUpApplication();
    // QUOTAMIRA_TEST_LANG=es or en: the checks in that language (Catalan otherwise).
    if (const std::optional<shell::Language> language =
            shell::languageFromCode(qEnvironmentVariable("QUOTAMIRA_TEST_LANG", QStringLiteral("ca"))))
        shell::useLanguage(*language);
    UsabilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "usability_test.moc"
