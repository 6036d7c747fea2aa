// The rate stress window: a short explanation, which current loans are variable and how each new
// loan's rate behaves side by side, the table of options under each rise, the sentences a
// household reads at a glance, and the help and exit buttons along the bottom.
#include "layout_parts.h"
#include "layouts.h"
#include "units.h"

#include "screens/step1.h"
#include "screens/stress.h"
#include "screens/stress_names.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace shell {

using namespace parts;

QWidget* buildStress(core::Window& window, WindowManager&) {
    using screens::FrmEstres;
    auto* top = new QWidget;
    QVBoxLayout* layout = screenColumn(window, frmEstres::Label1, top);

    auto* choices = new QHBoxLayout;
    choices->setSpacing(18);
    {
        // Step 1's rows, three to a line.
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        column->addWidget(wrapped(labelFor(window, frmEstres::lblVariables, top)));
        auto* rows = new QGridLayout;
        rows->setHorizontalSpacing(12);
        rows->setVerticalSpacing(2);
        for (int row = 0; row < screens::FrmPaso1::kRows; ++row) {
            const char* name = frmEstres::chkVariable(row);
            (void)window.checkBox(name);
            auto* box = new QCheckBox(top);
            box->setObjectName(QString::fromLatin1(name));
            rows->addWidget(box, row / 3, row % 3);
        }
        column->addLayout(rows);
        column->addStretch(1);
        choices->addLayout(column);
    }
    {
        // Each new loan: its name, its kind of rate and its years at a fixed rate.
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        column->addWidget(wrapped(labelFor(window, frmEstres::lblTipus, top)));
        auto* rows = new QGridLayout;
        rows->setHorizontalSpacing(8);
        rows->setVerticalSpacing(2);
        QLabel* yearsHeading = fieldCaption(window, frmEstres::txtAnysFixos(1), top);
        rows->addWidget(yearsHeading, 0, 2);
        for (int k = 1; k <= int(screens::kSimulations.size()); ++k) {
            rows->addWidget(labelFor(window, frmEstres::lblOpcio(k), top), k, 0);
            (void)window.choice(frmEstres::cboTipus(k));
            auto* kind = new QComboBox(top);
            kind->setObjectName(QString::fromLatin1(frmEstres::cboTipus(k)));
            kind->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            rows->addWidget(kind, k, 1);
            QLineEdit* years = boxFor(window, frmEstres::txtAnysFixos(k), top);
            years->setFixedWidth(boxWidth(years, 3));
            // Each box is announced with the option it belongs to (its tooltip says which).
            years->setAccessibleName(
                QString::fromStdString(window.field(frmEstres::txtAnysFixos(k)).tooltip()));
            rows->addWidget(years, k, 2, Qt::AlignHCenter);
        }
        column->addLayout(rows);
        column->addStretch(1);
        choices->addLayout(column);
    }
    choices->addStretch(1);
    layout->addLayout(choices);

    QLabel* warning = wrapped(labelFor(window, FrmEstres::kWarning, top));
    warning->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-weight: bold; }"));
    layout->addWidget(warning);

    const core::Grid& grid = window.grid(FrmEstres::kGrid);
    auto* table = new QTableView(top);
    table->setObjectName(QString::fromLatin1(FrmEstres::kGrid));
    table->setAccessibleName(QString::fromStdString(window.caption()));
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the headings and the six options without scrolling down, at any scale; the width
    // scrolls where the screen is narrower than the table.
    const int line = table->fontMetrics().height();
    const int scrollBar = table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int height =
        6 * (line + 6) + grid.headingLines * line + 6 + 2 * table->frameWidth() + 2 + scrollBar;
    int width = 2 * table->frameWidth() + 2;
    for (int twips : grid.widthsTwips)
        width += twipsToPixels(twips, table);
    table->setMinimumHeight(height);
    table->setMaximumHeight(height);
    table->setMinimumWidth(std::min(width, 640));
    table->resize(width, height);
    layout->addWidget(table);

    for (const char* name : {FrmEstres::kNotes, FrmEstres::kSummary})
        layout->addWidget(linesUnderTable(window, name, top, std::string_view(name) == FrmEstres::kSummary));
    layout->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(commandButtonFor(window, frmEstres::cmdAjuda, top));
    bottom->addStretch(1);
    bottom->addLayout(
        paperButtons(window, {frmEstres::cmdChart, frmEstres::cmdPrint, frmEstres::cmdPdf}, {}, top));
    const WorkbookButtons workbook =
        workbookButtons(window, frmEstres::cmdExcell, frmEstres::cmdSaveWorkbook, top);
    bottom->addWidget(workbook.open);
    bottom->addWidget(workbook.saveAs);
    bottom->addWidget(commandButtonFor(window, frmEstres::cmdSortir, top));
    layout->addLayout(bottom);
    top->resize(std::max(width + 24, top->sizeHint().width()), top->sizeHint().height());
    return top;
}

} // namespace shell
