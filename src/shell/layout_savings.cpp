// The savings window: a short explanation; one early repayment (the loan, the amount, after which
// payment, the fee, and the table of the three ways with its sentence); an extra amount every
// month (the box, the table of each debt's end, the totals and their sentence); and the help,
// paper, workbook and exit buttons along the bottom.
#include "layout_parts.h"
#include "layouts.h"
#include "screens/savings.h"
#include "screens/savings_names.h"
#include "units.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace shell {

using namespace parts;
using screens::FrmEstalvis;

namespace {

// A table as tall as its rows and as wide as its widest figures: nothing scrolls inside it, the
// window scrolls when the screen is too small.
class FittedTable : public QTableView {
public:
    // Holds the grid description by reference, so that description must outlive the table; fit()
    // reads its designed column widths and heading line count each time it runs.
    FittedTable(const core::Grid& grid, QWidget* parent)
        : QTableView(parent)
        , m_grid(grid) {
        // The table is display only: nothing is selected or focused, and with both scroll bars
        // off, fit() has to give it room for every row and column.
        setSelectionMode(QAbstractItemView::NoSelection);
        setFocusPolicy(Qt::NoFocus);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // Each reset or data change refits, so the table grows or shrinks with its figures; a null
    // model leaves the table as it is.
    void setModel(QAbstractItemModel* model) override {
        QTableView::setModel(model);
        if (!model) return;
        connect(model, &QAbstractItemModel::modelReset, this, [this] { fit(); });
        connect(model, &QAbstractItemModel::dataChanged, this, [this] { fit(); });
        fit();
    }

private:
    void fit() {
        const QAbstractItemModel* m = model();
        if (!m) return;
        // The room added to a column's widest figure: for a focus-frame margin of 2 this is 2 * (2
        // + 1) + 1 = 7 pixels.
        const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
        const QFontMetricsF metrics(font());
        int width = 2 * frameWidth() + 2;
        for (int c = 0; c < m->columnCount(); ++c) {
            qreal widest = 0;
            // Row 0 is the heading and is skipped, so only the figures below it set a column's
            // fitted width.
            for (int r = 1; r < m->rowCount(); ++r)
                widest = std::max(widest, metrics.horizontalAdvance(m->index(r, c).data().toString()));
            // A column past the end of widthsTwips has no designed width (0), so it fits its
            // widest figure alone.
            const int designed = c < int(m_grid.widthsTwips.size())
                                     ? twipsToPixels(m_grid.widthsTwips[std::size_t(c)], this)
                                     : 0;
            // The larger of the two wins: with a designed width of 80 pixels and a widest figure
            // of 60.2 plus a 7 margin, the column is 80 pixels wide.
            setColumnWidth(c, std::max(designed, int(std::ceil(widest)) + margin));
            width += columnWidth(c);
        }
        const int line = fontMetrics().height();
        int height = 2 * frameWidth() + 2;
        for (int r = 0; r < m->rowCount(); ++r)
            height += r == 0 ? m_grid.headingLines * line + 6 : line + 6;
        setMinimumWidth(width);
        // The height is fixed so rows never scroll inside the table. The width is only a minimum,
        // so the layout may widen it.
        setFixedHeight(height);
    }

    const core::Grid& m_grid;
};

FittedTable* tableFor(const core::Window& window, const char* name, QWidget* parent) {
    auto* table = new FittedTable(window.grid(name), parent);
    // The object name is the same name the grid was looked up by.
    table->setObjectName(QString::fromLatin1(name));
    return table;
}

QLabel* sentence(const core::Window& window, const char* name, QWidget* parent) {
    // Summary sentences under a table are always bold.
    return linesUnderTable(window, name, parent, true);
}

// A box with its caption above it, in a row of the grid.
QLineEdit* captionedBox(const core::Window& window, const char* name, int characters, QGridLayout* g,
                        int column, QWidget* parent) {
    // Row 0 of the grid holds the caption and row 1 the box. The buddy lets the caption's mnemonic
    // move focus to the box.
    QLabel* c = fieldCaption(window, name, parent);
    QLineEdit* box = boxFor(window, name, parent);
    box->setFixedWidth(boxWidth(box, characters));
    c->setBuddy(box);
    g->addWidget(c, 0, column);
    g->addWidget(box, 1, column);
    return box;
}

} // namespace

// The returned widget has no parent; whoever places it takes ownership. The WindowManager argument
// is not used here.
QWidget* buildSavings(core::Window& window, WindowManager&) {
    auto* top = new QWidget;
    QVBoxLayout* layout = screenColumn(window, frmEstalvis::Label1, top);

    {
        QWidget* content = nullptr;
        QFrame* frame = titledFrame(
            QCoreApplication::translate("frmEstalvis", "Avançar un pagament d'un préstec"), top, &content);
        auto* column = new QVBoxLayout(content);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(12);
        g->setVerticalSpacing(3);
        (void)window.choice(FrmEstalvis::kLoanChoice);
        auto* loans = new QComboBox(content);
        loans->setObjectName(QString::fromLatin1(FrmEstalvis::kLoanChoice));
        // The loan list widens to its longest entry instead of a fixed width.
        loans->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        QLabel* loanCaption = caption(QCoreApplication::translate("frmEstalvis", "Préstec"), content);
        loanCaption->setBuddy(loans);
        g->addWidget(loanCaption, 0, 0);
        g->addWidget(loans, 1, 0);
        captionedBox(window, frmEstalvis::txtImport, 12, g, 1, content);
        captionedBox(window, frmEstalvis::txtDespres, 6, g, 2, content);
        captionedBox(window, frmEstalvis::txtComissio, 6, g, 3, content);
        // The button goes in row 1 so it lines up with the boxes, not with their captions.
        g->addWidget(commandButtonFor(window, frmEstalvis::cmdCalcular, content), 1, 4);
        // The empty column after the button takes all spare width, keeping the fields packed at
        // the left.
        g->setColumnStretch(5, 1);
        column->addLayout(g);
        column->addWidget(tableFor(window, FrmEstalvis::kRepaymentGrid, content));
        column->addWidget(sentence(window, FrmEstalvis::kRepaymentSummary, content));
        layout->addWidget(frame);
    }
    {
        QWidget* content = nullptr;
        QFrame* frame = titledFrame(
            QCoreApplication::translate("frmEstalvis", "Pagar un import extra cada mes"), top, &content);
        auto* column = new QVBoxLayout(content);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(12);
        g->setVerticalSpacing(3);
        captionedBox(window, frmEstalvis::txtExtra, 12, g, 0, content);
        g->addWidget(commandButtonFor(window, frmEstalvis::cmdCalcularPla, content), 1, 1);
        // Same packing as the first frame: column 2 takes the spare width.
        g->setColumnStretch(2, 1);
        column->addLayout(g);
        column->addWidget(tableFor(window, FrmEstalvis::kPlanGrid, content));
        column->addWidget(tableFor(window, FrmEstalvis::kPlanTotalsGrid, content));
        column->addWidget(sentence(window, FrmEstalvis::kPlanSummary, content));
        layout->addWidget(frame);
    }
    // The stretch pushes the button row to the bottom when the window is taller than the two
    // frames.
    layout->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(commandButtonFor(window, frmEstalvis::cmdAjuda, top));
    bottom->addStretch(1);
    bottom->addLayout(
        paperButtons(window, {frmEstalvis::cmdChart, frmEstalvis::cmdPrint, frmEstalvis::cmdPdf}, {}, top));
    const WorkbookButtons workbook =
        workbookButtons(window, frmEstalvis::cmdExcell, frmEstalvis::cmdSaveWorkbook, top);
    // Both workbook buttons sit between the paper buttons and "Sortir", in the order open, then
    // save as.
    bottom->addWidget(workbook.open);
    bottom->addWidget(workbook.saveAs);
    bottom->addWidget(commandButtonFor(window, frmEstalvis::cmdSortir, top));
    layout->addLayout(bottom);
    return top;
}

} // namespace shell
