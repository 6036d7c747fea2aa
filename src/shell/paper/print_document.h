// A document for paper and PDF: a heading, then titles, labelled figures, sentences, tables and
// pictures, laid out on pages by this class alone (no text document: a 32 767-row table must not
// cost a layout of its own). Text is drawn as text, in DejaVu Sans, so a PDF can be searched and
// copied from; every page repeats a running heading and "Pàgina N de M", and a table that
// continues on a new page repeats its column headings.
#pragma once

#include <QDate>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <variant>
#include <vector>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace shell::paper {

struct PrintHeading {
    QString program; // "QUOTAMIRA"
    QString place;   // the screen and the panel the document comes from
    QDate date;
};

struct PrintTable {
    QStringList headings;
    QList<qreal> widths;            // relative widths, one per heading (empty: all equal)
    QList<Qt::Alignment> alignment; // per column (empty: left)
    int rows = 0;
    std::function<QStringList(int row)> row; // texts of rows 0..rows-1, asked for as they are drawn
    // Texts wider than their column wrap at word boundaries, each row as tall as its tallest cell
    // (for short tables: the rows are asked for when the pages are counted too). A word is never
    // cut, nor a right-aligned cell (a figure, kept on one line): columns widen to their widest
    // word or figure, taking the room from the others, and the table's text shrinks when the page
    // is too narrow for them all.
    bool wrap = false;
};

struct PrintOutcome {
    enum class Status { Done, Cancelled, Failed };
    Status status = Status::Done;
    QString reason; // what the user is told when it is not Done (Catalan)
    int pages = 0;
    bool ok() const { return status == Status::Done; }
};

// Asked before each page is drawn, with the page (1-based) and the page count; false cancels.
using PrintProgress = std::function<bool(int page, int pageCount)>;

class PrintDocument {
public:
    explicit PrintDocument(PrintHeading heading);

    void addTitle(const QString& text);
    // Lines of "label ... value", the values lined up.
    void addFigures(const QList<QPair<QString, QString>>& figures);
    void addParagraph(const QString& text);
    void addTable(PrintTable table);
    // Fitted to the page's width (never enlarged) and to a page's height, on a page of its own
    // when what is left of the page is too short.
    void addImage(const QImage& image);

    const PrintHeading& heading() const { return m_heading; }
    // Wide tables read better across the page.
    void setLandscape(bool landscape) { m_landscape = landscape; }
    bool landscape() const { return m_landscape; }

    // Pages this document takes on `device`.
    int pageCount(QPagedPaintDevice& device) const;
    // Draws the document on `device` (a QPrinter, a QPdfWriter), from its first page. A cancelled
    // run stops at once (a printer's job is aborted).
    PrintOutcome paint(QPagedPaintDevice& device, const PrintProgress& progress = {}) const;

private:
    struct Title {
        QString text;
    };
    struct Figures {
        QList<QPair<QString, QString>> lines;
    };
    struct Paragraph {
        QString text;
    };
    struct Image {
        QImage image;
    };
    using Block = std::variant<Title, Figures, Paragraph, PrintTable, Image>;
    friend class PageWriter;

    PrintHeading m_heading;
    std::vector<Block> m_blocks;
    bool m_landscape = false;
};

// A4 with 15 mm margins, upright or across: the page every document of the program is drawn on.
void setDocumentPage(QPagedPaintDevice& device, bool landscape = false);

// Writes `document` as a PDF into fileName, saved as every file the user asks for is
// (files/safe_save.h): a cancelled or failed run leaves nothing under fileName (and an earlier
// file there untouched).
PrintOutcome savePdf(const PrintDocument& document, const QString& fileName,
                     const PrintProgress& progress = {});

// The same with a cancellable progress dialog over parent.
PrintOutcome savePdfWithProgress(const PrintDocument& document, const QString& fileName, QWidget* parent);
// The desktop's print dialog, then printing with a cancellable progress dialog.
PrintOutcome printWithDialog(const PrintDocument& document, QWidget* parent);

} // namespace shell::paper
