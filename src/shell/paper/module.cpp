#include "module.h"

#include "chart_window.h"
#include "schedule_chart.h"

#include <QCoreApplication>
#include <QLayout>

namespace shell::paper {

namespace {

PrintDocument document(const Report& report) {
    if (const auto* schedule = std::get_if<ScheduleReport>(&report)) return scheduleDocument(*schedule);
    return comparisonDocument(std::get<ComparisonReport>(report));
}

class ChartsAndPaper final : public Module {
public:
    ChartWindow* newScheduleWindow(const QString& title, QWidget* owner) override {
        return new ChartWindow(title, new ScheduleChart, owner);
    }
    ChartWindow* newComparisonWindow(const QString& title, QWidget* owner) override {
        return new ChartWindow(title, new ComparisonChart, owner);
    }
    void present(ChartWindow& window) override { window.present(); }
    void setSchedule(ChartWindow& window, const calc::Schedule& schedule, double capital) override {
        if (auto* chart = qobject_cast<ScheduleChart*>(window.chart())) chart->setSchedule(schedule, capital);
    }
    void setOutOfDate(ChartWindow& window, bool outOfDate) override {
        window.chart()->setOutOfDate(outOfDate);
    }
    void setOptions(ChartWindow& window, std::vector<ComparisonOption> options) override {
        if (auto* chart = qobject_cast<ComparisonChart*>(window.chart()))
            chart->setOptions(std::move(options));
    }

    QImage comparisonPicture(std::vector<ComparisonOption> options) override {
        ComparisonChart chart;
        chart.setAttribute(Qt::WA_DontShowOnScreen);
        // The proportions of an A4 page across, less its margins and running heading: the
        // picture prints across the page, the charts side by side over the legend.
        chart.resize(1300, 800);
        chart.setOptions(std::move(options));
        chart.show();
        // The charts lay themselves out from posted events; no user input is handled meanwhile.
        for (int k = 0; k < 3; ++k) {
            if (chart.layout()) chart.layout()->activate();
            QCoreApplication::sendPostedEvents();
        }
        QImage picture = chart.snapshot(2.0);
        chart.hide();
        return picture;
    }

    PrintOutcome print(const Report& report, QWidget* parent) override {
        return printWithDialog(document(report), parent);
    }
    PrintOutcome savePdf(const Report& report, const QString& fileName, QWidget* parent) override {
        return savePdfWithProgress(document(report), fileName, parent);
    }
};

} // namespace

} // namespace shell::paper

extern "C" Q_DECL_EXPORT shell::paper::Module* quotamira_paper_module() {
    static shell::paper::ChartsAndPaper module;
    return &module;
}
