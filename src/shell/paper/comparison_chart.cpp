#include "comparison_chart.h"

#include "calc/figure_text.h"
#include "chart_data.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace shell::paper {

ComparisonChart::ComparisonChart(QWidget* parent)
    : ChartFrame(QStringLiteral("Gràfic de la comparació"), parent)
    , m_debtChart(addChart(QStringLiteral("Deute pendent mes a mes de cada opció")))
    , m_totalChart(addChart(QStringLiteral("Total a pagar de cada opció")))
    , m_monthAxis(new QValueAxis)
    , m_debtAxis(new QCategoryAxis)
    , m_bars(new QHorizontalBarSeries)
    , m_totals(new QBarSet(QStringLiteral("Total a pagar")))
    , m_optionAxis(new QBarCategoryAxis)
    , m_totalAxis(new QCategoryAxis) {
    m_debtChart->setTitle(QStringLiteral("Deute pendent mes a mes"));
    m_debtChart->addAxis(m_monthAxis, Qt::AlignBottom);
    m_debtChart->addAxis(m_debtAxis, Qt::AlignLeft);
    m_monthAxis->setLabelFormat(QStringLiteral("%i"));
    styleAxis(*m_monthAxis, QStringLiteral("Mes"));
    styleAxis(*m_debtAxis, QStringLiteral("Deute pendent (€)"));

    m_bars->append(m_totals);
    m_totalChart->addSeries(m_bars);
    m_totalChart->setTitle(QStringLiteral("Total a pagar"));
    m_totalChart->legend()->setVisible(false);
    m_totalChart->addAxis(m_optionAxis, Qt::AlignLeft);
    m_totalChart->addAxis(m_totalAxis, Qt::AlignBottom);
    m_bars->attachAxis(m_optionAxis);
    m_bars->attachAxis(m_totalAxis);
    styleAxis(*m_optionAxis, QString());
    styleAxis(*m_totalAxis, QStringLiteral("Total a pagar (€)"));
    setOptions({});
}

void ComparisonChart::setOptions(std::vector<ComparisonOption> options) {
    m_options = std::move(options);
    for (QLineSeries* line : m_lines) {
        m_debtChart->removeSeries(line);
        delete line;
    }
    m_lines.clear();

    double low = 0, high = 0, lowTotal = 0, highTotal = 0;
    std::size_t longest = 1;
    QList<qreal> totals;
    QStringList names, said;
    for (const ComparisonOption& option : m_options) {
        auto* line = new QLineSeries;
        line->setName(option.name);
        m_debtChart->addSeries(line);
        line->attachAxis(m_monthAxis);
        line->attachAxis(m_debtAxis);
        m_lines.append(line);
        if (!option.balances.empty()) {
            const auto [lo, hi] = std::minmax_element(option.balances.begin(), option.balances.end());
            low = std::min(low, *lo);
            high = std::max(high, *hi);
            longest = std::max(longest, option.balances.size() - 1);
        }
        totals.append(option.totalToPay);
        names.append(option.name);
        lowTotal = std::min(lowTotal, option.totalToPay);
        highTotal = std::max(highTotal, option.totalToPay);
        const std::size_t months = option.balances.empty() ? 0 : option.balances.size() - 1;
        said.append(QStringLiteral("%1: %2 € en total, deute pendent durant %3 mesos")
                        .arg(option.name, QString::fromStdString(calc::WriteAmount(option.totalToPay)))
                        .arg(months));
    }
    setAmountTicks(*m_debtAxis, low, high);
    setMonthTicks(*m_monthAxis, double(longest));

    m_totals->remove(0, m_totals->count());
    m_totals->append(totals);
    m_optionAxis->clear();
    m_optionAxis->append(names);
    setAmountTicks(*m_totalAxis, lowTotal, highTotal);

    restyleSeries();
    refreshLines();
    setSummary(m_options.empty() ? QStringLiteral("Encara no hi ha cap opció calculada per comparar.")
                                 : QStringLiteral("Comparació de %1 opcions. ").arg(m_options.size()) +
                                       said.join(QStringLiteral("; ")) + QLatin1Char('.'));
    setOutOfDate(false);
}

void ComparisonChart::refreshLines() {
    const int pixels = plotPixels(m_debtChart);
    for (qsizetype k = 0; k < m_lines.size(); ++k)
        setDownsampledLine(*m_lines[k], m_options[std::size_t(k)].balances, pixels);
}

void ComparisonChart::restyleSeries() {
    for (qsizetype k = 0; k < m_lines.size(); ++k) {
        QPen pen(seriesColour(int(k)));
        pen.setWidthF(2);
        m_lines[k]->setPen(pen);
    }
    m_totals->setColor(seriesColour(0));
    m_totals->setBorderColor(seriesColour(0));
}

} // namespace shell::paper
