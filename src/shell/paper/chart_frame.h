// What the schedule and comparison charts share: Qt Charts views that follow the widget's palette
// and font, a banner and faded series while the figures are out of date, and a short text summary
// for screen readers (the accessible description) that says so too.
#pragma once

#include <QImage>
#include <QList>
#include <QPen>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class QChart;
class QChartView;
class QLabel;
class QBoxLayout;
class QVBoxLayout;
class QAbstractAxis;
class QCategoryAxis;
class QValueAxis;
class QXYSeries;

namespace shell::paper {

class ChartFrame : public QWidget {
    Q_OBJECT
public:
    ~ChartFrame() override;

    // The figures the chart shows no longer match the boxes: shown faded under a banner, and
    // said first in the description, until the next schedule is set.
    void setOutOfDate(bool outOfDate);
    bool isOutOfDate() const { return m_outOfDate; }
    // The summary without the out-of-date note.
    QString summary() const { return m_summary; }

    // The charts as a picture for printing, at `scale` device pixels per pixel, on the palette's
    // base colour.
    QImage snapshot(qreal scale = 2.0);

protected:
    ChartFrame(const QString& accessibleName, QWidget* parent);

    QChart* addChart(const QString& accessibleName);
    // A widget under the charts (a legend of our own), in the frame and in its snapshot.
    void addBelowCharts(QWidget* widget);
    // A legend of our own under the charts, in `columns` columns: each line's stretch beside its
    // name, which wraps where the chart's own legend would cut it to a few letters. Replaces the
    // entries shown before; returns the names' labels in order.
    QList<QLabel*> setLineLegend(const QList<std::pair<QPen, QString>>& entries, int columns = 2);
    void setSummary(const QString& summary);
    // Pixels across the plot area of `chart`, in device pixels: the budget for a line's points.
    int plotPixels(const QChart* chart) const;
    // Sets a line to the samples extremeIndices keeps of values[k] at x = k.
    void setDownsampledLine(QXYSeries& series, const std::vector<double>& values, int maxPoints);
    // An amount axis with grouped labels ("150.000") at round values covering lo..hi.
    static void setAmountTicks(QCategoryAxis& axis, double lo, double hi);
    // A month axis from 0 to past `months`, ticks at round numbers of months.
    static void setMonthTicks(QValueAxis& axis, double months);
    // An axis and its titles in the palette's colours and the widget's font.
    void styleAxis(QAbstractAxis& axis, const QString& title) const;
    // Colour of the n-th series: the first is the palette's highlight, then well-separated hues.
    QColor seriesColour(int n) const;
    // The pen of the n-th line: its colour and a dash pattern of its own, so that lines are told
    // apart without their colours too.
    QPen linePen(int n) const;

    // Rebuilds what depends on the plot's width (downsampled lines).
    virtual void refreshLines() = 0;
    // Reapplies colours and fonts to series after a palette change.
    virtual void restyleSeries() = 0;

    void changeEvent(QEvent* event) override;
    // The charts stand side by side in a frame over 1.6 times as wide as tall (a small screen), one
    // above the other otherwise.
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyStyle();
    void updateDescription();

    QVBoxLayout* m_layout;
    QWidget* m_legend = nullptr;
    QBoxLayout* m_charts;
    QLabel* m_banner;
    std::vector<QChartView*> m_views;
    QString m_summary;
    bool m_outOfDate = false;
};

} // namespace shell::paper
