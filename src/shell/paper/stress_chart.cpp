/*
 * Draws one chart of each option's monthly instalment against a rate rise of 0 to +3 points and,
 * when there is an income, two flat lines at 30 % and 40 % of it. The constructor fixes the rise
 * axis, then calls setStress with empty data, so the frame starts with its "no option yet" summary
 * and no lines. setStress rebuilds every series, rescales the amount axis to the values it saw,
 * and then passes pens and names to the frame's own legend and summary. restyleSeries chooses pens
 * by position in m_lines: the option lines first, then the income lines.
 */
#include "stress_chart.h"

#include "calc/figure_text.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace shell::paper {

StressChart::StressChart(QWidget* parent)
    : ChartFrame(QCoreApplication::translate("Quotamira", "Gràfic de la pujada de tipus"), parent)
    , m_chart(
          addChart(QCoreApplication::translate("Quotamira", "Quota mensual de cada opció segons la pujada")))
    , m_riseAxis(new QValueAxis)
    , m_amountAxis(new QCategoryAxis) {
    m_chart->setTitle(QCoreApplication::translate("Quotamira", "Quota mensual segons la pujada"));
    // The chart's own legend cuts long names to a few letters: ours wraps them.
    m_chart->legend()->setVisible(false);
    m_chart->addAxis(m_riseAxis, Qt::AlignBottom);
    m_chart->addAxis(m_amountAxis, Qt::AlignLeft);
    // The range 0 to 3 with 4 ticks puts one tick on each whole point. These are the x values d
    // that setStress takes from the positions in monthly, and "+%i" labels them +0 to +3.
    m_riseAxis->setRange(0, 3);
    m_riseAxis->setTickCount(4);
    m_riseAxis->setLabelFormat(QStringLiteral("+%i"));
    styleAxis(*m_riseAxis, QCoreApplication::translate("Quotamira", "Pujada (punts)"));
    styleAxis(*m_amountAxis, QCoreApplication::translate("Quotamira", "Quota mensual (€)"));
    setStress({});
}

void StressChart::setStress(StressChartData stress) {
    m_data = std::move(stress);
    // removeSeries hands ownership of the series back to the caller, so each old line must be
    // deleted here or it stays alive.
    for (QLineSeries* line : m_lines) {
        m_chart->removeSeries(line);
        delete line;
    }
    m_lines.clear();
    // Both bounds start at 0, so the amount axis always reaches down to 0. For example,
    // instalments of 700 and 900 give low 0 and high 900.
    double low = 0, high = 0;
    QStringList said;
    // Each line is added to the chart before it is attached to the axes, because attachAxis works
    // only on a series the chart already holds. The order of m_lines is the order restyleSeries
    // relies on.
    auto addLine = [this, &low, &high](const QString& name,
                                       const std::vector<std::pair<int, double>>& points) {
        auto* line = new QLineSeries;
        line->setName(name);
        for (const auto& [x, y] : points) {
            line->append(x, y);
            low = std::min(low, y);
            high = std::max(high, y);
        }
        m_chart->addSeries(line);
        line->attachAxis(m_riseAxis);
        line->attachAxis(m_amountAxis);
        m_lines.append(line);
    };
    for (const StressLine& option : m_data.options) {
        std::vector<std::pair<int, double>> points;
        QStringList figures;
        // Empty entries are skipped. Monthly values {600, none, 680, 720} give the points (0,600),
        // (2,680) and (3,720), and the summary lists only the three amounts, without saying which
        // rise is missing.
        for (int d = 0; d < int(option.monthly.size()); ++d)
            if (const auto& m = option.monthly[std::size_t(d)]) {
                points.emplace_back(d, *m);
                figures.append(QString::fromStdString(calc::WriteAmount(*m)));
            }
        addLine(option.name, points);
        said.append(QCoreApplication::translate("Quotamira", "%1: %2 €")
                        .arg(option.name, figures.join(QStringLiteral(", "))));
    }
    if (m_data.income) {
        // An income of 3000 gives levels of 900 and 1200, each drawn as a flat line from x 0 to 3.
        // These levels also widen high, so they are never cut off.
        for (const double share : {30.0, 40.0}) {
            const double level = *m_data.income * share / 100;
            addLine(QCoreApplication::translate("Quotamira", "%1 % dels ingressos").arg(int(share)),
                    {{0, level}, {3, level}});
        }
    }
    // This runs after every line has been added, so the ticks cover the option lines and the
    // income lines together.
    setAmountTicks(*m_amountAxis, low, high);
    // The pens are set before the legend is built, because the legend copies each line's current
    // pen.
    restyleSeries();
    QList<std::pair<QPen, QString>> legend;
    for (QLineSeries* line : m_lines)
        legend.append({line->pen(), line->name()});
    setLineLegend(legend);
    setSummary(
        m_data.options.empty()
            ? QCoreApplication::translate("Quotamira", "Encara no hi ha cap opció calculada.")
            : QCoreApplication::translate("Quotamira", "Quota mensual ara i amb +1, +2 i +3 punts. %1.")
                  .arg(said.join(QStringLiteral("; "))));
    setOutOfDate(false);
}

QPen StressChart::incomePen(int k) {
    // Where Step 5's bands change: drawn in the colours of the bands they open, thin, so that
    // they read as levels and not as one more option.
    QPen pen(k == 0 ? QColor(0xB0, 0x8C, 0x00) : QColor(0xD0, 0x00, 0x00));
    pen.setWidthF(1.5);
    pen.setStyle(Qt::DashLine);
    return pen;
}

// addLine runs once for every option, including one with no values, so the first options.size()
// lines are always option lines. The rest are the income lines, where k - options gives 0 for the
// 30 % line and 1 for the 40 % line.
void StressChart::restyleSeries() {
    const qsizetype options = qsizetype(m_data.options.size());
    for (qsizetype k = 0; k < m_lines.size(); ++k)
        m_lines[k]->setPen(k < options ? linePen(int(k)) : incomePen(int(k - options)));
}

} // namespace shell::paper
