// Step 5: the monthly income at the top, the share of it that each scenario's instalments take
// in four groups, and the legend of the three risk bands along the bottom.
#include "layout_parts.h"
#include "layouts.h"
#include "screens/step5.h"
#include "screens/step5_names.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <span>
#include <string_view>

namespace shell {

namespace {

using namespace parts;

using Result = screens::FrmPaso5::Result;
using ResultGroup = screens::FrmPaso5::ResultGroup;

// A caption, note or title of the screen's result groups, in the user's language.
QString shown(const char* text) {
    return QCoreApplication::translate("frmPaso5", text);
}

// Percentages stand out: centred (as the model aligns them) in a larger bold face.
void percentageBox(QLineEdit* box) {
    QFont f = box->font();
    f.setPointSizeF(f.pointSizeF() * 1.25);
    f.setBold(true);
    box->setFont(f);
}

// A result box is known by its group, its row (the screen its figure comes from) and its caption:
// the five "QUOTA HIPOTECA" boxes read apart.
QLineEdit* resultBox(const core::Window& window, const QString& group, const Result& r, const char* rowNote,
                     QWidget* parent) {
    QLineEdit* box = boxFor(window, r.box, parent);
    QString name = group + QStringLiteral(", ") + shown(r.caption);
    if (r.note) name += QLatin1Char(' ') + shown(r.note);
    if (rowNote) name += QLatin1Char(' ') + shown(rowNote);
    box->setAccessibleName(name);
    if (screens::FrmPaso5::isPercentage(r.box)) {
        percentageBox(box);
        box->setFixedWidth(boxWidth(box, 8));
    } else {
        box->setFixedWidth(boxWidth(box, 9));
    }
    return box;
}

// A group whose boxes stand in one column, each caption (and its note) on the left.
QFrame* columnGroup(const core::Window& window, const ResultGroup& group, QWidget* parent) {
    const QString title = shown(group.title);
    QWidget* content = nullptr;
    QFrame* frame = titledFrame(title, parent, &content);
    auto* g = new QGridLayout(content);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(0);
    g->setColumnStretch(0, 1);
    int row = 0;
    for (const Result& r : group.results) {
        QLabel* c = wrapped(caption(shown(r.caption), content));
        QLineEdit* box = resultBox(window, title, r, r.source, content);
        c->setBuddy(box);
        g->addWidget(c, row, 0);
        if (r.source) {
            g->addWidget(note(shown(r.source), content), row + 1, 0);
            g->addWidget(box, row, 1, 2, 1, Qt::AlignVCenter);
            row += 2;
        } else {
            g->addWidget(box, row, 1, Qt::AlignVCenter);
            row += 1;
        }
        g->setRowMinimumHeight(row++, 5);
    }
    g->setRowStretch(row, 1);
    return frame;
}

// A mortgage group: instalment, term, the mortgage's percentage and that of every instalment in
// four columns, the Step 2 row above the Step 4 row, each box under its caption and note.
QFrame* mortgageGroup(const core::Window& window, const ResultGroup& group, QWidget* parent) {
    const QString title = shown(group.title);
    const std::size_t half = group.results.size() / 2;
    const std::span<const Result> step2(group.results.data(), half), step4(group.results.data() + half, half);
    QWidget* content = nullptr;
    QFrame* frame = titledFrame(title, parent, &content);
    auto* g = new QGridLayout(content);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(1);
    int row = 0;
    for (const auto& boxes : {step2, step4}) {
        int col = 0;
        for (const Result& r : boxes) {
            QLabel* c = wrapped(caption(shown(r.caption), content));
            c->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            g->addWidget(c, row, col);
            if (const char* under = r.source ? r.source : r.note) {
                QLabel* n = wrapped(note(shown(under), content));
                n->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                g->addWidget(n, row + 1, col);
            }
            // The row's percentages have no source of their own: the row's screen names it.
            QLineEdit* box = resultBox(window, title, r, r.source ? r.source : boxes.front().source, content);
            c->setBuddy(box);
            g->addWidget(box, row + 2, col, Qt::AlignHCenter);
            g->setColumnStretch(col, 1);
            ++col;
        }
        g->setRowMinimumHeight(row + 3, 10);
        row += 4;
    }
    g->setRowStretch(row, 1);
    return frame;
}

// A legend label on its band's colour.
QLabel* legend(const core::Window& window, const char* name, const QColor& background, const QColor& text,
               QWidget* parent) {
    QLabel* l = wrapped(labelFor(window, name, parent));
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    l->setPalette(pal);
    l->setAutoFillBackground(true);
    l->setMargin(4);
    // Two lines each: the three side by side stay within the width of the groups above.
    const QString caption = QString::fromStdString(window.label(name).caption());
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(caption) / 2 + 24);
    return l;
}

} // namespace

