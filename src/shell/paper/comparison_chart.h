// The chart of the comparison: for every option, the debt still owed month by month (one line
// each) and a bar of its total to pay.
#pragma once

#include "chart_frame.h"

#include <vector>

class QBarCategoryAxis;
class QBarSet;
class QCategoryAxis;
class QHorizontalBarSeries;
class QLineSeries;
class QValueAxis;

namespace shell::paper {

struct ComparisonOption {
    QString name;                 // as the comparison names it ("Situació actual", ...)
    std::vector<double> balances; // debt still owed: balances[0] today, balances[k] after k months
    double totalToPay = 0;
};

class ComparisonChart : public ChartFrame {
    Q_OBJECT
public:
    explicit ComparisonChart(QWidget* parent = nullptr);

    // Shows these options, in this order, and clears the out-of-date mark.
    void setOptions(std::vector<ComparisonOption> options);

    // For tests: one line per option, in order, and the bar set of the totals.
    QList<QLineSeries*> debtLines() const { return m_lines; }
    QBarSet* totalBars() const { return m_totals; }

protected:
    void refreshLines() override;
    void restyleSeries() override;

private:
    QChart* m_debtChart;
    QChart* m_totalChart;
    QValueAxis* m_monthAxis;
    QCategoryAxis* m_debtAxis;
    QHorizontalBarSeries* m_bars;
    QBarSet* m_totals;
    QBarCategoryAxis* m_optionAxis;
    QCategoryAxis* m_totalAxis;
    QList<QLineSeries*> m_lines;
    std::vector<ComparisonOption> m_options;
};

} // namespace shell::paper
