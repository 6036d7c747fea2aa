/*
 * Fills a ScheduleChart's two charts from one schedule: an outstanding-capital line by month and
 * stacked bars of interest and capital repaid per year or group of years. The constructor wires
 * each series to its axes and then calls clear, which leaves empty data, 0 to 1 amount ticks and a
 * placeholder summary. setSchedule stores the balances and period labels in m_balances and
 * m_periodLabels, then sets ticks, bars and the summary text. refreshLines and labelBars read that
 * stored state and depend on the plot area's current size. m_labelStep remembers the last label
 * step so that the year axis is rebuilt only when the step changes.
 */
#include "schedule_chart.h"

#include "calc/figure_text.h"
#include "calc/loan.h"
#include "chart_data.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace shell::paper {

namespace {

// The count goes through the %n plural form of the translation, so one month and several months
// can read differently.
QString months(int n) {
    return QCoreApplication::translate("Quotamira", "%n mesos", nullptr, n);
}

} // namespace

ScheduleChart::ScheduleChart(QWidget* parent)
    : ChartFrame(QCoreApplication::translate("Quotamira", "Gràfic del quadre d'amortització"), parent)
    , m_balanceChart(addChart(QCoreApplication::translate("Quotamira", "Capital pendent mes a mes")))
    , m_yearChart(addChart(QCoreApplication::translate("Quotamira", "Interessos i capital pagats per any")))
    , m_line(new QLineSeries)
    , m_monthAxis(new QValueAxis)
    , m_balanceAxis(new QCategoryAxis)
    , m_bars(new QStackedBarSeries)
    , m_interest(new QBarSet(QCoreApplication::translate("Quotamira", "Interessos")))
    , m_repaid(new QBarSet(QCoreApplication::translate("Quotamira", "Capital amortitzat")))
    , m_yearAxis(new QCategoryAxis)
    , m_amountAxis(new QCategoryAxis) {
    m_line->setName(QCoreApplication::translate("Quotamira", "Capital pendent"));
    m_balanceChart->addSeries(m_line);
    m_balanceChart->legend()->setVisible(false);
    m_balanceChart->setTitle(QCoreApplication::translate("Quotamira", "Capital pendent mes a mes"));
    m_balanceChart->addAxis(m_monthAxis, Qt::AlignBottom);
    m_balanceChart->addAxis(m_balanceAxis, Qt::AlignLeft);
    m_line->attachAxis(m_monthAxis);
    m_line->attachAxis(m_balanceAxis);
    m_monthAxis->setLabelFormat(QStringLiteral("%i"));
    styleAxis(*m_monthAxis, QCoreApplication::translate("Quotamira", "Mes"));
    styleAxis(*m_balanceAxis, QCoreApplication::translate("Quotamira", "Capital pendent (€)"));

    m_bars->append(m_interest);
    m_bars->append(m_repaid);
    m_yearChart->addSeries(m_bars);
    m_yearChart->setTitle(QCoreApplication::translate("Quotamira", "Interessos i capital pagats per any"));
    m_yearChart->addAxis(m_yearAxis, Qt::AlignBottom);
    m_yearChart->addAxis(m_amountAxis, Qt::AlignLeft);
    m_bars->attachAxis(m_yearAxis);
    m_bars->attachAxis(m_amountAxis);
    styleAxis(*m_yearAxis, QCoreApplication::translate("Quotamira", "Any"));
    m_yearAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_yearAxis->setGridLineVisible(false);
    styleAxis(*m_amountAxis, QCoreApplication::translate("Quotamira", "Pagat (€)"));
    // Colours are set before clear, so the bar sets have their colours before any data arrives.
    restyleSeries();
    clear();
}

void ScheduleChart::clear() {
    m_balances.clear();
    m_line->clear();
    // Emptying the bar sets in place keeps them attached to m_bars, so no series has to be
    // rebuilt.
    m_interest->remove(0, m_interest->count());
    m_repaid->remove(0, m_repaid->count());
    m_periodLabels.clear();
    // Any step labelBars computes is at least 1, so a 0 here forces the year axis to be rebuilt.
    m_labelStep = 0;
    labelBars();
    setAmountTicks(*m_balanceAxis, 0, 1);
    setAmountTicks(*m_amountAxis, 0, 1);
    setMonthTicks(*m_monthAxis, 12);
    setOutOfDate(false);
    setSummary(
        QCoreApplication::translate("Quotamira", "Encara no s'ha calculat cap quadre d'amortització."));
}

