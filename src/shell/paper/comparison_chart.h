// The chart of the comparison: for every option, the debt still owed month by month (one line
// each, told apart by colour and dash) and a bar of its total to pay, with the figure on the bar
// and the cheapest marked. The options are numbered on the bars and named in full, with their
// totals, in a legend of our own under the charts, which wraps rather than cut a name.
#pragma once

#include "chart_data.h"
#include "chart_frame.h"

#include <vector>

class QBarCategoryAxis;
class QBarSet;
class QCategoryAxis;
class QGraphicsSimpleTextItem;
class QGridLayout;
class QHorizontalBarSeries;
class QLabel;
class QLineSeries;
class QValueAxis;

namespace shell::paper {

class ComparisonChart : public ChartFrame {
    Q_OBJECT
public:
    explicit ComparisonChart(QWidget* parent = nullptr);

    // Shows these options, in this order, and clears the out-of-date mark.
    void setOptions(std::vector<ComparisonOption> options);

    // For tests: one line per option, in order; the bar set of the totals, in order (numbered
    // from the bottom up); the figures drawn on the bars; the legend's entries; the cheapest
    // option (-1 with fewer than two).
    QList<QLineSeries*> debtLines() const { return m_lines; }
    QBarSet* totalBars() const { return m_totals; }
    QList<QGraphicsSimpleTextItem*> barFigures() const { return m_figures; }
    QList<QLabel*> legendEntries() const { return m_entries; }
    int cheapest() const { return m_cheapest; }

protected:
    void refreshLines() override;
    void restyleSeries() override;

private:
    void placeBarFigures();
    void rebuildLegend();

    QChart* m_debtChart;
    QChart* m_totalChart;
    QValueAxis* m_monthAxis;
    QCategoryAxis* m_debtAxis;
    QHorizontalBarSeries* m_bars;
    QBarSet* m_totals;
    QBarCategoryAxis* m_optionAxis;
    QCategoryAxis* m_totalAxis;
    QList<QLineSeries*> m_lines;
    QList<QGraphicsSimpleTextItem*> m_figures;
    QList<QLabel*> m_entries;
    std::vector<ComparisonOption> m_options;
    int m_cheapest = -1;
};

} // namespace shell::paper
