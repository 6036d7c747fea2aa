// Step 3: the current loans, the fees of cancelling them and of taking a new loan, and the
// simulation of the new personal loan, in four frames, with the buttons along the bottom.
#include "layout_parts.h"
#include "layouts.h"
#include "screens/step3_names.h"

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

#include <algorithm>

namespace shell {

namespace {

using namespace parts;

QLabel* bold(QLabel* l) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

struct Row {
    QLabel* caption;
    QLineEdit* box;
};

// A caption with the box on its right, in a grid row; the caption's note, if any, under it.
Row addRow(QGridLayout* g, const core::Window& window, const std::string& box, const QString& text,
           const char* noteText, QWidget* parent, int width = 8) {
    const int row = g->rowCount();
    QLabel* c = caption(text, parent);
    QLineEdit* e = boxFor(window, box, parent);
    e->setFixedWidth(boxWidth(e, width));
    c->setBuddy(e);
    g->addWidget(c, row, 0);
    if (noteText) {
        g->addWidget(note(QString::fromUtf8(noteText), parent), row + 1, 0);
        g->addWidget(e, row, 1, 2, 1, Qt::AlignVCenter);
    } else {
        g->addWidget(e, row, 1);
    }
    return {c, e};
}

QGridLayout* rowsGrid(QWidget* holder) {
    auto* g = new QGridLayout(holder);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(3);
    g->setColumnStretch(0, 1);
    return g;
}

void totalRow(QGridLayout* g, const core::Window& window, const char* box, QWidget* parent) {
    Row r = addRow(g, window, box, QCoreApplication::translate("frmPaso3", "TOTAL"), nullptr, parent, 10);
    emphasiseTotal(r.box);
    bold(r.caption)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

QWidget* buildStep3(core::Window& window, WindowManager&) {
    auto* top = new QWidget;
    QVBoxLayout* layout = screenColumn(window, frmPaso3::Label1, top);

    auto* frames = new QGridLayout;
    frames->setSpacing(10);
    frames->setColumnStretch(0, 1);
    frames->setColumnStretch(1, 1);
    layout->addLayout(frames, 1);

    // Upper left: what the current loans other than the mortgage owe and cost, from Step 1. Boxes
    // under their captions, on the left: the shown grid may reach into this frame's right part.
    QWidget* content = nullptr;
    frames->addWidget(titledFrame(QCoreApplication::translate("frmPaso3", "PRÉSTECS ACTUALS"), top, &content),
                      0, 0);
    {
        auto* v = new QVBoxLayout(content);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        const QString fromStep1 = QCoreApplication::translate("frmPaso3", "(suma imports de la pantalla 1)");
        const std::pair<const char*, const char*> rows[] = {
            {frmPaso3::Text3, QT_TRANSLATE_NOOP("frmPaso3", "TOTAL IMPORT PRÉSTECS ACTUALS")},
            {frmPaso3::Text4, QT_TRANSLATE_NOOP("frmPaso3", "QUOTA ACTUAL DE TOTS ELS PRÉSTECS")}};
        for (auto [name, text] : rows) {
            QLabel* c = caption(QCoreApplication::translate("frmPaso3", text), content);
            QLineEdit* box = boxFor(window, name, content);
            box->setFixedWidth(boxWidth(box, 11));
            c->setBuddy(box);
            v->addWidget(c);
            v->addWidget(note(fromStep1, content));
            v->addSpacing(2);
            v->addWidget(box);
            v->addSpacing(8);
        }
        v->addStretch(1);
    }

    // The column of the new loan's calculate button, which the boxes above it leave free too, so
    // that the fee total lines up with the new amount under the shown grid.
    constexpr int kCalcSide = 40;
    const int calcColumn = kCalcSide + 8 + 12;

    // Upper right: the fees of the new loan and their total.
    QWidget* newTotal = nullptr;
    frames->addWidget(titledFrame(QCoreApplication::translate("frmPaso3", "DESPESES PER DEMANAR PRÉSTEC NOU"),
                                  top, &content),
                      0, 1);
    {
        auto* v = new QVBoxLayout(content);
        v->setContentsMargins(0, 0, calcColumn + 4, 0);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(3);
        g->setColumnStretch(0, 1);
        for (int k = 0; k < 2; ++k) {
            const char* name = frmPaso3::Text2(k);
            addRow(g, window, name, QString::fromStdString(window.field(name).label()), nullptr, content);
        }
        v->addLayout(g);
        v->addStretch(1);
        newTotal = new QWidget(content);
        totalRow(rowsGrid(newTotal), window, frmPaso3::Text12, newTotal);
        v->addWidget(newTotal);
    }

    // Lower left: the cancellation fee of each current loan, in two columns, and their total.
    QWidget* cardsColumn = nullptr;
    frames->addWidget(
        titledFrame(QCoreApplication::translate("frmPaso3", "DESPESES PER CANCEL·LACIÓ PRÉSTECS ACTUALS"),
                    top, &content),
        1, 0);
    {
        auto* v = new QVBoxLayout(content);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(6);
        QLabel* text =
            wrapped(caption(QCoreApplication::translate(
                                "frmPaso3", "COMISSIONS BANCÀRIES PER CANCEL·LACIÓ: Introdueix l´import que "
                                            "et surt per cancel·lar cada préstec, en funció del que indiqui "
                                            "el contracte."),
                            content));
        v->addWidget(text);
        auto* columns = new QHBoxLayout;
        columns->setSpacing(12);
        auto* loans = new QWidget(content);
        cardsColumn = new QWidget(content);
        QGridLayout* left = rowsGrid(loans);
        QGridLayout* right = rowsGrid(cardsColumn);
        for (int k = 0; k < 7; ++k) {
            const char* name = frmPaso3::Text1(k);
            QWidget* holder = k < 4 ? loans : cardsColumn;
            const QString loan = QString::fromStdString(window.field(name).label());
            Row r = addRow(k < 4 ? left : right, window, name, loan, nullptr, holder);
            // The caption names the loan; the box holds the fee of cancelling it.
            r.box->setAccessibleName(
                QCoreApplication::translate("frmPaso3", "Comissió de cancel·lació, %1").arg(loan));
        }
        right->setRowMinimumHeight(right->rowCount(), 6);
        totalRow(right, window, frmPaso3::Text11, cardsColumn);
        left->setRowStretch(left->rowCount(), 1);
        columns->addWidget(loans, 1);
        columns->addWidget(verticalLine(content));
        columns->addWidget(cardsColumn, 1);
        v->addLayout(columns);
        v->addStretch(1);
    }

    // Lower right: the new loan. The shown grid covers its sum, terms and rate, down to the
    // instalment label; the calculate button stands to the right of them and stays uncovered.
    frames->addWidget(titledFrame(panelTitle(window, screens::kSecondPanel), top, &content), 1, 1);
    auto* amounts = new QWidget(content);
    QLineEdit* newAmount = nullptr;
    {
        auto* v = new QVBoxLayout(content);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(6);
        auto* g = new QGridLayout(amounts);
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(4);
        g->setVerticalSpacing(3);
        enum { Extra = 0, Plus = 1, Base = 2, Equals = 3, New = 4, Calc = 5 };
        const std::pair<const char*, int> sum[] = {
            {frmPaso3::txtGastos2, Extra}, {frmPaso3::txtImp2, Base}, {frmPaso3::txtTotal2, New}};
        for (auto [name, col] : sum) {
            QLabel* c = wrapped(fieldCaption(window, name, amounts));
            c->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            g->addWidget(c, 0, col);
            QLineEdit* box = boxFor(window, name, amounts);
            box->setMinimumWidth(boxWidth(box, 9));
            c->setBuddy(box);
            g->addWidget(box, 1, col);
            g->setColumnStretch(col, 1);
            if (col == New) newAmount = box;
        }
        g->addWidget(sign("+", amounts), 1, Plus);
        g->addWidget(sign("=", amounts), 1, Equals);
        g->setRowMinimumHeight(2, 6);
        const std::pair<const char*, int> rates[] = {{frmPaso3::txtPlazos2, Extra},
                                                     {frmPaso3::txtInt2, Base}};
        for (auto [name, col] : rates) {
            auto* r = new QHBoxLayout;
            r->setSpacing(6);
            QLabel* c = fieldCaption(window, name, amounts);
            QLineEdit* box = boxFor(window, name, amounts);
            box->setFixedWidth(boxWidth(box, 6));
            c->setBuddy(box);
            r->addStretch(1);
            r->addWidget(c);
            r->addWidget(box);
            r->addStretch(1);
            g->addLayout(r, 3, col);
        }
        QWidget* calc = pictureButtonFor(window, frmPaso3::Image10, amounts, kCalcSide);
        g->addWidget(calc, 1, Calc, 3, 1, Qt::AlignCenter);
        g->setColumnMinimumWidth(Calc, calcColumn);
        g->setRowStretch(4, 1);
        v->addWidget(amounts, 1);
        v->addWidget(instalmentLabel(window, frmPaso3::Label68, content));
        auto* buttons = new QHBoxLayout;
        const WorkbookButtons workbook =
            workbookButtons(window, frmPaso3::cmdExcell, frmPaso3::cmdSaveWorkbook, content);
        QPushButton* detail = colouredButton(window, frmPaso3::Command13, kPaleYellow, content);
        for (QPushButton* b : {workbook.open, workbook.saveAs}) {
            keepPlaceWhenHidden(b);
            buttons->addWidget(b);
        }
        buttons->addStretch(1);
        buttons->addWidget(detail);
        v->addLayout(buttons);
        const screens::PanelControls& m = screens::kSecondPanel;
        v->addLayout(paperButtons(window, {m.chart, m.print, m.pdf}, panelTitle(window, m), content));
    }

    layout->addLayout(bottomRow(window, {frmPaso3::Image2, frmPaso3::Image15},
                                decoration("decoracio.svg", top), {frmPaso3::Image8}, top));

    // The grid over the middle of the screen: from the new loan's fee total down to the instalment
    // label, from the cards' column of the cancellation fees to the new amount.
    QTableView* grid = scheduleGrid(window, frmPaso3::Grid2, panelTitle(window, screens::kSecondPanel), top);
    keepOver(grid, {cardsColumn, newTotal, newAmount, amounts});
    return top;
}

} // namespace shell