void ScheduleChart::setSchedule(const calc::Schedule& schedule, double capital) {
    const int n = int(schedule.rows.size());
    // There are n + 1 points. Index 0 is the capital and index t is the outstanding capital after
    // row t, so 12 rows give months 0 to 12.
    m_balances.resize(std::size_t(n) + 1);
    m_balances[0] = capital;
    for (int t = 1; t <= n; ++t)
        m_balances[std::size_t(t)] = schedule.rows[std::size_t(t) - 1].outstanding;
    // The vector always holds at least the capital, so both iterators can be dereferenced.
    const auto [low, high] = std::minmax_element(m_balances.begin(), m_balances.end());
    setAmountTicks(*m_balanceAxis, *low, *high);
    setMonthTicks(*m_monthAxis, n);

    const std::vector<PeriodTotals> bars = yearlyTotals(schedule, kMaxBars);
    // The first bar's span in terms gives the years per bar. Terms 1 to 60 give 59 / 12 + 1 = 5,
    // and an empty schedule counts as 1 year.
    const int years = bars.empty() ? 1 : (bars.front().lastTerm - bars.front().firstTerm) / 12 + 1;
    QList<qreal> interest, repaid;
    QStringList labels;
    double top = 0, bottom = 0;
    for (const PeriodTotals& bar : bars) {
        interest.append(bar.interest);
        repaid.append(bar.repaid);
        // Positive parts stack up, negative ones down.
        top = std::max(top, std::max(bar.interest, 0.0) + std::max(bar.repaid, 0.0));
        bottom = std::min(bottom, std::min(bar.interest, 0.0) + std::min(bar.repaid, 0.0));
        // Terms 1 to 12 fall in year 1 and terms 13 to 24 in year 2. A bar over terms 61 to 120 is
        // labelled "6-10".
        const int first = (bar.firstTerm - 1) / 12 + 1, last = (bar.lastTerm - 1) / 12 + 1;
        labels.append(first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last));
    }
    m_interest->remove(0, m_interest->count());
    m_repaid->remove(0, m_repaid->count());
    m_interest->append(interest);
    m_repaid->append(repaid);
    m_periodLabels = labels;
    // The step is reset so that the new labels reach the axis even when the step itself would not
    // change.
    m_labelStep = 0;
    labelBars();
    m_yearAxis->setTitleText(QCoreApplication::translate("Quotamira", "Anys (de %n en %n)", nullptr, years));
    setAmountTicks(*m_amountAxis, bottom, top);
    refreshLines();

    QString summary = QCoreApplication::translate(
                          "Quotamira", "Quadre de %1. Capital pendent: %2 al començament i %3 al final. "
                                       "Total d'interessos %4, total amortitzat %5.")
                          .arg(months(n), euros(capital), euros(m_balances.back()),
                               euros(schedule.totalInterest), euros(schedule.totalRepaid));
    // When there is at least one bar, the summary gains the first bar's interest and capital,
    // named by the years that bar covers.
    if (!bars.empty()) {
        const QString period = QCoreApplication::translate("Quotamira", "Primers %n anys", nullptr, years);
        summary = QCoreApplication::translate("Quotamira", "%1 %2: %3 d'interessos i %4 de capital.")
                      .arg(summary, period, euros(bars.front().interest), euros(bars.front().repaid));
    }
    setSummary(summary);
    setOutOfDate(false);
}

void ScheduleChart::refreshLines() {
    // Before the first schedule there is nothing to thin or label, and the year axis keeps the
    // state clear gave it.
    if (m_balances.empty()) return;
    setDownsampledLine(*m_line, m_balances, plotPixels(m_balanceChart));
    labelBars();
}

void ScheduleChart::labelBars() {
    const qsizetype bars = m_periodLabels.size();
    const QFontMetricsF metrics(m_yearAxis->labelsFont());
    qreal widest = 0;
    for (const QString& label : m_periodLabels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    // Each bar's share of the plot width, dividing by at least 1 so that having no bars does not
    // divide by zero.
    const qreal room = m_yearChart->plotArea().width() / qreal(std::max<qsizetype>(bars, 1));
    int step = 1;
    // The first candidate whose step * room reaches 1.5 times the widest label wins, and 50 stays
    // when none fits. For example, with room 20 and widest 50 the target is 75: a step of 2 gives
    // 40 and a step of 5 gives 100, so the step is 5.
    for (int candidate : {1, 2, 5, 10, 20, 50})
        if ((step = candidate) * room >= 1.5 * widest) break;
    if (step == m_labelStep) return;
    m_labelStep = step;
    for (const QString& label : m_yearAxis->categoriesLabels())
        m_yearAxis->remove(label);
    // Each bar k is centred on x = k, so the axis runs from -0.5 to bars - 0.5. With no bars it
    // runs from -0.5 to 0.5.
    m_yearAxis->setStartValue(-0.5);
    for (qsizetype k = 0; k < bars; k += step)
        m_yearAxis->append(m_periodLabels[k], double(k));
    m_yearAxis->setRange(-0.5, double(std::max<qsizetype>(bars, 1)) - 0.5);
}

void ScheduleChart::restyleSeries() {
    // The line and the repaid bars share colour 0, and interest uses colour 1.
    QPen pen(seriesColour(0));
    pen.setWidthF(2);
    m_line->setPen(pen);
    m_repaid->setColor(seriesColour(0));
    m_repaid->setBorderColor(seriesColour(0));
    m_interest->setColor(seriesColour(1));
    m_interest->setBorderColor(seriesColour(1));
    m_interest->setLabelColor(palette().color(QPalette::WindowText));
}

} // namespace shell::paper
