// The comparison: a short explanation, the table of options, why a cell shows "—", the sentences
// a household reads at a glance, when each option's expenses pay back, and the help, workbook and
// exit buttons along the bottom.
#include "layout_parts.h"
#include "layouts.h"
#include "screens/comparison_names.h"
#include "units.h"

#include "screens/comparison.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace shell {

using namespace parts;

namespace {

// The comparison's table never elides a figure: a column narrower than its widest cell (the
// headings in row 0 wrap) widens to it, whatever width the grid gives it, and the table asks for
// room for every column, so no scroll bar comes over the last option.
class ComparisonTable : public QTableView {
public:
    explicit ComparisonTable(QWidget* parent)
        : QTableView(parent) {
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { fitFigures(); });
    }

    void setModel(QAbstractItemModel* model) override {
        QTableView::setModel(model);
        if (!model) return;
        connect(model, &QAbstractItemModel::modelReset, this, [this] { fitFigures(); });
        connect(model, &QAbstractItemModel::dataChanged, this, [this] { fitFigures(); });
        fitFigures();
    }

protected:
    void changeEvent(QEvent* event) override {
        QTableView::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fitFigures();
    }

private:
    void fitFigures() {
        const QAbstractItemModel* m = model();
        if (!m || m_fitting) return;
        m_fitting = true;
        // The item view's own room around a cell's text.
        const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
        const QFontMetricsF metrics(font());
        int total = 2 * frameWidth() + 2;
        for (int c = 0; c < m->columnCount(); ++c) {
            qreal widest = 0;
            for (int r = 1; r < m->rowCount(); ++r)
                widest = std::max(widest, metrics.horizontalAdvance(m->index(r, c).data().toString()));
            const int needed = int(std::ceil(widest)) + margin;
            if (columnWidth(c) < needed) setColumnWidth(c, needed);
            total += columnWidth(c);
        }
        const int missing = total - width();
        setMinimumWidth(total);
        growWindow(missing);
        m_fitting = false;
    }

    // A shown window grows by what its wider table lacks, as far as its screen allows (beyond,
    // it scrolls), and stays inside the screen.
    void growWindow(int missing) {
        QWidget* top = window();
        if (missing <= 0 || !top->isVisible() || !top->screen()) return;
        const QRect area = top->screen()->availableGeometry();
        const int frame = top->frameGeometry().width() - top->width();
        const int wanted = std::min(top->width() + missing, area.width() - frame);
        if (wanted <= top->width()) return;
        top->resize(wanted, top->height());
        const int overhang = top->frameGeometry().right() - area.right();
        if (overhang > 0) top->move(top->x() - overhang, top->y());
    }

    bool m_fitting = false;
};

} // namespace

QWidget* buildComparison(core::Window& window, WindowManager&) {
    auto* top = new QWidget;
    QVBoxLayout* layout = screenColumn(window, frmComparativa::Label1, top);

    const core::Grid& grid = window.grid(screens::FrmComparativa::kGrid);
    auto* table = new ComparisonTable(top);
    table->setObjectName(QString::fromLatin1(screens::FrmComparativa::kGrid));
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the headings and the six options without scrolling, at any scale.
    const int line = table->fontMetrics().height();
    const int height = 6 * (line + 6) + grid.headingLines * line + 6 + 2 * table->frameWidth() + 2;
    int width = 2 * table->frameWidth() + 2;
    for (int twips : grid.widthsTwips)
        width += twipsToPixels(twips, table);
    table->setMinimumSize(width, height);
    table->setMaximumHeight(height);
    layout->addWidget(table);

    for (const char* name : {screens::FrmComparativa::kNotes, screens::FrmComparativa::kSummary,
                             screens::FrmComparativa::kBreakEven})
        layout->addWidget(
            linesUnderTable(window, name, top, std::string_view(name) == screens::FrmComparativa::kSummary));
    layout->addStretch(1);

    auto* bottom = new QHBoxLayout;
    QPushButton* help = commandButtonFor(window, frmComparativa::cmdAjuda, top);
    bottom->addWidget(help);
    bottom->addWidget(commandButtonFor(window, frmComparativa::cmdEstres, top));
    bottom->addWidget(commandButtonFor(window, frmComparativa::cmdEstalvis, top));
    bottom->addStretch(1);
    using screens::FrmComparativa;
    bottom->addLayout(paperButtons(
        window, {FrmComparativa::kChartButton, FrmComparativa::kPrintButton, FrmComparativa::kPdfButton}, {},
        top));
    const WorkbookButtons workbook =
        workbookButtons(window, frmComparativa::cmdExcell, frmComparativa::cmdSaveWorkbook, top);
    bottom->addWidget(workbook.open);
    bottom->addWidget(workbook.saveAs);
    QPushButton* exit = commandButtonFor(window, frmComparativa::cmdSortir, top);
    bottom->addWidget(exit);
    layout->addLayout(bottom);
    return top;
}

} // namespace shell
