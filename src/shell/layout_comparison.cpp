// The comparison: a short explanation, the table of options, why a cell shows "—", the sentences
// a household reads at a glance, and the help, workbook and exit buttons along the bottom.
#include "layout_parts.h"
#include "layouts.h"
#include "screens/comparison_names.h"
#include "units.h"

#include "screens/comparison.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace shell {

using namespace parts;

QWidget* buildComparison(core::Window& window, WindowManager&) {
    auto* top = new QWidget;
    QVBoxLayout* layout = screenColumn(window, frmComparativa::Label1, top);

    const core::Grid& grid = window.grid(screens::FrmComparativa::kGrid);
    auto* table = new QTableView(top);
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

    for (const char* name : {screens::FrmComparativa::kNotes, screens::FrmComparativa::kSummary}) {
        QLabel* l = wrapped(labelFor(window, name, top));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (std::string_view(name) == screens::FrmComparativa::kSummary) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        layout->addWidget(l);
    }
    layout->addStretch(1);

    auto* bottom = new QHBoxLayout;
    QPushButton* help = commandButtonFor(window, frmComparativa::cmdAjuda, top);
    bottom->addWidget(help);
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
