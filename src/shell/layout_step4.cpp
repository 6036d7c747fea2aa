// Step 4: what the earlier screens gathered, in a summary column for renewing and one for a new
// mortgage, a simulation panel under each, and the buttons.
#include "layout_parts.h"
#include "layouts.h"
#include "screens/step4_names.h"

#include "screens/common.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <span>

namespace shell {

namespace {

using namespace parts;

// Texts in Catalan, shown through QCoreApplication::translate("frmPaso4", ...).
struct SummaryRow {
    // The caption shown in both columns, unless captionNew replaces it on the right.
    const char* caption;
    const char* captionNew; // the right column's caption where it differs
    // A smaller line shown under the caption, or nullptr for none.
    const char* note;
    bool bold;
};

// Row k shows boxes[k]. Rows 0 to 2 go in the upper group with a note each, and rows 3 and 4 go in
// the totals group.
constexpr SummaryRow kRows[] = {
    {QT_TRANSLATE_NOOP("frmPaso4", "TOTAL CAPITAL PENDENT"), nullptr,
     QT_TRANSLATE_NOOP("frmPaso4", "(ve de la pantalla 1)"), true},
    {QT_TRANSLATE_NOOP("frmPaso4", "TOTAL DESPESES RENOVAR HIPOTECA"),
     QT_TRANSLATE_NOOP("frmPaso4", "TOTAL DESPESES HIPOTECA NOVA"),
     QT_TRANSLATE_NOOP("frmPaso4", "(ve de la pantalla 2)"), false},
    {QT_TRANSLATE_NOOP("frmPaso4", "TOTAL DESPESES CANCEL·LACIÓ PRÉSTECS"), nullptr,
     QT_TRANSLATE_NOOP("frmPaso4", "(ve de la pantalla 3)"), false},
    {QT_TRANSLATE_NOOP("frmPaso4", "TOTAL DESPESES"), nullptr, nullptr, true},
    {QT_TRANSLATE_NOOP("frmPaso4", "TOTAL CAPITAL PENDENT + DESPESES"), nullptr, nullptr, true},
};

// Handed back so that buildStep4 can place the frame and mark where the grid over the totals
// begins.
struct Summary {
    QFrame* frame = nullptr;
    QWidget* totals = nullptr; // rows 3 and 4, which a shown grid covers
};

// With renewal false, rows that have captionNew show it. boxes must hold at least as many names as
// kRows has rows.
Summary summaryFrame(const core::Window& window, const QString& title, std::span<const char* const> boxes,
                     bool renewal, QWidget* parent) {
    Summary s;
    QWidget* content = nullptr;
    s.frame = titledFrame(title, parent, &content);
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    // The upper group holds rows 0 to 2 and the lower group holds rows 3 and 4. The stretch
    // between them pushes the totals to the frame's bottom.
    QWidget* rows[2] = {new QWidget(content), new QWidget(content)}; // rows 0 to 2, rows 3 and 4
    for (int k = 0; k < int(std::size(kRows)); ++k) {
        const SummaryRow& r = kRows[k];
        QWidget* holder = rows[k < 3 ? 0 : 1];
        // The first row of each group creates its grid and later rows reuse it. Setting the
        // margins and spacing again on every pass changes nothing.
        auto* g = holder->layout() ? static_cast<QGridLayout*>(holder->layout()) : new QGridLayout(holder);
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(0);
        g->setColumnStretch(0, 1);
        // The spacer rows count towards rowCount. Row 0, with its note, takes rows 0 and 1 plus
        // spacer row 2, so row 1 starts at grid row 3.
        const int row = g->rowCount();
        QLabel* c = caption(
            QCoreApplication::translate("frmPaso4", !renewal && r.captionNew ? r.captionNew : r.caption),
            holder);
        QFont f = c->font();
        f.setBold(r.bold);
        c->setFont(f);
        g->addWidget(c, row, 0);
        QLineEdit* box = boxFor(window, boxes[std::size_t(k)], holder);
        box->setFixedWidth(boxWidth(box, 11));
        c->setBuddy(box);
        if (r.note) {
            // The box spans the caption's row and the note's row, centred between them.
            g->addWidget(box, row, 1, 2, 1, Qt::AlignVCenter);
            g->addWidget(note(QCoreApplication::translate("frmPaso4", r.note), holder), row + 1, 0);
            g->setRowMinimumHeight(row + 2, 6);
        } else {
            g->addWidget(box, row, 1);
            g->setRowMinimumHeight(row + 1, 6);
        }
    }
    v->addWidget(rows[0]);
    v->addStretch(1);
    v->addWidget(rows[1]);
    // The grid placed over this column starts from this widget.
    s.totals = rows[1];
    // The same columns in both groups of rows.
    for (QWidget* w : rows)
        static_cast<QGridLayout*>(w->layout())->setColumnMinimumWidth(1, boxWidth(w, 11));
    return s;
}

} // namespace

// Two summary columns of equal width sit side by side, with the panels and the bottom row under
// them.
QWidget* buildStep4(core::Window& window, WindowManager&) {
    auto* top = new QWidget;
    QVBoxLayout* layout = screenColumn(window, frmPaso4::Label1, top);

    auto* summaries = new QHBoxLayout;
    summaries->setSpacing(10);
    Summary renewal = summaryFrame(window, QCoreApplication::translate("frmPaso4", "RENOVAR HIPOTECA ACTUAL"),
                                   frmPaso4::Text1.elements, true, top);
    Summary newLoan = summaryFrame(window, QCoreApplication::translate("frmPaso4", "DEMANAR HIPOTECA NOVA"),
                                   frmPaso4::Text2.elements, false, top);
    summaries->addWidget(renewal.frame, 1);
    summaries->addWidget(newLoan.frame, 1);
    layout->addLayout(summaries);

    // Unlike Step 2, the panels here get no note above them.
    const PanelPair panels = panelPair(window, {}, layout, top);

    layout->addLayout(bottomRow(window, {frmPaso4::Image1, frmPaso4::Image16},
                                decorationFor(window, frmPaso4::Image2, "decoracio.svg", top),
                                {frmPaso4::Image8}, top));

    // Each grid as wide as its summary column, from its totals down.
    panels.placeGrids(window, top, renewal.frame, renewal.totals, newLoan.frame, newLoan.totals);

    return top;
}

} // namespace shell
