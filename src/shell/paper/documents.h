// The two printed documents of the program: a simulation's schedule and the comparison.
#pragma once

#include "calc/loan.h"
#include "print_document.h"

namespace shell::paper {

struct ScheduleReport {
    PrintHeading heading;
    // The figures the schedule was calculated from, as the boxes show them, with their captions:
    // amount, expenses, additional amount, terms, rate.
    QList<QPair<QString, QString>> figures;
    double instalment = 0;
    QString effectiveAnnualCost; // a sentence, printed as given; empty leaves it out
    QStringList headings;        // the schedule grid's five
    calc::Schedule schedule;
};

// Heading, figures, instalment and totals, the effective annual cost, then the whole schedule
// with the grid's column headings, amounts grouped with two decimals as the tables show them.
PrintDocument scheduleDocument(ScheduleReport report);

struct ComparisonReport {
    PrintHeading heading;
    QStringList tableHeadings;
    QList<QStringList> tableRows;
    QList<qreal> tableWidths; // relative, one per heading (empty: the first column twice the others)
    QStringList sentences;
    // Further tables, each followed by its own sentences, before the charts (the savings window's
    // plan under its repayment).
    struct Section {
        QStringList headings;
        QList<QStringList> rows;
        QStringList sentences;
    };
    QList<Section> sections;
    QList<QImage> charts; // ChartFrame::snapshot()
};

// Heading, the table (first column as words, the others as figures; long texts wrap), the
// sentences, the charts; across the page.
PrintDocument comparisonDocument(const ComparisonReport& report);

} // namespace shell::paper
