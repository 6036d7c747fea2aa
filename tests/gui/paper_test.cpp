// Charts and paper: the charts' series against the schedule they show, the out-of-date mark and
// the palette; PDFs read back with pdftotext and pdfinfo (figures, repeated headings, page
// numbers), a cancelled or failed PDF leaving nothing, and the same PDF under another locale.
#include "calc/figure_text.h"
#include "calc/loan.h"
#include "screens/simulations.h"
#include "shell/paper/chart_window.h"
#include "shell/paper/comparison_chart.h"
#include "shell/paper/documents.h"
#include "shell/paper/module.h"
#include "shell/paper/schedule_chart.h"
#include "shell/paper/stress_chart.h"

#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <numeric>

using namespace shell::paper;

namespace {

// Takes the monthly instalment from CuotaMensual and passes its i and q, with the same principal
// and term count, to CuadroAmortizacion. Every chart and PDF check compares against a schedule
// built this way.
calc::Schedule schedule(double P, double r, int n) {
    const calc::Instalment c = calc::CuotaMensual(P, r, n);
    return calc::CuadroAmortizacion(P, c.i, c.q, n);
}

// Builds the report the schedule PDFs print: a fixed heading, the loan's inputs as text, and the
// schedule from the same P, r and n. The rate is written with a decimal comma, so 4.5 becomes "4,5
// %" and 12 becomes "12 %", which is the figure the small-schedule check looks for.
ScheduleReport report(double P, double r, int n) {
    ScheduleReport report;
    report.heading = {QStringLiteral("QUOTAMIRA"), QStringLiteral("Pas 2 · Renovar hipoteca actual"),
                      QDate(2025, 3, 12)};
    report.figures = {
        {QStringLiteral("Import"), QString::number(P)},
        {QStringLiteral("Despeses"), QStringLiteral("0")},
        {QStringLiteral("Import addicional"), QStringLiteral("0")},
        {QStringLiteral("Terminis"), QString::number(n)},
        {QStringLiteral("Interès anual"), QString::number(r).replace(u'.', u',') + QStringLiteral(" %")}};
    // Comes from the same CuotaMensual call as the schedule, so the printed monthly quota matches
    // every row's QUOTA column.
    report.instalment = calc::CuotaMensual(P, r, n).q;
    // Fixed text, not derived from P, r or n; the PDF checks look for it word for word.
    report.effectiveAnnualCost = QStringLiteral("Cost efectiu anual (TAE): 12,68 % · préstec d'exemple");
    report.headings = {QStringLiteral("TERMINI"), QStringLiteral("QUOTA"), QStringLiteral("CAP.AMORTIZ."),
                       QStringLiteral("INTERESSOS"), QStringLiteral("CAP.PENDT.")};
    report.schedule = schedule(P, r, n);
    return report;
}

// Runs a program and returns its standard output. If the program times out after 120000 ms (two
// minutes), fails to start or exits non-zero, it logs standard error and returns an empty string.
// Callers then fail on their own content checks, not here.
QString run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env = {}) {
    QProcess process;
    // An empty environment means the child inherits this process's environment; only the locale
    // runs pass one.
    if (!env.isEmpty()) process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& file) {
    // With -layout the table's columns stay on one line. The "-" output name sends the text to
    // standard output, which run captures.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// Reads the count from pdfinfo's "Pages:" line; mid(6) skips the six characters of that label.
// Returns -1 when no such line exists, as when pdfinfo failed and run returned empty text.
int pdfPages(const QString& file) {
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// The six options of a household that simulated everything, the longest names the comparison
// gives, the cheapest fourth; debts of nearly the same shape, as such options often are.
std::vector<ComparisonOption> sixOptions() {
    // The current situation comes first, then each simulation's option in kSimulations order;
    // indexes 1 to 5 below need at least five simulations.
    QStringList names = {QString::fromUtf8(screens::kCurrentSituation)};
    for (const screens::Simulation& s : screens::kSimulations)
        names.append(QString::fromUtf8(s.option));
    // Appends the suffix to the first simulation (index 1) and the one at index 5, lengthening the
    // names the legend must show whole.
    for (qsizetype k : {1, 5})
        names[k] += QStringLiteral(" (desfasada)");
    // Index 3 holds the smallest total, 135122.90, which the window check expects
    // chart->cheapest() to report.
    const double totals[] = {139189.46, 139688.06, 168321.60, 135122.90, 160959.00, 137149.44};
    // Each debt vector gets months + 1 entries: month 0 plus one per month.
    const int months[] = {180, 240, 300, 175, 360, 300};
    std::vector<ComparisonOption> options;
    for (std::size_t k = 0; k < 6; ++k) {
        std::vector<double> debt(std::size_t(months[k]) + 1);
        for (std::size_t m = 0; m < debt.size(); ++m)
            debt[m] = 110000.0 * double(debt.size() - 1 - m) / double(debt.size() - 1);
        options.push_back({names[qsizetype(k)], std::move(debt), totals[k]});
    }
    return options;
}

// A 360-term mortgage as the PDF of a schedule; used in-process and by the locale runs.
PrintOutcome writeSample(const QString& file) {
    // main's --write-sample path calls this same function, so the child processes in the locale
    // check write exactly this document.
    return savePdf(scheduleDocument(report(150000, 4.5, 360)), file);
}

} // namespace

// Qt Test runs each private slot as a test. It is run through QTest::qExec in main, after the
// offscreen platform is chosen.
class PaperTest : public QObject {
    Q_OBJECT

private slots:
    // --- schedule chart ------------------------------------------------------------------------

    // The stress chart's legend names every option and both income lines whole, however long,
    // each beside its line's own pen; the income's lines are drawn apart from the options'.
    void stressChartLegendNamesEveryLineWhole() {
        StressChart chart;
        StressChartData data;
        // Two options, the second with a long name, each with four monthly values.
        for (const char* name : {"Situació actual", "Reagrupar amb hipoteca nova (pantalla 4)"})
            data.options.push_back({QString::fromUtf8(name), {1000.0, 1100.0, 1200.0, 1300.0}});
        // The legend's two income lines, "30 % dels ingressos" and "40 % dels ingressos", are
        // expected from this single income figure.
        data.income = 3000;
        chart.setStress(data);
        chart.resize(860, 640);
        // The legend is found by its object name, so it must stay a widget named "legend".
        QWidget* legend = chart.findChild<QWidget*>(QStringLiteral("legend"));
        QVERIFY(legend);
        QStringList names;
        // Label order matters: the options in the order given, then the two income lines.
        for (QLabel* l : legend->findChildren<QLabel*>())
            names.append(l->text());
        QCOMPARE(names,
                 QStringList({QStringLiteral("Situació actual"),
                              QStringLiteral("Reagrupar amb hipoteca nova (pantalla 4)"),
                              QStringLiteral("30 % dels ingressos"), QStringLiteral("40 % dels ingressos")}));
        const QList<QLineSeries*> lines = chart.lines();
        // Four series in the order the loops below assume: the two options first, then the two
        // income lines.
        QCOMPARE(lines.size(), 4);
        // Each option's pen colour is compared against each income line's, four pairs in all.
        for (QLineSeries* option : lines.mid(0, 2))
            for (QLineSeries* income : lines.mid(2))
                QVERIFY(option->pen().color() != income->pen().color());
        // Set again: one legend, not two.
        chart.setStress(data);
        // A second setStress must replace the legend; a stale one would leave two widgets of that
        // name.
        QCOMPARE(chart.findChildren<QWidget*>(QStringLiteral("legend")).size(), 1);
    }

    void scheduleChartShowsTheSchedule() {
        ScheduleChart chart;
        chart.resize(900, 700);
        // Shown and exposed so the chart has its real plot width, on which the number of drawn
        // points depends.
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const calc::Schedule q = schedule(150000, 4.5, 360);
        chart.setSchedule(q, 150000);
        // Lets any queued relayout or redraw run before the series is read.
        QCoreApplication::processEvents();

        // 361 months fit in 900 pixels: every month is a point, month 0 the capital.
        const QList<QPointF> points = chart.capitalLine()->points();
        // 361 points: month 0 plus one per term.
        QCOMPARE(points.size(), 361);
        QCOMPARE(points.front(), QPointF(0, 150000));
        for (int t = 1; t <= 360; ++t)
            QCOMPARE(points[t], QPointF(t, q.rows[std::size_t(t) - 1].outstanding));
        // The schedule ends at −1.54, not zero, and the line plots that value unchanged.
        QCOMPARE(points.back().y(), -1.54);

        // Thirty yearly bars: twelve terms each, adding up to the totals.
        QCOMPARE(chart.interestBars()->count(), 30);
        QCOMPARE(chart.barLabels().front(), QStringLiteral("1"));
        QCOMPARE(chart.barLabels().back(), QStringLiteral("30"));
        double firstYearInterest = 0, interest = 0, repaid = 0;
        for (int t = 0; t < 12; ++t)
            firstYearInterest += q.rows[std::size_t(t)].interest;
        QCOMPARE(chart.interestBars()->at(0), firstYearInterest);
        for (int k = 0; k < 30; ++k) {
            interest += chart.interestBars()->at(k);
            repaid += chart.repaidBars()->at(k);
        }
        // The bar sums are compared with a tolerance, since adding twelve-term groups can differ
        // in the last bits from the schedule's own totals.
        QVERIFY(qAbs(interest - q.totalInterest) < 1e-6);
        QVERIFY(qAbs(repaid - q.totalRepaid) < 1e-6);

        const QString said = chart.accessibleDescription();
        // Amounts use a dot for thousands and a comma for decimals. The total repaid is 150.001,54
        // €: the 150.000,00 € capital less the final balance of −1,54 €.
        for (const char* figure : {"360 mesos", "150.000,00 €", "-1,54 €", "123.609,26 €", "150.001,54 €"})
            QVERIFY2(said.contains(QString::fromUtf8(figure)),
                     qPrintable(QString::fromUtf8(figure) + QStringLiteral(" in ") + said));
        QVERIFY(!chart.accessibleName().isEmpty());
    }

    void aLongScheduleDrawsNoMorePointsThanPixels() {
        ScheduleChart chart;
        chart.resize(700, 600);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // 32762 monthly terms at 14 %, far more months than the plot has pixels.
        const int n = 32762;
        const calc::Schedule q = schedule(150000, 14, n);
        chart.setSchedule(q, 150000);
        QCoreApplication::processEvents();

        auto* view = chart.findChildren<QChartView*>().front();
        // Physical pixels: the plot area's width times the device pixel ratio.
        const qreal pixels = view->chart()->plotArea().width() * chart.devicePixelRatioF();
        const QList<QPointF> points = chart.capitalLine()->points();
        // The thinned line must keep between half a point and one point per pixel.
        QVERIFY2(qreal(points.size()) <= pixels,
                 qPrintable(QStringLiteral("%1 points, %2 pixels").arg(points.size()).arg(pixels)));
        QVERIFY(qreal(points.size()) > pixels / 2);
        QCOMPARE(points.front(), QPointF(0, 150000));
        // Thinning still ends on the exact last month and its balance.
        QCOMPARE(points.back(), QPointF(n, q.rows.back().outstanding));
        // The schedule's lowest balance, starting from the capital, must survive thinning as the
        // lowest point drawn.
        double low = 150000;
        for (const calc::ScheduleRow& row : q.rows)
            low = std::min(low, row.outstanding);
        const auto lowest = std::min_element(points.begin(), points.end(),
                                             [](QPointF a, QPointF b) { return a.y() < b.y(); });
        QCOMPARE(lowest->y(), low);

        // 2731 years in bars of a hundred.
        QVERIFY(chart.interestBars()->count() <= ScheduleChart::kMaxBars);
        QCOMPARE(chart.barLabels().front(), QStringLiteral("1-100"));
        QCOMPARE(chart.barLabels().back(), QStringLiteral("2701-2731"));

        // A wider chart draws more of the same line.
        chart.resize(1400, 600);
        // QTRY_VERIFY polls, because the wider line is redrawn after the resize is processed.
        QTRY_VERIFY(chart.capitalLine()->count() > points.size());
    }

    void outOfDateShowsAndIsSaid() {
        ScheduleChart chart;
        chart.resize(600, 500);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // Three terms of 1000 at 12 %; the last balance is 0,01 €, which the fresh description
        // must contain.
        chart.setSchedule(schedule(1000, 12, 3), 1000);
        auto* banner = chart.findChild<QLabel*>(QStringLiteral("outOfDateBanner"));
        QVERIFY(banner);
        QVERIFY(!banner->isVisible());
        const QString fresh = chart.accessibleDescription();
        QVERIFY(fresh.contains(QStringLiteral("0,01 €")));

        // Marking the chart out of date shows the banner, puts "Gràfic desfasat" before the
        // unchanged description and fades the capital line.
        chart.setOutOfDate(true);
        QVERIFY(banner->isVisible());
        QVERIFY(chart.accessibleDescription().startsWith(QStringLiteral("Gràfic desfasat")));
        QVERIFY(chart.accessibleDescription().endsWith(fresh));
        QVERIFY(chart.capitalLine()->opacity() < 1);

        // A new calculation is up to date again, with its own figures.
        chart.setSchedule(schedule(1000, 6, 3), 1000);
        QVERIFY(!banner->isVisible());
        QCOMPARE(chart.capitalLine()->opacity(), 1.0);
        QVERIFY(chart.accessibleDescription().contains(QStringLiteral("10,02 €")));
        QCOMPARE(chart.capitalLine()->points().back(), QPointF(3, 0.01));
    }

    void chartsFollowThePalette() {
        ScheduleChart chart;
        // Never shown; the palette must be applied through setPalette alone.
        chart.setSchedule(schedule(1000, 12, 3), 1000);
        QPalette dark = chart.palette();
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
        dark.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
        // Base is expected as the chart background, WindowText on the axis labels and Highlight on
        // the capital line.
        chart.setPalette(dark);
        for (QChartView* view : chart.findChildren<QChartView*>()) {
            QCOMPARE(view->chart()->backgroundBrush().color(), QColor(0x20, 0x20, 0x20));
            for (QAbstractAxis* axis : view->chart()->axes())
                QCOMPARE(axis->labelsBrush().color(), QColor(0xF0, 0xF0, 0xF0));
        }
        QCOMPARE(chart.capitalLine()->pen().color(), QColor(0x3D, 0xAE, 0xE9));
        // The interest and repaid bars must stay apart in colour whatever the palette.
        QVERIFY(chart.interestBars()->color() != chart.repaidBars()->color());
    }

    // --- comparison chart -----------------------------------------------------------------------

    void comparisonChartShowsEveryOption() {
        ComparisonChart chart;
        chart.resize(800, 700);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // Six points: a debt of 5000 falling by 1000 a month to 0.
        std::vector<double> today{5000, 4000, 3000, 2000, 1000, 0};
        // 32768 points falling in a straight line from 5000 to 0, so index 32767 holds exactly 0.
        std::vector<double> regrouped(32768);
        for (std::size_t k = 0; k < regrouped.size(); ++k)
            regrouped[k] = 5000.0 * double(regrouped.size() - 1 - k) / double(regrouped.size() - 1);
        chart.setOptions({{QStringLiteral("Situació actual"), today, 5400},
                          {QStringLiteral("Reagrupament: hipoteca nova"), regrouped, 152250.66}});
        QCoreApplication::processEvents();

        const QList<QLineSeries*> lines = chart.debtLines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0]->name(), QStringLiteral("Situació actual"));
        // The short line is drawn with all six points; the long one is thinned to the plot's pixel
        // width.
        QCOMPARE(lines[0]->points().size(), 6);
        QCOMPARE(lines[0]->points()[2], QPointF(2, 3000));
        auto* view = chart.findChildren<QChartView*>().front();
        QVERIFY(qreal(lines[1]->points().size()) <=
                view->chart()->plotArea().width() * chart.devicePixelRatioF());
        QCOMPARE(lines[1]->points().back(), QPointF(32767, 0));
        // One total bar per option, holding its total to pay.
        QCOMPARE(chart.totalBars()->count(), 2);
        QCOMPARE(chart.totalBars()->at(1), 152250.66);
        QVERIFY(chart.accessibleDescription().contains(QStringLiteral("152.250,66 €")));
        // The two options' lines must differ in colour.
        QVERIFY(lines[0]->pen().color() != lines[1]->pen().color());

        // Fewer options later: the old lines go.
        chart.setOptions({{QStringLiteral("Situació actual"), today, 5400}});
        QCOMPARE(chart.debtLines().size(), 1);
        // The first view's chart then holds a single series, so the removed option's line is gone
        // from the scene and not only from debtLines.
        QCOMPARE(view->chart()->series().size(), 1);
    }

    // Six options in the chart window over a window low on the small screen, at the scale the
    // test runs at: the window and its "Tanca" inside the screen; every name whole in the legend;
    // every bar's figure inside its chart; the cheapest marked on its bar and in the legend, and
    // only it; no two lines alike but for their colours.
    void comparisonChartWindowIsReadable() {
        QWidget owner;
        const QRect area = owner.screen()->availableGeometry();
        // Placed at the centre of the available area with half its size, so the owner reaches the
        // area's bottom-right edge. A window opened over it must still fit the screen.
        owner.setGeometry(QRect(area.center(), area.size() / 2));
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        auto* chart = new ComparisonChart;
        // The window is given its title, the chart and the owner; present() shows it.
        shell::ChartWindow window(QStringLiteral("Gràfic · Comparativa"), chart, &owner);
        const std::vector<ComparisonOption> options = sixOptions();
        chart->setOptions(options);
        window.present();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        // The whole frame, title bar included, must lie in the available area. On failure the
        // message gives its position and size.
        QVERIFY2(area.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())));
        auto* close = window.findChild<QPushButton*>(QStringLiteral("cmdTanca"));
        QVERIFY(close && close->isVisible());
        // The close button must lie both within the screen and within the window, so it can be
        // reached.
        QVERIFY(area.contains(QRect(close->mapToGlobal(QPoint()), close->size())));
        QVERIFY(window.rect().contains(QRect(close->mapTo(&window, QPoint()), close->size())));

        const QList<QLabel*> legend = chart->legendEntries();
        QCOMPARE(legend.size(), 6);
        for (std::size_t k = 0; k < options.size(); ++k) {
            QLabel* entry = legend[qsizetype(k)];
            QVERIFY2(entry->isVisible() && entry->text().contains(options[k].name),
                     qPrintable(entry->text()));
            // A wrapped label at least as tall as its height for its width shows all its lines, so
            // no part of a long name is clipped.
            QVERIFY2(entry->height() >= entry->heightForWidth(entry->width()), qPrintable(entry->text()));
            // Each legend entry must lie inside the chart widget, not cut off at its edge.
            QVERIFY(chart->rect().contains(QRect(entry->mapTo(chart, QPoint()), entry->size())));
        }

        const QList<QGraphicsSimpleTextItem*> figures = chart->barFigures();
        QCOMPARE(figures.size(), 6);
        for (std::size_t k = 0; k < options.size(); ++k) {
            QGraphicsSimpleTextItem* figure = figures[qsizetype(k)];
            // The bar figure must begin with the total written by calc::WriteAmount, followed by "
            // €".
            const QString amount = QString::fromStdString(calc::WriteAmount(options[k].totalToPay));
            QVERIFY2(figure->isVisible() && figure->text().startsWith(amount + QStringLiteral(" €")),
                     qPrintable(figure->text()));
            const QRectF drawn = figure->mapRectToScene(figure->boundingRect());
            // The figure's parent item must be a QGraphicsWidget whose scene rectangle contains
            // the whole drawn text.
            const auto* bars = dynamic_cast<const QGraphicsWidget*>(figure->parentItem());
            QVERIFY(bars && bars->sceneBoundingRect().contains(drawn));
        }
        // Index 3 holds the lowest of sixOptions' totals.
        QCOMPARE(chart->cheapest(), 3);
        for (std::size_t k = 0; k < options.size(); ++k) {
            const bool cheapest = k == 3;
            const QString mark = QStringLiteral("la més barata");
            // Only the cheapest option's bar is selected, and only its figure and legend entry
            // carry the mark.
            QCOMPARE(chart->totalBars()->isBarSelected(int(k)), cheapest);
            QCOMPARE(figures[qsizetype(k)]->text().contains(mark), cheapest);
            QCOMPARE(legend[qsizetype(k)]->text().contains(mark), cheapest);
        }
        // The sentence names the cheapest option, index 3 of sixOptions, by its full name.
        QVERIFY(chart->accessibleDescription().contains(
            QStringLiteral("La més barata en total: Préstec personal nou")));

        const QList<QLineSeries*> lines = chart->debtLines();
        // Every pair of lines must differ in pen style or dash pattern, so the lines can be told
        // apart without colour.
        for (qsizetype a = 0; a < lines.size(); ++a)
            for (qsizetype b = a + 1; b < lines.size(); ++b) {
                const QPen pa = lines[a]->pen(), pb = lines[b]->pen();
                QVERIFY2(pa.style() != pb.style() || pa.dashPattern() != pb.dashPattern(),
                         qPrintable(QStringLiteral("lines %1 and %2").arg(a + 1).arg(b + 1)));
            }
    }

    // --- PDF ------------------------------------------------------------------------------------

    // The comparison's charts as the program prints them: across the page's width.
    void theComparisonsChartsSpanThePage() {
        ComparisonReport comparison;
        comparison.heading = {QStringLiteral("QUOTAMIRA"), QStringLiteral("Comparació"), QDate(2025, 3, 12)};
        comparison.charts = {comparisonPicture(sixOptions())};
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("comparacio.pdf"));
        const PrintOutcome outcome = savePdf(comparisonDocument(comparison), file);
        QVERIFY2(outcome.ok(), qPrintable(outcome.reason));
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
        QStringList fields;
        for (const QString& line : images.split(u'\n'))
            if (line.contains(QStringLiteral(" image "))) fields = line.simplified().split(u' ');
        // More than twelve fields means index 12 (x-ppi) exists; an empty listing fails here.
        QVERIFY2(fields.size() > 12, qPrintable(images));
        // Width in pixels divided by horizontal pixels per inch gives the printed width in inches.
        const double inches = fields[3].toDouble() / fields[12].toDouble();
        // 297 − 30 = 267 mm, about 10.51 inches. The image must be at least 95 % of that and no
        // wider.
        const double across = (297.0 - 2 * 15) / 25.4; // A4 across, less its margins
        QVERIFY2(inches > 0.95 * across && inches <= across + 0.01, qPrintable(images));
    }

    void aSmallSchedulePdfReadsBack() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("quadre.pdf"));
        // 1000 at 12 % over three terms: 1 % interest a month and a quota of 340,02 €.
        const PrintOutcome outcome = savePdf(scheduleDocument(report(1000, 12, 3)), file);
        QVERIFY2(outcome.ok(), qPrintable(outcome.reason));
        QCOMPARE(outcome.pages, 1);
        QCOMPARE(pdfPages(file), 1);
        const QString text = pdfText(file);
        for (const char* expected :
             {"QUOTAMIRA", "Pas 2 · Renovar hipoteca actual", "12/03/2025", "Pàgina 1 de 1", "Quota mensual",
              "340,02 €", "Total amortitzat", "999,99 €", "Total interessos", "20,07 €", "1.020,06 €",
              "Cost efectiu anual (TAE): 12,68 % · préstec d'exemple", "Interès anual", "12 %", "TERMINI",
              "QUOTA", "CAP.AMORTIZ.", "INTERESSOS", "CAP.PENDT."})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // The rows, each on its line, as the worked example has them.
        for (const char* row :
             {"1 340,02 330,02 10,00 669,98", "2 340,02 333,32 6,70 336,66", "3 340,02 336,65 3,37 0,01"})
            QVERIFY2(text.simplified().contains(QString::fromUtf8(row)), row);
    }

    void aLongSchedulePdfRepeatsItsHeadings() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("hipoteca.pdf"));
        // The 360-term mortgage written by writeSample.
        const PrintOutcome outcome = writeSample(file);
        QVERIFY2(outcome.ok(), qPrintable(outcome.reason));
        QVERIFY(outcome.pages > 3);
        QCOMPARE(pdfPages(file), outcome.pages);
        // pdftotext ends each page with a form feed; SkipEmptyParts drops the empty piece after
        // the last one.
        const QStringList pages = pdfText(file).split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), outcome.pages);
        for (int p = 1; p < pages.size(); ++p) { // the first page also has the heading and figures
            const QString page = pages[p].simplified();
            QVERIFY2(page.contains(QStringLiteral("TERMINI QUOTA CAP.AMORTIZ. INTERESSOS CAP.PENDT.")),
                     qPrintable(QStringLiteral("page %1").arg(p + 1)));
            QVERIFY(page.contains(QStringLiteral("Pàgina %1 de %2").arg(p + 1).arg(outcome.pages)));
        }
        const QString all = pages.join(u' ').simplified();
        // First row: 150000 · 4.5 % / 12 = 562,50 € interest, 760,03 − 562,50 = 197,53 € repaid,
        // 149.802,47 € left.
        QVERIFY(all.contains(QStringLiteral("1 760,03 197,53 562,50 149.802,47")));
        QVERIFY(all.contains(QStringLiteral("360 760,03 757,20 2,83 -1,54")));
        QVERIFY(all.contains(QStringLiteral("123.609,26 €")));
        // Every term once, in order, and nothing after the last.
        int next = 1;
        // Only a line of exactly five cells whose first cell is the next expected term advances
        // the count. A missing or out-of-order term stops the count below 361, and a term 361 is
        // never counted.
        for (const QString& line : pages.join(u'\n').split(u'\n')) {
            const QStringList cells = line.simplified().split(u' ');
            if (cells.size() == 5 && cells[0] == QString::number(next)) ++next;
        }
        QCOMPARE(next, 361);
    }

    void cancellingLeavesNoFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("cancel·lat.pdf"));
        int asked = 0;
        const PrintOutcome outcome =
            savePdf(scheduleDocument(report(150000, 4.5, 360)), file, [&](int page, int pageCount) {
                ++asked;
                // QVERIFY returns from its enclosing function on failure, so it sits in a void
                // lambda inside the callback, which must return bool.
                [&] { QVERIFY(pageCount > 3); }();
                return page < 3;
            });
        QCOMPARE(outcome.status, PrintOutcome::Status::Cancelled);
        QCOMPARE(asked, 3);
        // The cancellation reason names the file it did not write.
        QVERIFY(outcome.reason.contains(file));
        // Hidden files are listed too, so no temporary file may be left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

        // An earlier file under that name is left as it was.
        QFile earlier(file);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("anterior");
        earlier.close();
        // Cancelled at page 2 this time, with a file already at that path.
        savePdf(scheduleDocument(report(150000, 4.5, 360)), file, [](int page, int) { return page < 2; });
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        // The earlier content survives, and no other file appears beside it.
        QCOMPARE(earlier.readAll(), QByteArray("anterior"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("cancel·lat.pdf")});
    }

    // Hundreds of pages: the progress dialog shows the page and its button stops the run.
    void theProgressDialogCancelsALongPdf() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("llarg.pdf"));
        QWidget window;
        window.show();
        QString shown;
        QTimer poll;
        // Every 20 ms, once the progress dialog is visible, its label is recorded and its cancel
        // button pressed.
        connect(&poll, &QTimer::timeout, &window, [&] {
            auto* dialog = window.findChild<QProgressDialog*>();
            if (!dialog || !dialog->isVisible()) return;
            shown = dialog->labelText();
            dialog->cancel();
        });
        poll.start(20);
        const PrintOutcome outcome =
            savePdfWithProgress(scheduleDocument(report(150000, 4.5, 32767)), file, &window);
        QCOMPARE(outcome.status, PrintOutcome::Status::Cancelled);
        QVERIFY2(shown.startsWith(QStringLiteral("Pàgina ")) && shown.endsWith(QStringLiteral(" de 608")),
                 qPrintable(shown));
        // The cancelled run leaves the directory empty.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void aFailedPdfSaysWhy() {
        QTemporaryDir dir;
        // The parent directories do not exist, so the save must fail.
        const QString file = dir.filePath(QStringLiteral("no/existeix/quadre.pdf"));
        const PrintOutcome outcome = savePdf(scheduleDocument(report(1000, 12, 3)), file);
        QCOMPARE(outcome.status, PrintOutcome::Status::Failed);
        // The message quotes the path between « and ».
        QVERIFY(outcome.reason.startsWith(QStringLiteral("No s'ha pogut desar el PDF a «") + file +
                                          QStringLiteral("»")));
        QVERIFY(!QFile::exists(file));
    }

    // The same bytes but for the creation date (with one hash seed: Qt orders the fonts by hash).
    void thePdfIsTheSameInEveryLocale() {
        QTemporaryDir dir;
        QStringList texts;
        QList<QByteArray> bytes;
        // Each locale runs in its own child process, with the locale and hash seed set in that
        // process's environment.
        for (const char* locale : {"C.UTF-8", "ca_ES.UTF-8"}) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
            env.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
            env.insert(QStringLiteral("QT_HASH_SEED"), QStringLiteral("0"));
            const QString file = dir.filePath(QString::fromLatin1(locale) + QStringLiteral(".pdf"));
            // The child is this same test program with --write-sample, which main handles by
            // calling writeSample and exiting.
            run(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-sample"), file}, env);
            QFile pdf(file);
            QVERIFY2(pdf.open(QIODevice::ReadOnly), locale);
            QByteArray content = pdf.readAll();
            // Removes the first /CreationDate entry up to its closing parenthesis, the only part
            // expected to differ between runs.
            const qsizetype date = content.indexOf("/CreationDate (");
            if (date >= 0) content.remove(date, content.indexOf(')', date) + 1 - date);
            bytes.append(content);
            texts.append(pdfText(file));
        }
        // Guards against two equally empty texts: the sample's first balance must be there.
        QVERIFY(texts[0].contains(QStringLiteral("149.802,47")));
        QCOMPARE(texts[1], texts[0]);
        QVERIFY(bytes[0] == bytes[1]);
    }

    void aComparisonPdfHasItsTableSentencesAndCharts() {
        ComparisonChart chart;
        chart.resize(600, 500);
        // A one-option chart whose snapshot supplies both images.
        chart.setOptions({{QStringLiteral("Situació actual"), {5000, 2500, 0}, 5400}});
        ComparisonReport comparison;
        comparison.heading = {QStringLiteral("QUOTAMIRA"), QStringLiteral("Comparació"), QDate(2025, 3, 12)};
        comparison.tableHeadings = {QStringLiteral("Opció"), QStringLiteral("Quota"),
                                    QStringLiteral("Total a pagar")};
        comparison.tableRows = {
            {QStringLiteral("Situació actual"), QStringLiteral("900,00"), QStringLiteral("5.400,00")},
            {QStringLiteral("Hipoteca nova"), QStringLiteral("760,03"), QStringLiteral("273.610,80")}};
        comparison.sentences = {QStringLiteral("La hipoteca nova rebaixa la quota en 139,97 € al mes.")};
        comparison.charts = {chart.snapshot(), chart.snapshot()};
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("comparacio.pdf"));
        const PrintOutcome outcome = savePdf(comparisonDocument(comparison), file);
        QVERIFY2(outcome.ok(), qPrintable(outcome.reason));
        // Single-spaced text lets a table row be matched across its columns.
        const QString text = pdfText(file).simplified();
        for (const char* expected :
             {"Opció Quota Total a pagar", "Situació actual 900,00 5.400,00",
              "Hipoteca nova 760,03 273.610,80", "rebaixa la quota en 139,97 € al mes."})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
        // Each of the two charts must appear as its own image.
        QCOMPARE(images.count(QStringLiteral(" image ")), 2);
    }

    // Figures wider than their share of the page: each reads back whole, with its sign and every
    // digit, on the line of the rest of its row. The second table has more than the page holds
    // at the table's size, so its text is made smaller rather than any figure cut.
    void aComparisonPdfNeverCutsAFigure_data() {
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("twenty millions")
            << QStringList{QStringLiteral("38.652.915,60"),  QStringLiteral("+1.159.588,80"),
                           QStringLiteral("-1.558.609,16"),  QStringLiteral("+20.000.000,01"),
                           QStringLiteral("-20.123.456,78"), QStringLiteral("360"),
                           QStringLiteral("21.000.000,00"),  QStringLiteral("-9.876.543,21"),
                           QStringLiteral("3,56 %")};
        QStringList huge;
        for (int c = 0; c < 9; ++c)
            huge.append((c % 2 ? QStringLiteral("-") : QStringLiteral("+")) +
                        QStringLiteral("999.999.999.99%1,99").arg(c));
        QTest::newRow("more than the page holds") << huge;
    }

    void aComparisonPdfNeverCutsAFigure() {
        QFETCH(QStringList, figures);
        ComparisonReport comparison;
        comparison.heading = {QStringLiteral("QUOTAMIRA"), QStringLiteral("Comparació"), QDate(2025, 3, 12)};
        comparison.tableHeadings = {QStringLiteral("Opció"),
                                    QStringLiteral("Quota mensual"),
                                    QStringLiteral("Diferència mensual"),
                                    QStringLiteral("Total a pagar"),
                                    QStringLiteral("Diferència total"),
                                    QStringLiteral("Mesos fins a acabar"),
                                    QStringLiteral("Despeses"),
                                    QStringLiteral("Import addicional"),
                                    QStringLiteral("Cost anual efectiu"),
                                    QStringLiteral("% sobre ingressos")};
        // Ten column weights, one per heading; the option name's column is 2.4 times the width of
        // each figure's.
        comparison.tableWidths = {2.4, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        // The option's name followed by the nine figures gives ten cells, matching the ten
        // headings.
        comparison.tableRows = {QStringList{QStringLiteral("Reagrupar deutes: hipoteca nova (pantalla 4)")} +
                                figures};
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("comparacio.pdf"));
        const PrintOutcome outcome = savePdf(comparisonDocument(comparison), file);
        QVERIFY2(outcome.ok(), qPrintable(outcome.reason));
        const QString text = pdfText(file);
        QString row;
        // Keeps the last line containing the first figure as the row to search.
        for (const QString& line : text.split(u'\n'))
            if (line.contains(figures.front())) row = line.simplified();
        for (const QString& figure : figures) {
            // The figure must stand between spaces or line ends, so a figure cut short or run into
            // its neighbour fails. It is escaped because "+" and "." are special in a pattern.
            const QRegularExpression whole(
                QStringLiteral("(^| )%1( |$)").arg(QRegularExpression::escape(figure)));
            QVERIFY2(row.contains(whole), qPrintable(figure + QStringLiteral(" in: ") + text));
        }
    }
};

int main(int argc, char* argv[]) {
    // Set before QApplication is built, as the platform is chosen then; a platform already set in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--write-sample")
        return writeSample(QString::fromLocal8Bit(argv[2])).ok() ? 0 : 1;
    PaperTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "paper_test.moc"
