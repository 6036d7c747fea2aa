// What needs Qt Charts and Qt Print Support, in a library of its own that the program loads the
// first time a chart, a print or a PDF is asked for. Linked at start-up, those libraries and what
// they bring (OpenGL) cost every start about a twentieth of its time and 1.6 MiB for windows most
// runs never open. The program reaches the library only through this interface, so nothing of it
// has to be resolved before it is loaded.
#pragma once

#include "comparison_chart.h"
#include "documents.h"

#include <QImage>
#include <QString>

#include <variant>
#include <vector>

class QWidget;

namespace calc {
struct Schedule;
}

namespace shell {

class ChartWindow;

namespace paper {

// What a print or a PDF is made of.
using Report = std::variant<ScheduleReport, ComparisonReport>;

class Module {
public:
    virtual ~Module() = default;

    // A chart window over owner (the top-level widget of the window it belongs to), hidden.
    virtual ChartWindow* newScheduleWindow(const QString& title, QWidget* owner) = 0;
    virtual ChartWindow* newComparisonWindow(const QString& title, QWidget* owner) = 0;
    // ChartWindow::present().
    virtual void present(ChartWindow& window) = 0;
    // The chart of a schedule window: ScheduleChart::setSchedule(), ChartFrame::setOutOfDate().
    virtual void setSchedule(ChartWindow& window, const calc::Schedule& schedule, double capital) = 0;
    virtual void setOutOfDate(ChartWindow& window, bool outOfDate) = 0;
    // The chart of a comparison window: ComparisonChart::setOptions().
    virtual void setOptions(ChartWindow& window, std::vector<ComparisonOption> options) = 0;
    // The comparison's charts as a picture for paper, drawn off the screen at a page's proportions.
    virtual QImage comparisonPicture(std::vector<ComparisonOption> options) = 0;

    // The report as a document: through the desktop's print dialog, or into a PDF at fileName,
    // each with a cancellable progress dialog over parent.
    virtual PrintOutcome print(const Report& report, QWidget* parent) = 0;
    virtual PrintOutcome savePdf(const Report& report, const QString& fileName, QWidget* parent) = 0;
};

} // namespace paper
} // namespace shell

// The library's one entry point, a function of no arguments returning the Module, looked up by
// this name when the library is loaded.
#define QUOTAMIRA_PAPER_ENTRY "quotamira_paper_module"
