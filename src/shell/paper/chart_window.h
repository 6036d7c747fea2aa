// A chart in a window of its own, over the window it belongs to: one per simulation panel and one
// for the comparison, made on first use and shown again after. Esc or "Tanca" closes it; it goes
// with the window it belongs to.
#pragma once

#include "chart_frame.h"

#include <QWidget>

namespace shell {

class ChartWindow : public QWidget {
    Q_OBJECT
public:
    // Takes the chart; owner is the top-level widget of the window it belongs to.
    ChartWindow(const QString& title, paper::ChartFrame* chart, QWidget* owner);

    paper::ChartFrame* chart() const { return m_chart; }
    // Shows it (centred over its owner the first time), raised and active, inside the screen.
    void present();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // `placed` moved as little as needed to lie inside `usable`.
    static QRect inside(QRect placed, const QRect& usable);

    paper::ChartFrame* m_chart;
    bool m_placed = false;
};

} // namespace shell
