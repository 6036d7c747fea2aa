/*
 * Lays out and draws a PrintDocument on a paged device, a PDF writer or a printer. PageWriter
 * walks the blocks in order and breaks pages when the next block will not fit. Painting makes two
 * passes on the same device: one with no painter to count pages, then one with a painter that
 * draws the same breaks and can show "page x of y". savePdf and printWithDialog prepare the device
 * and run the drawing pass under a cancellable progress dialog. A cancel stops the pass before the
 * next page and comes back as a Cancelled outcome.
 */
#include "print_document.h"

#include "files/safe_save.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

#include <algorithm>
#include <cmath>
#include <optional>

namespace shell::paper {

namespace {

// Has €, the middle dot and every Catalan accent; installed by the setup script.
const QString kFontFamily = QStringLiteral("DejaVu Sans"); // untranslated: a font's name

// Every text style of the page is a size or weight of one family.
QFont documentFont(qreal points, bool bold = false) {
    QFont font(kFontFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    // The same advances on every device, so a page breaks where it was counted.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A mid grey for the rules under the headings and the table headings, and a light grey for the row
// bands.
const QColor kRule(0x80, 0x80, 0x80);
const QColor kBand(0xEE, 0xEE, 0xEE);

// Millimetres around a table cell's text, half on each side.
constexpr qreal kCellPadding = 3;
// Millimetres a cell keeps beyond its widest text, against rounding in the text's layout.
constexpr qreal kSlack = 0.2;

} // namespace

// Walks the document page by page. Without a painter it only counts the pages; with one it draws
// them too, asking `progress` before each page.
class PageWriter {
public:
    // Sizes are in device units: m_mm converts millimetres using the device's vertical dpi, and
    // m_width is the printable width. m_bottom keeps one small-font line plus 2 mm free at the
    // foot for the page number. It can use lineHeight here because m_device and m_small are
    // declared, and so set, before it.
    PageWriter(const PrintDocument& document, QPagedPaintDevice& device, QPainter* painter, int pageCount,
               const PrintProgress* progress)
        : m_doc(document)
        , m_device(device)
        , m_painter(painter)
        , m_pageCount(pageCount)
        , m_progress(progress)
        , m_mm(device.logicalDpiY() / 25.4)
        , m_body(documentFont(10))
        , m_bold(documentFont(10, true))
        , m_small(documentFont(8))
        , m_heading(documentFont(16, true))
        , m_table(documentFont(8.5))
        , m_tableBold(documentFont(8.5, true))
        , m_width(device.width())
        , m_bottom(device.height() - lineHeight(m_small) - 2 * m_mm) {}

    // False when cancelled.
    bool run() {
        // The first page is started before the big heading, which appears on page 1 only. Later
        // pages get just the running heading.
        if (!startPage()) return false;
        drawFirstHeading();
        for (const PrintDocument::Block& block : m_doc.m_blocks) {
            // Each block goes to the write overload for its type. The first false (cancel) stops
            // the walk.
            const bool going = std::visit([this](const auto& b) { return write(b); }, block);
            if (!going) return false;
        }
        return true;
    }

    int pages() const { return m_page; }

private:
    // The 1.3 factor adds leading to the font's own height, measured on the device so it matches
    // the drawing.
    qreal lineHeight(const QFont& font) const { return QFontMetricsF(font, &m_device).height() * 1.3; }

    // Starts a page: the running heading on top, the page number at the foot.
    bool startPage() {
        // Pages are counted in both passes. Only the drawing pass asks for progress, before the
        // new page is begun, so a cancel leaves no half-begun page.
        ++m_page;
        if (m_painter) {
            if (m_progress && *m_progress && !(*m_progress)(m_page, m_pageCount)) return false;
            // The device already has its first page when painting begins, so a new page is
            // requested only from page 2 on.
            if (m_page > 1) m_device.newPage();
            const PrintHeading& h = m_doc.m_heading;
            // Empty parts are dropped so the " · " separators never stand next to each other or at
            // the ends.
            QStringList parts{h.program, h.place, h.date.toString(QStringLiteral("dd/MM/yyyy"))};
            parts.removeAll(QString());
            m_painter->setFont(m_small);
            m_painter->setPen(Qt::black);
            const qreal small = lineHeight(m_small);
            m_painter->drawText(QRectF(0, 0, m_width, small), Qt::AlignLeft | Qt::AlignVCenter,
                                parts.join(QStringLiteral(" · ")));
            // The total comes from the counting pass, which is why paint counts before it draws.
            m_painter->drawText(
                QRectF(0, m_device.height() - small, m_width, small), Qt::AlignCenter,
                QCoreApplication::translate("Quotamira", "Pàgina %1 de %2").arg(m_page).arg(m_pageCount));
            m_painter->setPen(QPen(kRule, 0.2 * m_mm));
            m_painter->drawLine(QPointF(0, small), QPointF(m_width, small));
            m_painter->setPen(Qt::black);
        }
        // Content starts under the running heading's rule, with 4 mm of space.
        m_y = lineHeight(m_small) + 4 * m_mm;
        return true;
    }

    // Room for `height` more on this page, or a new page.
    bool ensureRoom(qreal height) {
        // The second test means the page is still empty. A block taller than a page is drawn there
        // anyway, instead of asking for new pages without end.
        if (m_y + height <= m_bottom || m_y <= lineHeight(m_small) + 4 * m_mm) return true;
        return startPage();
    }

    void text(const QFont& font, const QRectF& rect, int flags, const QString& s) {
        if (!m_painter) return;
        m_painter->setFont(font);
        m_painter->drawText(rect, flags, s);
    }

    // The place line always takes up its height, even when it is empty. The date line appears only
    // for a valid date.
    void drawFirstHeading() {
        const PrintHeading& h = m_doc.m_heading;
        const qreal big = lineHeight(m_heading), body = lineHeight(m_body);
        text(m_heading, QRectF(0, m_y, m_width, big), Qt::AlignLeft | Qt::AlignVCenter, h.program);
        m_y += big;
        text(m_bold, QRectF(0, m_y, m_width, body), Qt::AlignLeft | Qt::AlignVCenter, h.place);
        m_y += body;
        if (h.date.isValid()) {
            text(m_body, QRectF(0, m_y, m_width, body), Qt::AlignLeft | Qt::AlignVCenter,
                 QCoreApplication::translate("Quotamira", "Data: %1")
                     .arg(h.date.toString(QStringLiteral("dd/MM/yyyy"))));
            m_y += body;
        }
        m_y += 3 * m_mm;
    }

    bool write(const PrintDocument::Title& title) {
        const qreal height = lineHeight(m_bold);
        // A title keeps at least one line of what it heads.
        if (!ensureRoom(2 * m_mm + height + lineHeight(m_body))) return false;
        m_y += 2 * m_mm;
        text(m_bold, QRectF(0, m_y, m_width, height), Qt::AlignLeft | Qt::AlignVCenter, title.text);
        m_y += height;
        return true;
    }

    bool write(const PrintDocument::Figures& figures) {
        const qreal height = lineHeight(m_body);
        // Labels are left-aligned and values right-aligned in the same box, at most 120 mm wide,
        // so the values line up in a column.
        const qreal valueRight = std::min(m_width, 120 * m_mm);
        for (const auto& [label, value] : figures.lines) {
            if (!ensureRoom(height)) return false;
            text(m_body, QRectF(0, m_y, valueRight, height), Qt::AlignLeft | Qt::AlignVCenter, label);
            text(m_body, QRectF(0, m_y, valueRight, height), Qt::AlignRight | Qt::AlignVCenter, value);
            m_y += height;
        }
        m_y += 2 * m_mm;
        return true;
    }

    bool write(const PrintDocument::Paragraph& paragraph) {
        // The paragraph is measured with word wrap at the page width. The 1e6 height leaves the
        // measurement unconstrained.
        const QRectF bounds = QFontMetricsF(m_body, &m_device)
                                  .boundingRect(QRectF(0, 0, m_width, 1e6), Qt::TextWordWrap, paragraph.text);
        const qreal height = bounds.height() + lineHeight(m_body) * 0.3;
        if (!ensureRoom(height)) return false;
        text(m_body, QRectF(0, m_y, m_width, height), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
             paragraph.text);
        m_y += height;
        return true;
    }

    bool write(const PrintDocument::Image& image) {
        if (image.image.isNull()) return true;
        // The picture's own size (at 96 dpi), fitted to the page's width and to a page's height
        // under the running heading: a page of its own when what is left is too short.
        const QSizeF natural =
            QSizeF(image.image.size()) / image.image.devicePixelRatio() * (25.4 / 96) * m_mm;
        // The tallest an image can be: the page's content height, from under the running heading
        // down to m_bottom.
        const qreal pageBody = m_bottom - lineHeight(m_small) - 4 * m_mm;
        QSizeF size = natural.scaled(QSizeF(m_width, pageBody), Qt::KeepAspectRatio);
        // Fitting can only shrink an image, never enlarge it past its natural size.
        if (size.width() > natural.width()) size = natural;
        if (!ensureRoom(size.height())) return false;
        if (m_painter) m_painter->drawImage(QRectF(QPointF(0, m_y), size), image.image);
        m_y += size.height() + 3 * m_mm;
        return true;
    }

    // Column widths across the page from the table's relative widths. A wrapping table's rows are
    // short and read here: each column gets at least its widest word, or its widest figure whole,
    // the room coming from columns that have more than they need; when the page is too narrow for
    // all of them, `scale` shrinks the table's text until they fit.
    QList<qreal> columnWidths(const PrintTable& table, qreal& scale) const {
        // Missing weights count as 1 and extra ones are dropped. {2} with three columns gives
        // 2:1:1, so the columns take 50%, 25% and 25% of the width.
        const qsizetype columns = table.headings.size();
        QList<qreal> weights = table.widths;
        weights.resize(columns, 1);
        qreal total = 0;
        for (qreal w : weights)
            total += w;
        QList<qreal> widths;
        for (qreal w : weights)
            widths.append(m_width * w / total);
        scale = 1;
        // A table that does not wrap is never measured, so its text can overflow its cells.
        if (!table.wrap) return widths;

        QList<QStringList> rows;
        // Every row is fetched once here and measured again on each attempt.
        for (int r = 0; r < table.rows; ++r)
            rows.append(table.row(r));
        QList<qreal> needed;
        // Each attempt that does not fit shrinks the text to 98% of the ratio width/sum, but never
        // by more than half. A sum of 1.25 × the width gives scale × 0.784. After 20 attempts the
        // last scale is kept.
        for (int attempt = 0; attempt < 20; ++attempt) {
            const QFontMetricsF plain(scaled(m_table, scale), &m_device);
            const QFontMetricsF bold(scaled(m_tableBold, scale), &m_device);
            needed = QList<qreal>(columns, 0);
            auto need = [&](qsizetype c, const QString& text, const QFontMetricsF& metrics, bool whole) {
                // Text that may wrap only needs its widest word. A figure needs its whole text,
                // because it is kept on one line.
                const QStringList pieces = whole ? QStringList{text} : text.split(u' ', Qt::SkipEmptyParts);
                for (const QString& piece : pieces)
                    needed[c] = std::max(needed[c],
                                         metrics.horizontalAdvance(piece) + (kCellPadding + kSlack) * m_mm);
            };
            // Headings are measured in bold, since they are drawn in bold.
            for (qsizetype c = 0; c < columns; ++c)
                need(c, table.headings[c], bold, false);
            for (const QStringList& texts : rows)
                for (qsizetype c = 0; c < columns && c < texts.size(); ++c)
                    need(c, texts[c], plain, keptWhole(table, c));
            qreal sum = 0;
            for (qreal n : needed)
                sum += n;
            if (sum <= m_width) break;
            scale *= std::max(0.5, 0.98 * m_width / sum);
        }
        // The columns short of room take it from the others, in proportion to what they can spare.
        qreal lacking = 0, spare = 0;
        for (qsizetype c = 0; c < columns; ++c) {
            if (widths[c] < needed[c])
                lacking += needed[c] - widths[c];
            else
                spare += widths[c] - needed[c];
        }
        if (lacking <= 0) return widths;
        // When nothing is spare, the short columns still grow to their need and the others stay as
        // they are.
        const qreal share = spare > 0 ? std::min(1.0, lacking / spare) : 0;
        for (qsizetype c = 0; c < columns; ++c)
            widths[c] = widths[c] < needed[c] ? needed[c] : widths[c] - (widths[c] - needed[c]) * share;
        return widths;
    }

    // A figure (a right-aligned cell) never wraps.
    static bool keptWhole(const PrintTable& table, qsizetype column) {
        // Only the column's alignment decides whether it is a figure: a column with no alignment
        // entry wraps.
        return column < table.alignment.size() && (table.alignment[column] & Qt::AlignRight);
    }

    static QFont scaled(QFont font, qreal scale) {
        if (scale != 1) font.setPointSizeF(font.pointSizeF() * scale);
        return font;
    }

    bool write(const PrintTable& table) {
        const qsizetype columns = table.headings.size();
        // A table with no headings has no columns and prints nothing, whatever its rows hold.
        if (columns == 0) return true;
        qreal scale = 1;
        const QList<qreal> widths = columnWidths(table, scale);
        const QFont font = scaled(m_table, scale), boldFont = scaled(m_tableBold, scale);
        QList<QRectF> cells;
        qreal x = 0;
        for (qreal width : widths) {
            // Each cell's text box is inset by half the padding on each side. Its top and height
            // are set for each row.
            cells.append(QRectF(x + kCellPadding / 2 * m_mm, 0, width - kCellPadding * m_mm, 0));
            x += width;
        }
        const qreal rowHeight = lineHeight(font);
        auto alignment = [&](qsizetype column) {
            return (column < table.alignment.size() ? table.alignment[column] : Qt::AlignLeft) |
                   Qt::AlignVCenter;
        };
        // Headings wrap even over figures.
        auto flags = [&](qsizetype column, bool heading) {
            const bool wrap = table.wrap && (heading || !keptWhole(table, column));
            // Alignment is converted to int so the word-wrap flag can be added in the form
            // drawText takes.
            return static_cast<int>(alignment(column).toInt() | (wrap ? unsigned(Qt::TextWordWrap) : 0u));
        };
        // A wrapped cell's height is its text height plus the leading that rowHeight adds to one
        // line. The tallest cell sets the row's height.
        auto heightOf = [&](const QStringList& texts, const QFont& rowFont, bool heading) {
            if (!table.wrap) return rowHeight;
            const QFontMetricsF metrics(rowFont, &m_device);
            qreal height = rowHeight;
            for (qsizetype c = 0; c < columns && c < texts.size(); ++c) {
                const QRectF room(0, 0, cells[c].width(), 1e9);
                const qreal needed = metrics.boundingRect(room, flags(c, heading), texts[c]).height();
                height = std::max(height, needed + rowHeight - metrics.height());
            }
            return height;
        };
        // Every second row on a light band, the headings (row -1) and the first row without.
        auto drawRow = [&](const QStringList& texts, const QFont& rowFont, int row, qreal height) {
            // Because -1 % 2 is -1 in C++, the headings row never matches the band test.
            if (m_painter) {
                if (row % 2 == 1) m_painter->fillRect(QRectF(0, m_y, m_width, height), kBand);
                m_painter->setFont(rowFont);
                for (qsizetype c = 0; c < columns && c < texts.size(); ++c) {
                    QRectF cell = cells[c];
                    cell.moveTop(m_y);
                    cell.setHeight(height);
                    m_painter->drawText(cell, flags(c, row < 0), texts[c]);
                }
            }
            m_y += height;
        };
        // The headings are measured once and reused each time they are repeated at the top of a
        // new page.
        const qreal headingsHeight = heightOf(table.headings, boldFont, true);
        auto drawHeadings = [&] {
            drawRow(table.headings, boldFont, -1, headingsHeight);
            if (m_painter) {
                m_painter->setPen(QPen(kRule, 0.3 * m_mm));
                m_painter->drawLine(QPointF(0, m_y), QPointF(m_width, m_y));
                m_painter->setPen(Qt::black);
            }
        };
        // The headings need room for at least one row under them, or they move to the next page
        // with it.
        if (!ensureRoom(headingsHeight + rowHeight)) return false;
        drawHeadings();
        for (int r = 0; r < table.rows; ++r) {
            // A counting pass over a table that does not wrap only needs the row count, because
            // its row heights are fixed, so its rows are not fetched.
            const QStringList texts = m_painter || table.wrap ? table.row(r) : QStringList();
            const qreal height = heightOf(texts, font, false);
            // A row that does not fit starts a new page and repeats the headings above it. A row
            // taller than a whole page still goes on the fresh page.
            if (m_y + height > m_bottom) {
                if (!startPage()) return false;
                drawHeadings();
            }
            drawRow(texts, font, r, height);
        }
        // 3 mm of space separates the table from the next block.
        m_y += 3 * m_mm;
        return true;
    }

    const PrintDocument& m_doc;
    QPagedPaintDevice& m_device;
    QPainter* m_painter;
    int m_pageCount;
    const PrintProgress* m_progress;
    qreal m_mm; // device units per millimetre
    QFont m_body, m_bold, m_small, m_heading, m_table, m_tableBold;
    qreal m_width;
    // This is measured from the top of the printable area, in device units.
    qreal m_bottom; // lowest y for content: above the page number
    // The top of the next thing to draw on the current page.
    qreal m_y = 0;
    int m_page = 0;
};

PrintDocument::PrintDocument(PrintHeading heading)
    : m_heading(std::move(heading)) {}

void PrintDocument::addTitle(const QString& text) {
    m_blocks.emplace_back(Title{text});
}

void PrintDocument::addFigures(const QList<QPair<QString, QString>>& figures) {
    m_blocks.emplace_back(Figures{figures});
}

void PrintDocument::addParagraph(const QString& text) {
    m_blocks.emplace_back(Paragraph{text});
}

void PrintDocument::addTable(PrintTable table) {
    m_blocks.emplace_back(std::move(table));
}

void PrintDocument::addImage(const QImage& image) {
    m_blocks.emplace_back(Image{image});
}

// The counting pass has no painter and no progress, so it cannot be cancelled and always reaches
// the end. It must use the same device as the drawing pass so both break pages in the same places.
int PrintDocument::pageCount(QPagedPaintDevice& device) const {
    PageWriter counter(*this, device, nullptr, 0, nullptr);
    counter.run();
    return counter.pages();
}

// Even a cancelled or failed outcome carries the counted page total. A cancel aborts a printer's
// job before the painter ends.
PrintOutcome PrintDocument::paint(QPagedPaintDevice& device, const PrintProgress& progress) const {
    PrintOutcome outcome;
    outcome.pages = pageCount(device);
    QPainter painter;
    if (!painter.begin(&device)) {
        outcome.status = PrintOutcome::Status::Failed;
        outcome.reason = QCoreApplication::translate(
            "Quotamira", "No s'ha pogut començar a imprimir ni a escriure el document.");
        return outcome;
    }
    PageWriter writer(*this, device, &painter, outcome.pages, &progress);
    if (!writer.run()) {
        if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->abort();
        painter.end();
        outcome.status = PrintOutcome::Status::Cancelled;
        outcome.reason = QCoreApplication::translate("Quotamira", "S'ha cancel·lat abans d'acabar.");
        return outcome;
    }
    painter.end();
    return outcome;
}

// Both the PDF and the printer use A4 with 15 mm margins, so the page breaks match between them.
void setDocumentPage(QPagedPaintDevice& device, bool landscape) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

namespace {

// A failure reports zero pages.
PrintOutcome failed(QString reason) {
    return {PrintOutcome::Status::Failed, std::move(reason), 0};
}

} // namespace

// The PDF is written through files::saveFile into the device it supplies. The callback returns
// whether painting finished, and outcome keeps what paint reported.
PrintOutcome savePdf(const PrintDocument& document, const QString& fileName, const PrintProgress& progress) {
    PrintOutcome outcome;
    const files::SaveResult saved = files::saveFile(fileName, [&](QIODevice& device) {
        QPdfWriter writer(&device);
        setDocumentPage(writer, document.landscape());
        // At 600 dpi, m_mm is about 23.6 device units per millimetre.
        writer.setResolution(600);
        writer.setCreator(document.heading().program);
        writer.setTitle(document.heading().place);
        outcome = document.paint(writer, progress);
        return outcome.ok();
    });
    if (saved.saved) return outcome;
    // A reason from the save step outranks the painting outcome and names the file.
    if (!saved.reason.isEmpty())
        return failed(QCoreApplication::translate("Quotamira", "No s'ha pogut desar el PDF a «%1». %2")
                          .arg(fileName, saved.reason));
    // For a cancel, the reason is replaced with one that names the file that was not saved.
    if (outcome.status == PrintOutcome::Status::Cancelled)
        outcome.reason =
            QCoreApplication::translate("Quotamira", "S'ha cancel·lat: no s'ha desat el PDF a «%1».")
                .arg(fileName);
    return outcome;
}

namespace {

// Runs `work` with a progress dialog over parent that can cancel it.
PrintOutcome withProgressDialog(QWidget* parent, const QString& label,
                                const std::function<PrintOutcome(const PrintProgress&)>& work) {
    // Qt's own cancel button, in the user's language.
    QProgressDialog dialog(parent);
    // The range is 0..1 until the first page sets the real maximum from the page count.
    dialog.setLabelText(label);
    dialog.setRange(0, 1);
    dialog.setWindowTitle(QStringLiteral("QUOTAMIRA"));
    // Every window of the program waits: nothing changes the figures under a document being drawn.
    dialog.setWindowModality(Qt::ApplicationModal);
    // The dialog appears only if the work takes longer than half a second.
    dialog.setMinimumDuration(500);
    // Without auto reset the dialog keeps its state, and the value never reaches the maximum
    // anyway because it stays at page − 1.
    dialog.setAutoReset(false);
    // The dialog shows how many pages are done. processEvents lets a click on cancel register, and
    // the callback then returns false, which stops PageWriter before its next page.
    const PrintProgress progress = [&dialog](int page, int pageCount) {
        dialog.setMaximum(pageCount);
        dialog.setLabelText(
            QCoreApplication::translate("Quotamira", "Pàgina %1 de %2").arg(page).arg(pageCount));
        dialog.setValue(page - 1);
        QCoreApplication::processEvents();
        return !dialog.wasCanceled();
    };
    return work(progress);
}

} // namespace

PrintOutcome savePdfWithProgress(const PrintDocument& document, const QString& fileName, QWidget* parent) {
    return withProgressDialog(
        parent, QCoreApplication::translate("Quotamira", "S'està desant el PDF..."),
        [&](const PrintProgress& progress) { return savePdf(document, fileName, progress); });
}

PrintOutcome printWithDialog(const PrintDocument& document, QWidget* parent) {
    // The high-resolution mode makes the device's dpi, and so m_mm, follow the printer rather than
    // the screen.
    QPrinter printer(QPrinter::HighResolution);
    setDocumentPage(printer, document.landscape());
    printer.setDocName(document.heading().place);
    printer.setCreator(document.heading().program);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("Quotamira", "Imprimeix"));
    // A rejected dialog draws nothing and is reported as cancelled with no pages.
    if (dialog.exec() != QDialog::Accepted)
        return {PrintOutcome::Status::Cancelled,
                QCoreApplication::translate("Quotamira", "No s'ha imprès res."), 0};
    // The printer keeps the settings chosen in the dialog, and paint counts and draws on it.
    return withProgressDialog(
        parent, QCoreApplication::translate("Quotamira", "S'està imprimint..."),
        [&](const PrintProgress& progress) { return document.paint(printer, progress); });
}

} // namespace shell::paper
