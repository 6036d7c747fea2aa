// The chart of the rate stress window: each option's monthly instalment against the rise, 0 to
// +3 points (one line each, told apart by colour and dash), and the income's 30 % and 40 %, where
// Step 5's bands change, as flat lines.
#pragma once

#include "chart_data.h"
#include "chart_frame.h"

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace shell::paper {

class StressChart : public ChartFrame {
    Q_OBJECT
public:
    explicit StressChart(QWidget* parent = nullptr);
    // Shows these options and income, and clears the out-of-date mark.
    void setStress(StressChartData stress);
    // For tests: one line per option, then the income's 30 % and 40 % when there is an income.
    QList<QLineSeries*> lines() const { return m_lines; }

protected:
    void refreshLines() override {}
    void restyleSeries() override;

private:
    // The pen of the income's 30 % (k = 0) or 40 % (k = 1) line.
    static QPen incomePen(int k);

    QChart* m_chart;
    QValueAxis* m_riseAxis;
    QCategoryAxis* m_amountAxis;
    QList<QLineSeries*> m_lines;
    StressChartData m_data;
};

} // namespace shell::paper
