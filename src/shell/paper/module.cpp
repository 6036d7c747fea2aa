#include "module.h"

#include "chart_window.h"
#include "comparison_chart.h"
#include "schedule_chart.h"
#include "stress_chart.h"

#include <QCoreApplication>
#include <QLayout>

namespace shell::paper {

namespace {

PrintDocument document(const Report& report) {
    if (const auto* schedule = std::get_if<ScheduleReport>(&report)) return scheduleDocument(*schedule);
    return comparisonDocument(std::get<ComparisonReport>(report));
}

// The chart of a window made here, when it is of that kind.
template <typename Chart = ChartFrame> Chart* chartOf(const QWidget& chartWindow) {
    const auto* window = qobject_cast<const ChartWindow*>(&chartWindow);
    return window ? qobject_cast<Chart*>(window->chart()) : nullptr;
}

} // namespace

QWidget* newScheduleWindow(const QString& title, QWidget* owner) {
    return new ChartWindow(title, new ScheduleChart, owner);
}

QWidget* newComparisonWindow(const QString& title, QWidget* owner) {
    return new ChartWindow(title, new ComparisonChart, owner);
}

QWidget* newStressWindow(const QString& title, QWidget* owner) {
    return new ChartWindow(title, new StressChart, owner);
}

void setStress(QWidget& chartWindow, StressChartData data) {
    if (auto* chart = chartOf<StressChart>(chartWindow)) chart->setStress(std::move(data));
}

void present(QWidget& chartWindow) {
    if (auto* window = qobject_cast<ChartWindow*>(&chartWindow)) window->present();
}

void setSchedule(QWidget& chartWindow, const calc::Schedule& schedule, double capital) {
    if (auto* chart = chartOf<ScheduleChart>(chartWindow)) chart->setSchedule(schedule, capital);
}

void setOutOfDate(QWidget& chartWindow, bool outOfDate) {
    if (auto* chart = chartOf(chartWindow)) chart->setOutOfDate(outOfDate);
}

bool isOutOfDate(const QWidget& chartWindow) {
    const ChartFrame* chart = chartOf(chartWindow);
    return chart && chart->isOutOfDate();
}

void setOptions(QWidget& chartWindow, std::vector<ComparisonOption> options) {
    if (auto* chart = chartOf<ComparisonChart>(chartWindow)) chart->setOptions(std::move(options));
}

namespace {

// A chart drawn off the screen as a picture for paper.
template <class Chart, class Data, class Set> QImage pictureOf(Data data, Set set) {
    Chart chart;
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    // The proportions of an A4 page across, less its margins and running heading: the picture
    // prints across the page, the charts side by side over the legend.
    chart.resize(1300, 800);
    (chart.*set)(std::move(data));
    chart.show();
    // The charts lay themselves out from posted events; no user input is handled meanwhile.
    for (int k = 0; k < 3; ++k) {
        if (chart.layout()) chart.layout()->activate();
        QCoreApplication::sendPostedEvents();
    }
    QImage image = chart.snapshot(2.0);
    chart.hide();
    return image;
}

} // namespace

QImage comparisonPicture(std::vector<ComparisonOption> options) {
    return pictureOf<ComparisonChart>(std::move(options), &ComparisonChart::setOptions);
}

QImage stressPicture(StressChartData data) {
    return pictureOf<StressChart>(std::move(data), &StressChart::setStress);
}

PrintOutcome print(const Report& report, QWidget* parent) {
    return printWithDialog(document(report), parent);
}

PrintOutcome savePdf(const Report& report, const QString& fileName, QWidget* parent) {
    return savePdfWithProgress(document(report), fileName, parent);
}

} // namespace shell::paper
