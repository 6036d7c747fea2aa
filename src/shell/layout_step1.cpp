// Step 1: the banner, the nine loan rows of the last receipts, the totals, and the buttons.
#include "layout_parts.h"
#include "layouts.h"
#include "screens/step1_names.h"

#include "pictures.h"
#include "screens/step1.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace shell {

namespace {

using screens::FrmPaso1;

const QColor kLightGreen(0xC0, 0xFF, 0xC0);

// Step 1's frames: the shared titled frame, on the screen's green, with a larger caption.
QFrame* greenFrame(const QString& title, QWidget* parent, QWidget** content) {
    QFrame* frame = parts::titledFrame(title, parent, content, 11);
    paintBackground(frame, kLightGreen);
    return frame;
}

QFrame* raisedPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);
    paintBackground(panel, kLightGreen);
    return panel;
}

} // namespace

QWidget* buildStep1(core::Window& window, WindowManager&) {
    auto* top = new QWidget;
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(10, 10, 10, 8);
    layout->setSpacing(8);
    layout->setSizeConstraint(QLayout::SetMinimumSize); // never squeezed below what the rows need

    // Banner.
    QLabel* banner =
        caption(QCoreApplication::translate(
                    "frmPaso1", "Agafa l'últim rebut dels teus préstecs personals i hipotecari i omple les "
                                "caselles per conèixer el total dels teus deutes. Si necessites ajuda, "
                                "marca al botó d'ajuda d'aquesta pantalla."),
                top);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setWordWrap(true);
    // The grid sets the window's width; the banner wraps to it.
    banner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    banner->setFont(displayFont(11));
    banner->setFrameShape(QFrame::Box);
    banner->setMargin(6);
    paintBackground(banner, kLightGreen);
    layout->addWidget(banner);

    // The grid of the last receipts. One grid layout holds captions, boxes and the two raised
    // panels (placed first, behind the boxes), so that every row lines up across the panels.
    QWidget* data = nullptr;
    layout->addWidget(greenFrame(QCoreApplication::translate("frmPaso1", "DADES ÚLTIM REBUT"), top, &data));
    // Centred in its frame: extra width goes around the grid, never between its columns.
    auto* centred = new QHBoxLayout(data);
    centred->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    centred->addStretch(1);
    centred->addLayout(grid);
    centred->addStretch(1);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    enum Col {
        Rows,
        Rate,
        Initial,
        Terms,
        PadA,
        Interest,
        Plus,
        Repaid,
        Equals,
        Instalment,
        PadA2,
        Gap,
        PadB,
        Outstanding,
        PadB2
    };
    const int lastRow = 1 + FrmPaso1::kRows + 1; // captions at 1, boxes 2..10, panel padding at 0 and 11
    grid->addWidget(raisedPanel(data), 0, PadA, lastRow + 1, PadA2 - PadA + 1);
    grid->addWidget(raisedPanel(data), 0, PadB, lastRow + 1, PadB2 - PadB + 1);
    for (int c : {PadA, PadA2, PadB, PadB2})
        grid->setColumnMinimumWidth(c, 4);
    grid->setColumnMinimumWidth(Gap, 10);
    grid->setRowMinimumHeight(0, 6);
    grid->setRowMinimumHeight(lastRow, 4);

    const std::array<int, FrmPaso1::kColumns> columns = {Rate,   Initial,    Terms,      Interest,
                                                         Repaid, Instalment, Outstanding};
    for (int c = 0; c < FrmPaso1::kColumns; ++c) {
        // Each column's caption is its boxes' label; over the narrow columns of the first
        // panel it takes two lines.
        QString text = QString::fromStdString(window.field(FrmPaso1::boxName(0, c)).label());
        if (c == FrmPaso1::Interest || c == FrmPaso1::Repaid || c == FrmPaso1::Instalment)
            text.replace(text.indexOf(u' '), 1, u'\n');
        QLabel* head = caption(text, data);
        head->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        QFont f = head->font();
        f.setBold(true);
        head->setFont(f);
        grid->addWidget(head, 1, columns[std::size_t(c)]);
    }

    for (int r = 0; r < FrmPaso1::kRows; ++r) {
        const int row = 2 + r;
        QLabel* rowCaption = labelFor(window, FrmPaso1::kRowLabels[std::size_t(r)], data);
        rowCaption->setFont(
            QFont(rowCaption->font().family(), rowCaption->font().pointSize(), QFont::DemiBold));
        grid->addWidget(rowCaption, row, Rows);
        for (int c = 0; c < FrmPaso1::kColumns; ++c) {
            QLineEdit* box = boxFor(window, FrmPaso1::boxName(r, c), data);
            // A box of the matrix is known by its row and column: "Hipoteca, % Tipus".
            box->setAccessibleName(
                QString::fromStdString(window.label(FrmPaso1::kRowLabels[std::size_t(r)]).caption())
                    .simplified() +
                QStringLiteral(", ") + QString::fromStdString(window.field(FrmPaso1::boxName(r, c)).label()));
            const bool wide = c == FrmPaso1::InitialCapital || c == FrmPaso1::Outstanding;
            box->setFixedWidth(parts::boxWidth(box, wide ? 11 : 8));
            grid->addWidget(box, row, columns[std::size_t(c)], Qt::AlignHCenter);
        }
        for (auto [col, sign] : {std::pair{int(Plus), "+"}, std::pair{int(Equals), "="}}) {
            QLabel* s = caption(QString::fromLatin1(sign), data);
            s->setAlignment(Qt::AlignCenter);
            QFont f = s->font();
            f.setBold(true);
            s->setFont(f);
            s->setFixedWidth(s->fontMetrics().horizontalAdvance(u'=') + 10);
            grid->addWidget(s, row, col);
        }
    }

    // Totals, each under its caption.
    QWidget* totals = nullptr;
    layout->addWidget(greenFrame(QCoreApplication::translate("frmPaso1", "Totals"), top, &totals));
    auto* tgrid = new QGridLayout(totals);
    tgrid->setContentsMargins(0, 0, 0, 0);
    tgrid->setHorizontalSpacing(8);
    tgrid->setVerticalSpacing(2);
    for (int k = 0; k < int(FrmPaso1::kTotalBoxes.size()); ++k) {
        const char* total = FrmPaso1::kTotalBoxes[std::size_t(k)];
        QLabel* head = caption(QString::fromStdString(window.field(total).label()), totals);
        head->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        head->setWordWrap(true);
        head->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); // wraps over its box
        tgrid->setColumnStretch(k, 1);
        tgrid->addWidget(head, 0, k);
        QLineEdit* box = boxFor(window, total, totals);
        box->setAccessibleName(QCoreApplication::translate("frmPaso1", "Totals, %1").arg(head->text()));
        box->setFixedWidth(parts::boxWidth(box, 10));
        tgrid->addWidget(box, 1, k, Qt::AlignHCenter);
    }

    // Command buttons, then the picture buttons along the bottom.
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    QPushButton* borrar = parts::colouredButton(window, frmPaso1::cmdBorrar, QColor(0x80, 0xE0, 0x80), top);
    const parts::WorkbookButtons workbook =
        parts::workbookButtons(window, frmPaso1::cmdExcelActual, frmPaso1::cmdSaveWorkbook, top);
    // "Desfés" left of "Esborrar dades", its room kept when hidden and matched on the right, so
    // the two buttons stay where they are, centred, whether it shows or not.
    QPushButton* undo = commandButtonFor(window, frmPaso1::cmdUndo, top);
    undo->setText(QString::fromStdString(window.button(frmPaso1::cmdUndo).caption())); // sized now
    QSizePolicy keepRoom = undo->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    undo->setSizePolicy(keepRoom);
    // "Desa el full de càlcul com a..." right of "Generar full de càlcul", matched on the left too.
    commands->addSpacing(workbook.saveAs->sizeHint().width() + 8);
    commands->addWidget(undo);
    commands->addSpacing(8);
    commands->addWidget(borrar);
    commands->addSpacing(16);
    commands->addWidget(workbook.open);
    commands->addSpacing(8);
    commands->addWidget(workbook.saveAs);
    commands->addSpacing(8);
    commands->addSpacing(undo->sizeHint().width());
    commands->addStretch(1);
    layout->addLayout(commands);
    // Ctrl+Z right after "Esborrar dades" does what "Desfés" does, from anywhere in the window.
    auto* undoKeys = new QShortcut(QKeySequence::Undo, top);
    undoKeys->setContext(Qt::WindowShortcut);
    QObject::connect(undoKeys, &QShortcut::activated, undo, [undo] {
        if (undo->isVisible()) undo->click();
    });

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    QWidget* help = pictureButtonFor(window, frmPaso1::Image1, top, 40);
    bottom->addWidget(help);
    bottom->addStretch(1);
    auto* strip = new Picture(picturePath("tira.svg"), top);
    strip->setPreferredWidth(216);
    strip->setFixedSize(strip->sizeHint());
    bottom->addWidget(strip, 0, Qt::AlignVCenter);
    bottom->addStretch(1);
    QWidget* next = pictureButtonFor(window, frmPaso1::Image14, top, 40);
    QWidget* exit = pictureButtonFor(window, frmPaso1::Image12, top, 40);
    bottom->addWidget(next);
    bottom->addWidget(exit);
    layout->addLayout(bottom);
    return top;
}

} // namespace shell
