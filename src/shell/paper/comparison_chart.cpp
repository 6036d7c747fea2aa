/*
 * Fills two charts from a list of options: each option's balances become a line on the debt chart,
 * and its total becomes a bar, with a text item of its figure, on the totals chart. setOptions
 * rebuilds the lines and figure items, sets the axis ranges, picks the cheapest option and writes
 * the summary. It then calls restyleSeries (pens, bar colours, the cheapest bar's selection,
 * legend, figures) and refreshLines (points downsampled to the plot's width, figures placed).
 * Lines, figures, legend entries and options share one index k, and both overrides index m_options
 * by it, so m_options must be replaced before either is called.
 */
#include "comparison_chart.h"

#include "calc/figure_text.h"
#include "chart_data.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>

namespace shell::paper {

namespace {

// Pixels between a bar's figure and the bar's end or base.
constexpr qreal kFigureGap = 4;

} // namespace

// Both charts are made through the base's addChart in the initialiser list. The axes and bar
// objects start unattached and are handed to a chart in the body.
ComparisonChart::ComparisonChart(QWidget* parent)
    : ChartFrame(QCoreApplication::translate("Quotamira", "Gràfic de la comparació"), parent)
    , m_debtChart(addChart(QCoreApplication::translate("Quotamira", "Deute pendent mes a mes de cada opció")))
    , m_totalChart(addChart(QCoreApplication::translate("Quotamira", "Total a pagar de cada opció")))
    , m_monthAxis(new QValueAxis)
    , m_debtAxis(new QCategoryAxis)
    , m_bars(new QHorizontalBarSeries)
    , m_totals(new QBarSet(QCoreApplication::translate("Quotamira", "Total a pagar")))
    , m_optionAxis(new QBarCategoryAxis)
    , m_totalAxis(new QCategoryAxis) {
    m_debtChart->setTitle(QCoreApplication::translate("Quotamira", "Deute pendent mes a mes"));
    // The chart's own legend cuts long names to a few letters: ours wraps them.
    m_debtChart->legend()->setVisible(false);
    // The axes are on the chart before setOptions attaches each new line to them, because a series
    // can only attach an axis its chart already has.
    m_debtChart->addAxis(m_monthAxis, Qt::AlignBottom);
    m_debtChart->addAxis(m_debtAxis, Qt::AlignLeft);
    // Months are whole numbers, so the labels are printed without decimals.
    m_monthAxis->setLabelFormat(QStringLiteral("%i"));
    styleAxis(*m_monthAxis, QCoreApplication::translate("Quotamira", "Mes"));
    styleAxis(*m_debtAxis, QCoreApplication::translate("Quotamira", "Deute pendent (€)"));

    // The one bar set holds every option's total. The series joins the chart before attachAxis,
    // which needs both on the same chart.
    m_bars->append(m_totals);
    m_totalChart->addSeries(m_bars);
    m_totalChart->setTitle(QCoreApplication::translate("Quotamira", "Total a pagar"));
    m_totalChart->legend()->setVisible(false);
    m_totalChart->addAxis(m_optionAxis, Qt::AlignLeft);
    m_totalChart->addAxis(m_totalAxis, Qt::AlignBottom);
    m_bars->attachAxis(m_optionAxis);
    m_bars->attachAxis(m_totalAxis);
    styleAxis(*m_optionAxis, QCoreApplication::translate("Quotamira", "Opció"));
    styleAxis(*m_totalAxis, QCoreApplication::translate("Quotamira", "Total a pagar (€)"));
    // Each bar carries its figure: a scale beside them would only crowd the chart.
    m_totalAxis->setVisible(false);
    // Starts with no options, which gives the empty-chart summary and clears the out-of-date mark.
    setOptions({});
}

void ComparisonChart::setOptions(std::vector<ComparisonOption> options) {
    m_options = std::move(options);
    // removeSeries hands each old line back to this code, so it is deleted here rather than by the
    // chart.
    for (QLineSeries* line : m_lines) {
        m_debtChart->removeSeries(line);
        delete line;
    }
    m_lines.clear();
    // The figures are graphics items created with m_totalChart as their parent; deleting them
    // takes them off the chart.
    qDeleteAll(m_figures);
    m_figures.clear();

    // The ranges start at zero, so both axes always include zero: balances from 150000 down to 0
    // give 0..150000. longest starts at 1 so the month axis never has zero width, even with no
    // options or only single-balance options.
    double low = 0, high = 0, lowTotal = 0, highTotal = 0;
    std::size_t longest = 1;
    QStringList said;
    m_cheapest = -1;
    for (std::size_t k = 0; k < m_options.size(); ++k) {
        const ComparisonOption& option = m_options[k];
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
            // The balances start at month 0, so 361 balances span 360 months.
            longest = std::max(longest, option.balances.size() - 1);
        }
        lowTotal = std::min(lowTotal, option.totalToPay);
        highTotal = std::max(highTotal, option.totalToPay);
        // A cheapest option is only named when there are two or more. The strict < keeps the first
        // of several equal totals.
        if (m_options.size() > 1 &&
            (m_cheapest < 0 || option.totalToPay < m_options[std::size_t(m_cheapest)].totalToPay))
            m_cheapest = int(k);
        const std::size_t months = option.balances.empty() ? 0 : option.balances.size() - 1;
        // %n picks the singular or plural form from the month count.
        said.append(QCoreApplication::translate(
                        "Quotamira", "%1: %2 € en total, deute pendent durant %n mesos", nullptr, int(months))
                        .arg(option.name, QString::fromStdString(calc::WriteAmount(option.totalToPay))));
        // Each figure is drawn above the bars (z 10). It is placed later, in placeBarFigures, once
        // the chart has laid out.
        auto* figure = new QGraphicsSimpleTextItem(m_totalChart);
        figure->setZValue(10);
        m_figures.append(figure);
    }
    setAmountTicks(*m_debtAxis, low, high);
    setMonthTicks(*m_monthAxis, double(longest));

