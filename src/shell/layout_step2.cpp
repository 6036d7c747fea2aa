// Step 2: the expenses of renewing the mortgage or taking a new one side by side, a simulation
// panel for each under them, and the buttons.
#include "layout_parts.h"
#include "layouts.h"
#include "screens/step2_names.h"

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
#include <string_view>

namespace shell {

namespace {

using namespace parts;

// Handed back by expenseFrame so that buildStep2 can place the frame in its row and later hang the
// schedule grid from the total row.
struct ExpenseFrame {
    QFrame* frame = nullptr;
    QWidget* totalRow = nullptr; // the "TOTAL DESPESES" row, which a shown grid covers
    std::vector<QWidget*> boxes;
};

// Two columns of expenses, notary and bank, with their total underneath.
ExpenseFrame expenseFrame(const core::Window& window, const QString& title,
                          std::span<const char* const> boxes, int notary, int bankFees, const char* total,
                          QWidget* parent) {
    // The frame's content stacks the two-column grid, a stretch and the total row, in that order.
    ExpenseFrame e;
    QWidget* content = nullptr;
    e.frame = titledFrame(title, parent, &content);
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    // Notary captions and boxes fill columns 0 and 1, bank captions and boxes fill columns 3 and
    // 4, and column 2 holds the dividing line.
    enum { CaptionA = 0, BoxA = 1, Line = 2, CaptionB = 3, BoxB = 4 };
    const std::pair<const char*, int> heads[] = {{QT_TRANSLATE_NOOP("frmPaso2", "NOTARIA"), CaptionA},
                                                 {QT_TRANSLATE_NOOP("frmPaso2", "BANCÀRIES"), CaptionB}};
    // Each heading spans two columns, its caption column and its box column, in row 0.
    for (auto [text, col] : heads) {
        QLabel* h = caption(QCoreApplication::translate("frmPaso2", text), content);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 0, col, 1, 2);
    }
    // The first notary names in boxes make up the notary column and the rest make up the bank
    // column, so boxes must hold at least notary + bankFees names. For example, with 4 and 4, k =
    // 5 is a bank box in row 1 + 5 - 4 = 2.
    for (int k = 0; k < notary + bankFees; ++k) {
        const bool first = k < notary;
        const int row = 1 + (first ? k : k - notary);
        const char* name = boxes[std::size_t(k)];
        QLabel* c = fieldCaption(window, name, content);
        QLineEdit* box = boxFor(window, name, content);
        box->setFixedWidth(boxWidth(box, 8));
        c->setBuddy(box);
        // Two boxes of the new mortgage's notary column share a caption: each registers the deed
        // above it, and says which.
        if (std::string_view(name) == frmPaso2::Text2(1))
            box->setAccessibleName(QCoreApplication::translate(
                "frmPaso2", "Inscripció registre de l'escriptura de cancel·lació"));
        else if (std::string_view(name) == frmPaso2::Text2(3))
            box->setAccessibleName(QCoreApplication::translate(
                "frmPaso2", "Inscripció registre de l'escriptura d'hipoteca nova"));
        // The caption goes on the box's left, in the same row.
        g->addWidget(c, row, first ? CaptionA : CaptionB);
        g->addWidget(box, row, first ? BoxA : BoxB);
        // The boxes are kept in the order of their names: notary first, then bank.
        e.boxes.push_back(box);
    }
    // The line runs from the heading row down past the longer column. With 6 and 6 it spans rows 0
    // to 6.
    g->addWidget(verticalLine(content), 0, Line, 1 + std::max(notary, bankFees), 1);
    g->setColumnStretch(CaptionA, 1);
    g->setColumnStretch(CaptionB, 1);
    v->addLayout(g);
    // The stretch keeps the total row at the bottom of the frame, whatever height the grid leaves
    // free.
    v->addStretch(1);

    // The total row is its own widget so that its position can mark where the grid placed over it
    // starts.
    e.totalRow = new QWidget(content);
    auto* h = new QHBoxLayout(e.totalRow);
    h->setContentsMargins(0, 2, 0, 0);
    // The stretches on both sides centre the caption and its box in the row.
    h->addStretch(1);
    QLabel* c = caption(QCoreApplication::translate("frmPaso2", "TOTAL DESPESES"), e.totalRow);
    QFont f = c->font();
    f.setBold(true);
    c->setFont(f);
    h->addWidget(c);
    QLineEdit* box = boxFor(window, total, e.totalRow);
    emphasiseTotal(box);
    box->setFixedWidth(boxWidth(box, 10));
    c->setBuddy(box);
    h->addWidget(box);
    h->addStretch(1);
    v->addWidget(e.totalRow);
    return e;
}

} // namespace

QWidget* buildStep2(core::Window& window, WindowManager&) {
    auto* top = new QWidget;
    QVBoxLayout* layout = screenColumn(window, frmPaso2::Label1, top);

    auto* expenses = new QHBoxLayout;
    expenses->setSpacing(10);
    // Renewal has four notary and four bank boxes and totals into Text11. A new mortgage has six
    // of each and totals into Text12.
    ExpenseFrame renewal =
        expenseFrame(window, QCoreApplication::translate("frmPaso2", "Despeses per renovar hipoteca actual"),
                     frmPaso2::Text1.elements, 4, 4, frmPaso2::Text11, top);
    ExpenseFrame newLoan =
        expenseFrame(window, QCoreApplication::translate("frmPaso2", "Despeses per demanar hipoteca nova"),
                     frmPaso2::Text2.elements, 6, 6, frmPaso2::Text12, top);
    // Equal stretch gives the two expense frames the same share of the width.
    expenses->addWidget(renewal.frame, 1);
    expenses->addWidget(newLoan.frame, 1);
    layout->addLayout(expenses);

    const QString note =
        QCoreApplication::translate("frmPaso2", "(suma de pantalla 1 més despeses d'aquesta pantalla)");
    // The panels go under the expense frames, after them in the screen's column.
    const PanelPair panels = panelPair(window, note, layout, top);

    layout->addLayout(bottomRow(window, {frmPaso2::Image1, frmPaso2::Image5},
                                decorationFor(window, frmPaso2::Image2, "decoracio.svg", top),
                                {frmPaso2::Image8}, top));

    // Each grid as wide as its side's expense frame, from the expense total down.
    panels.placeGrids(window, top, renewal.frame, renewal.totalRow, newLoan.frame, newLoan.totalRow);

    return top;
}

} // namespace shell
