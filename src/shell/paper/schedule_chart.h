// The chart of one schedule: the capital outstanding month by month (a line) and, per year, the
// interest and the capital paid (stacked bars).
#pragma once

#include "chart_frame.h"

#include <vector>

class QCategoryAxis;
class QLineSeries;
class QStackedBarSeries;
class QValueAxis;
class QBarSet;

namespace calc {
struct Schedule;
}

namespace shell::paper {

class ScheduleChart : public ChartFrame {
    Q_OBJECT
public:
    // At most this many bars; longer schedules put 2, 5, 10... years in a bar.
    static constexpr int kMaxBars = 30;

    explicit ScheduleChart(QWidget* parent = nullptr);

    // Shows `schedule` of a loan of `capital` (the outstanding capital at month 0) and clears the
    // out-of-date mark.
    void setSchedule(const calc::Schedule& schedule, double capital);
    // Nothing to show (before the first calculation).
    void clear();

    // What the charts hold, for tests: the line's points (month, capital) and the bars.
    QLineSeries* capitalLine() const { return m_line; }
    QBarSet* interestBars() const { return m_interest; }
    QBarSet* repaidBars() const { return m_repaid; }
    QStringList barLabels() const { return m_periodLabels; }

protected:
    void refreshLines() override;
    void restyleSeries() override;

private:
    // Labels every step-th bar, the fewest steps (1, 2, 5, 10...) at which the labels fit.
    void labelBars();

    QChart* m_balanceChart;
    QChart* m_yearChart;
    QLineSeries* m_line;
    QValueAxis* m_monthAxis;
    QCategoryAxis* m_balanceAxis;
    QStackedBarSeries* m_bars;
    QBarSet* m_interest;
    QBarSet* m_repaid;
    QCategoryAxis* m_yearAxis;  // bar k at x = k, labelled as many as fit
    QStringList m_periodLabels; // every bar's years, "7" or "201-300"
    int m_labelStep = 0;
    QCategoryAxis* m_amountAxis;
    std::vector<double> m_balances; // month 0 (the capital) to n
};

} // namespace shell::paper