    QList<qreal> totals;
    QStringList numbers;
    // The categories are "1".."n", so option k is category k and sits at y = k in the bar series'
    // coordinates. placeBarFigures relies on this.
    for (std::size_t k = 0; k < m_options.size(); ++k) {
        totals.append(m_options[k].totalToPay);
        numbers.append(QString::number(k + 1));
    }
    // The set is emptied and refilled so its count always equals the number of options.
    m_totals->remove(0, m_totals->count());
    m_totals->append(totals);
    m_optionAxis->clear();
    m_optionAxis->append(numbers);
    setAmountTicks(*m_totalAxis, lowTotal, highTotal);

    // restyleSeries selects the cheapest bar and builds the legend. refreshLines then fills the
    // lines with points and places the figures against the new ranges.
    restyleSeries();
    refreshLines();
    // %1 is the list of what each option costs.
    QString summary =
        m_options.empty()
            ? QCoreApplication::translate("Quotamira", "Encara no hi ha cap opció calculada per comparar.")
            : QCoreApplication::translate("Quotamira", "Comparació de %n opcions. %1.", nullptr,
                                          int(m_options.size()))
                  .arg(said.join(QStringLiteral("; ")));
    // The cheapest option is named in a sentence added after the list of costs.
    if (m_cheapest >= 0)
        summary = QCoreApplication::translate("Quotamira", "%1 La més barata en total: %2.")
                      .arg(summary, m_options[std::size_t(m_cheapest)].name);
    setSummary(summary);
    setOutOfDate(false);
}

// The pixel width of the debt plot caps each line's number of points. It is called again whenever
// that width changes.
void ComparisonChart::refreshLines() {
    const int pixels = plotPixels(m_debtChart);
    for (qsizetype k = 0; k < m_lines.size(); ++k)
        setDownsampledLine(*m_lines[k], m_options[std::size_t(k)].balances, pixels);
    placeBarFigures();
}

