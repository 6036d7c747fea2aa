// What the rest of the program asks of charts and paper: chart windows, the comparison's charts
// as a picture, prints and PDFs. A chart window is handed out as a plain widget and driven only
// through these functions, so the chart classes, and Qt Charts' headers, stay inside this folder.
#pragma once

#include "chart_data.h"
#include "documents.h"

#include <QImage>
#include <QString>

#include <variant>
#include <vector>

class QWidget;

namespace calc {
struct Schedule;
}

namespace shell::paper {

// What a print or a PDF is made of.
using Report = std::variant<ScheduleReport, ComparisonReport>;

// A chart window over owner (the top-level widget of the window it belongs to), hidden; it goes
// with its owner.
QWidget* newScheduleWindow(const QString& title, QWidget* owner);
QWidget* newComparisonWindow(const QString& title, QWidget* owner);
QWidget* newStressWindow(const QString& title, QWidget* owner);
// Shows a chart window (centred over its owner the first time), raised and active, inside the
// screen.
void present(QWidget& chartWindow);
// A schedule window's chart drawn from this schedule of a loan of this capital; the mark that
// the chart no longer matches its panel's boxes.
void setSchedule(QWidget& chartWindow, const calc::Schedule& schedule, double capital);
void setOutOfDate(QWidget& chartWindow, bool outOfDate);
bool isOutOfDate(const QWidget& chartWindow);
// A comparison window's chart drawn from these options, in this order.
void setOptions(QWidget& chartWindow, std::vector<ComparisonOption> options);
// The comparison's charts as a picture for paper, drawn off the screen at a page's proportions.
QImage comparisonPicture(std::vector<ComparisonOption> options);
// The rate stress window's chart drawn from these options and income; the same as a picture.
void setStress(QWidget& chartWindow, StressChartData data);
QImage stressPicture(StressChartData data);

// The report as a document: through the desktop's print dialog, or into a PDF at fileName,
// each with a cancellable progress dialog over parent.
PrintOutcome print(const Report& report, QWidget* parent);
PrintOutcome savePdf(const Report& report, const QString& fileName, QWidget* parent);

} // namespace shell::paper
