/*
 * Turns the two kinds of report into a PrintDocument: a run of titles, label/value figures,
 * paragraphs, tables and images, in the order they will print. The tables hand their rows over as
 * functions of the row index, so the printer can ask for a row whenever it draws it.
 */
#include "documents.h"

#include "calc/figure_text.h"
#include "chart_data.h"

#include <QCoreApplication>

#include <memory>

namespace shell::paper {

namespace {

// Writes an amount in the form calc::WriteAmount gives it, for the schedule table's cells.
QString amount(double value) {
    return QString::fromStdString(calc::WriteAmount(value));
}

} // namespace

// The report is taken by value so its schedule can be moved into storage shared with the row
// function.
PrintDocument scheduleDocument(ScheduleReport report) {
    PrintDocument document(report.heading);
    document.addTitle(QCoreApplication::translate("Quotamira", "Dades del càlcul"));
    document.addFigures(report.figures);

    const calc::Schedule& s = report.schedule;
    document.addTitle(QCoreApplication::translate("Quotamira", "Resultat"));
    // The total paid is worked out here as repaid plus interest.
    document.addFigures({
        {QCoreApplication::translate("Quotamira", "Quota mensual"), euros(report.instalment)},
        {QCoreApplication::translate("Quotamira", "Total amortitzat"), euros(s.totalRepaid)},
        {QCoreApplication::translate("Quotamira", "Total interessos"), euros(s.totalInterest)},
        {QCoreApplication::translate("Quotamira", "Total pagat"), euros(s.totalRepaid + s.totalInterest)},
    });
    // An empty sentence adds no paragraph.
    if (!report.effectiveAnnualCost.isEmpty()) document.addParagraph(report.effectiveAnnualCost);

    document.addTitle(QCoreApplication::translate("Quotamira", "Quadre d'amortització"));
    // The rows are written as each page is drawn; the schedule lives as long as the document.
    auto rows = std::make_shared<const calc::Schedule>(std::move(report.schedule));
    const QString instalment = amount(report.instalment);
    PrintTable table;
    table.headings = report.headings;
    // These are relative weights: the page width is shared out in proportion 6:10:13:13:13.
    table.widths = {600, 1000, 1300, 1300, 1300}; // as the grid's columns, in twips
    table.alignment = {Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight};
    // There is one printed row per schedule row. Each is numbered from 1 and repeats the same
    // instalment, which is formatted once here.
    table.rows = int(rows->rows.size());
    // The function reads row r on demand. r must be in 0..rows-1.
    table.row = [rows, instalment](int r) {
        const calc::ScheduleRow& row = rows->rows[std::size_t(r)];
        return QStringList{QString::number(r + 1), instalment, amount(row.repaid), amount(row.interest),
                           amount(row.outstanding)};
    };
    document.addTable(std::move(table));
    return document;
}

PrintDocument comparisonDocument(const ComparisonReport& report) {
    PrintDocument document(report.heading);
    document.setLandscape(true); // a row of every option's figures
    // With no headings there is no table at all; the rows are ignored.
    if (!report.tableHeadings.isEmpty()) {
        PrintTable table;
        table.headings = report.tableHeadings;
        // {2} gives only the first weight, and the page writer fills the other columns with 1.
        // With four columns that is 2:1:1:1, so the first column gets 2/5 of the width.
        table.widths = report.tableWidths.isEmpty() ? QList<qreal>{2} : report.tableWidths;
        table.wrap = true;
        for (qsizetype c = 0; c < report.tableHeadings.size(); ++c)
            table.alignment.append(c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        table.rows = int(report.tableRows.size());
        // The rows are copied into the function, so it does not depend on the report staying
        // alive.
        table.row = [rows = report.tableRows](int r) { return rows[r]; };
        document.addTable(std::move(table));
    }
    for (const QString& sentence : report.sentences)
        document.addParagraph(sentence);
    // Each section is printed as a table followed by its sentences, with the same column rule
    // ({2}, words then figures).
    for (const ComparisonReport::Section& section : report.sections) {
        PrintTable table;
        table.headings = section.headings;
        table.widths = {2};
        table.wrap = true;
        for (qsizetype c = 0; c < section.headings.size(); ++c)
            table.alignment.append(c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        table.rows = int(section.rows.size());
        table.row = [rows = section.rows](int r) { return rows[r]; };
        document.addTable(std::move(table));
        for (const QString& sentence : section.sentences)
            document.addParagraph(sentence);
    }
    // The charts come last, each as an image scaled to the page.
    for (const QImage& chart : report.charts)
        document.addImage(chart);
    return document;
}

} // namespace shell::paper