QWidget* buildStep5(core::Window& window, WindowManager&) {
    auto* top = new QWidget;
    QVBoxLayout* layout = screenColumn(window, frmPaso5::Label1, top);

    // The income, in a frame without caption in the top centre.
    auto* income = new QFrame(top);
    income->setFrameShape(QFrame::Box);
    income->setFrameShadow(QFrame::Sunken);
    {
        auto* g = new QGridLayout(income);
        g->setContentsMargins(12, 6, 12, 6);
        g->setHorizontalSpacing(10);
        g->setVerticalSpacing(3);
        QLabel* c = fieldCaption(window, frmPaso5::txtIngMensu, income);
        c->setFont(displayFont(kCaptionPoints));
        c->setAlignment(Qt::AlignCenter);
        QLineEdit* box = boxFor(window, frmPaso5::txtIngMensu, income);
        box->setFixedWidth(boxWidth(box, 12));
        c->setBuddy(box);
        g->addWidget(c, 0, 0);
        g->addWidget(box, 1, 0, Qt::AlignHCenter);
        g->addWidget(pictureButtonFor(window, frmPaso5::Image10, income, 40), 0, 1, 2, 1, Qt::AlignVCenter);
    }
    // The income stays centred; the way to the comparison sits in the free space on its right.
    {
        auto* row = new QGridLayout;
        row->setColumnStretch(0, 1);
        row->setColumnStretch(2, 1);
        row->addWidget(income, 0, 1);
        // The rate stress beside it, to its left: the comparison's button keeps its place. The
        // savings window above the comparison: the column no wider than with those two.
        auto* ways = new QHBoxLayout;
        ways->setSpacing(6);
        ways->addWidget(commandButtonFor(window, frmPaso5::cmdEstres, top), 0, Qt::AlignBottom);
        auto* savingsAndComparison = new QVBoxLayout;
        savingsAndComparison->setSpacing(4);
        savingsAndComparison->addWidget(commandButtonFor(window, frmPaso5::cmdEstalvis, top));
        savingsAndComparison->addWidget(commandButtonFor(window, frmPaso5::cmdComparar, top));
        ways->addLayout(savingsAndComparison);
        row->addLayout(ways, 0, 2, Qt::AlignRight | Qt::AlignBottom);
        layout->addLayout(row);
    }

    auto* groups = new QGridLayout;
    groups->setSpacing(10);
    // Today and the personal loan above, the two mortgages below.
    int at = 0;
    for (const ResultGroup& group : screens::FrmPaso5::resultGroups()) {
        QFrame* frame = group.mortgage ? mortgageGroup(window, group, top) : columnGroup(window, group, top);
        groups->addWidget(frame, at / 2, at % 2);
        ++at;
    }
    groups->setColumnStretch(0, 1);
    groups->setColumnStretch(1, 1);
    layout->addLayout(groups, 1);
    // The figures the whole shares divide are kept in boxes the user never sees.
    for (const char* name : {frmPaso5::txtAllMonthlyRenew2, frmPaso5::txtAllMonthlyNew2,
                             frmPaso5::txtAllMonthlyRenew4, frmPaso5::txtAllMonthlyNew4}) {
        QLineEdit* box = boxFor(window, name, top);
        box->setFocusPolicy(Qt::NoFocus);
        box->hide();
    }

    // The legend of the bands between the help button on the left and the exit on the right.
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    bottom->addWidget(pictureButtonFor(window, frmPaso5::Image2, top, 40));
    bottom->addStretch(1);
    // Black on each band: 5.3:1 on red, 8.5:1 on green, 19.6:1 on yellow (white or grey text
    // stays under 4.5:1 on all three).
    for (auto [name, background] : {std::pair{frmPaso5::Label18, QColor(0xFF, 0x00, 0x00)},
                                    std::pair{frmPaso5::Label19, QColor(0xFF, 0xFF, 0x00)},
                                    std::pair{frmPaso5::Label20, QColor(0x00, 0xC0, 0x00)}})
        bottom->addWidget(legend(window, name, background, Qt::black, top), 0, Qt::AlignVCenter);
    bottom->addStretch(1);
    bottom->addWidget(decoration("decoracio.svg", top));
    bottom->addWidget(pictureButtonFor(window, frmPaso5::Image8, top, 40));
    layout->addLayout(bottom);
    return top;
}

} // namespace shell