// Each bar's figure inside the bar, from its base, where the bar is long enough; past its end
// otherwise.
void ComparisonChart::placeBarFigures() {
    // Runs after each layout or restyle, because mapToPosition depends on the plot's current
    // geometry and the text's size depends on the font.
    const QPalette& p = palette();
    const qsizetype count = m_figures.size();
    for (qsizetype k = 0; k < count; ++k) {
        const double total = m_options[std::size_t(k)].totalToPay;
        QGraphicsSimpleTextItem* figure = m_figures[k];
        figure->setFont(font());
        figure->setText(k == m_cheapest
                            ? QCoreApplication::translate("Quotamira", "%1 · la més barata").arg(euros(total))
                            : euros(total));
        // The bar's centre line in series coordinates is its category index, so the figure is
        // centred vertically on its bar.
        const qreal bar = qreal(k);
        const QPointF base = m_totalChart->mapToPosition(QPointF(0, bar), m_bars);
        const QPointF end = m_totalChart->mapToPosition(QPointF(total, bar), m_bars);
        const QRectF box = figure->boundingRect();
        const qreal length = std::abs(end.x() - base.x());
        // With a bar 200 px long and text 80 px wide, 200 ≥ 88, so the text sits inside at base +
        // 4. Text 196 px wide does not fit and goes 4 px past the end instead. For a negative
        // total the end lies left of the base, so the text is placed to its left.
        const bool inside = length >= box.width() + 2 * kFigureGap;
        const qreal x = inside ? std::min(base.x(), end.x()) + kFigureGap
                               : (total < 0 ? end.x() - kFigureGap - box.width() : end.x() + kFigureGap);
        figure->setPos(x, end.y() - box.height() / 2);
        // Text inside the bar uses the palette's text colour for the highlight, which is the bar's
        // colour. Text outside uses the window's text colour.
        figure->setBrush(inside ? p.highlightedText() : p.windowText());
    }
}

// The legend's numbers k + 1 match the bar categories, so a numbered bar can be found by name in
// the legend.
void ComparisonChart::rebuildLegend() {
    QList<std::pair<QPen, QString>> entries;
    for (std::size_t k = 0; k < m_options.size(); ++k) {
        const ComparisonOption& option = m_options[k];
        const QString total = QString::fromStdString(calc::WriteAmount(option.totalToPay));
        entries.append({linePen(int(k)),
                        int(k) == m_cheapest
                            ? QCoreApplication::translate("Quotamira", "%1. %2: %3 € en total, la més barata")
                                  .arg(k + 1)
                                  .arg(option.name, total)
                            : QCoreApplication::translate("Quotamira", "%1. %2: %3 € en total")
                                  .arg(k + 1)
                                  .arg(option.name, total)});
    }
    // setLineLegend returns one label per entry in the order given, so m_entries[k] is option k.
    m_entries = setLineLegend(entries);
    // The bounds check keeps the bold step away from an index the returned list does not have.
    if (m_cheapest >= 0 && m_cheapest < m_entries.size()) {
        QLabel* entry = m_entries[m_cheapest];
        QFont bold = entry->font();
        bold.setBold(true);
        entry->setFont(bold);
    }
}

// Also runs after a palette change, so it redoes everything that carries colour or font: pens, the
// bar colours, the legend and the figures.
void ComparisonChart::restyleSeries() {
    for (qsizetype k = 0; k < m_lines.size(); ++k)
        m_lines[k]->setPen(linePen(int(k)));
    const QColor bars = seriesColour(0);
    m_totals->setColor(bars);
    m_totals->setBorderColor(bars);
    // The cheapest bar darker, and said in words on it and in the legend.
    m_totals->setSelectedColor(bars.darker(170));
    // Clearing first removes the mark left on a bar that was cheapest in the previous set of
    // options.
    m_totals->deselectAllBars();
    if (m_cheapest >= 0) m_totals->selectBar(m_cheapest);
    rebuildLegend();
    placeBarFigures();
}

} // namespace shell::paper
