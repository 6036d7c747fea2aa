/*
 * Builds the shared pieces that the screen layouts are made from: styled captions and boxes,
 * titled frames, instruction strips, mortgage panels with their workbook buttons, picture-button
 * rows and schedule grids. Two helper objects, each owned by the widget it serves, fix geometry
 * after layout runs. TallEnough raises a widget's minimum height to its heightForWidth on every
 * resize. OverlayPlacer keeps a widget over the rectangle spanned by four anchor widgets.
 * panelPair builds both panels first; placeGrids is then called on the result with the frames the
 * grids should cover, because each grid is anchored to its panel's upper part.
 */
#include "layout_parts.h"

#include "layouts.h"
#include "pictures.h"
#include "schedule_view.h"
#include "screens/panel_names.h"
#include "screens/simulations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <string_view>
#include <tuple>

namespace shell::parts {

namespace {

// Parented to the watched widget, so it is deleted with it. Each keepTallEnough call installs one
// more of these.
class TallEnough : public QObject {
public:
    explicit TallEnough(QWidget* w)
        : QObject(w) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            auto* w = static_cast<QWidget*>(watched);
            // The default QWidget::heightForWidth gives -1 when the widget has no layout, and the
            // needed > 0 test skips that case. The inequality test avoids calling setMinimumHeight
            // again with the same value on every resize this filter sees.
            const int needed = w->heightForWidth(w->width());
            if (needed > 0 && w->minimumHeight() != needed) w->setMinimumHeight(needed);
        }
        // Returning false lets the resize still reach the widget itself.
        return false;
    }
};

} // namespace

void keepTallEnough(QWidget* w) {
    new TallEnough(w);
}

// Word wrap makes the label's height depend on its width. keepTallEnough lets the label grow when
// it is narrowed, so no wrapped line is cut off.
QLabel* wrapped(QLabel* label) {
    label->setWordWrap(true);
    keepTallEnough(label);
    return label;
}

QLabel* linesUnderTable(const core::Window& window, const char* name, QWidget* parent, bool bold) {
    QLabel* l = wrapped(labelFor(window, name, parent));
    // Plain text, so the model's text is never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// A hidden widget keeps its room in the layout. panelPair uses this so that hiding a workbook
// button moves neither panel beside it.
void keepPlaceWhenHidden(QWidget* w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

// The caller receives, through content, an empty widget to lay out; content must point to writable
// storage. The stretch of 1 gives that widget all the frame's extra height below the title.
QFrame* titledFrame(const QString& title, QWidget* parent, QWidget** content, qreal captionPoints) {
    auto* frame = new QFrame(parent);
    frame->setAccessibleName(title); // the group a screen reader names the boxes inside by
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(8, 4, 8, 8);
    v->setSpacing(4);
    QLabel* t = caption(title, frame);
    t->setFont(displayFont(captionPoints));
    v->addWidget(t);
    *content = new QWidget(frame);
    v->addWidget(*content, 1);
    return frame;
}

QLabel* instructionStrip(const core::Window& window, const char* name, QWidget* parent) {
    QLabel* l = wrapped(labelFor(window, name, parent));
    l->setFont(displayFont(kCaptionPoints));
    l->setFrameShape(QFrame::Box);
    l->setMargin(6);
    return l;
}

// Installs the layout on top, so top must not already have one. The instruction strip comes first,
// and the caller adds the rest of the screen below it.
QVBoxLayout* screenColumn(const core::Window& window, const char* instructions, QWidget* top) {
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(10, 10, 10, 8);
    layout->setSpacing(8);
    layout->addWidget(instructionStrip(window, instructions, top));
    return layout;
}

// The caption's text is the field's label from the model, not the box's name.
QLabel* fieldCaption(const core::Window& window, const std::string& box, QWidget* parent) {
    return caption(QString::fromStdString(window.field(box).label()), parent);
}

// A smaller italic caption: 85% of the inherited point size.
QLabel* note(const QString& text, QWidget* parent) {
    QLabel* l = caption(text, parent);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    f.setItalic(true);
    l->setFont(f);
    return l;
}

// A large bold centred symbol at 1.6 times the inherited size, used for the + and = between the
// amount boxes.
QLabel* sign(const char* text, QWidget* parent) {
    QLabel* s = caption(QString::fromLatin1(text), parent);
    s->setAlignment(Qt::AlignCenter);
    QFont f = s->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    s->setFont(f);
    return s;
}

QFrame* verticalLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The width of that many zeros in the widget's font, plus 14 pixels for frame and padding. For
// example, 10 characters with 7-pixel zeros give 70 + 14 = 84.
int boxWidth(const QWidget* w, int characters) {
    return w->fontMetrics().horizontalAdvance(QString(characters, u'0')) + 14;
}

// The factor scales the box's current point size, so 1.2 makes it 20% larger.
void emphasiseTotal(QLineEdit* box, qreal factor) {
    QFont f = box->font();
    f.setPointSizeF(f.pointSizeF() * factor);
    f.setBold(true);
    box->setFont(f);
}

QPushButton* colouredButton(const core::Window& window, const char* name, const QColor& colour,
                            QWidget* parent) {
    QPushButton* b = commandButtonFor(window, name, parent);
    // %1 is the fill colour, %2 its 150% darker shade (used both for the border and the pressed
    // fill), %3 a 4% lighter hover fill, and %4 the focus-ring colour. QString::arg replaces every
    // occurrence of %2.
    b->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid %2;"
                       " border-radius: 3px; padding: 5px 12px; }"
                       "QPushButton:hover { background-color: %3; }"
                       "QPushButton:pressed { background-color: %2; }"
                       "QPushButton:focus { border: 3px solid %4; }")
            .arg(colour.name(), colour.darker(150).name(), colour.lighter(104).name(), kFocusRing.name()));
    return b;
}

QLabel* instalmentLabel(const core::Window& window, const char* name, QWidget* parent) {
    QLabel* l = labelFor(window, name, parent);
    // The figure the user came for: larger, in a dark grey that keeps the quiet look of the
    // designed greyed label while reading at well over 4.5:1 on every screen's background.
    l->setFont(displayFont(kCaptionPoints * 1.2));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kInstalmentText);
    l->setPalette(pal);
    return l;
}

QWidget* decoration(const char* file, QWidget* parent, int side) {
    auto* p = new Picture(picturePath(file), parent);
    // The picture is forced to a square of the given side, whatever its own proportions.
    p->setFixedSize(side, side);
    return p;
}

QWidget* decorationFor(const core::Window& window, const char* name, const char* file, QWidget* parent,
                       int side) {
    (void)window.label(name);
    QWidget* p = decoration(file, parent, side);
    p->setObjectName(QString::fromLatin1(name));
    return p;
}

QString panelTitle(const core::Window& window, const screens::PanelControls& m) {
    // The simulation is found by the window's name and the panel's calculate button. When none
    // matches, the title is empty, and paperButtons then leaves the buttons' accessible names as
    // they are.
    const screens::Simulation* s = screens::findSimulation(window.name(), m.calculate);
    return s ? QString::fromStdString(screens::panelTitle(*s)) : QString();
}

QTableView* scheduleGrid(const core::Window& window, const char* name, const QString& panel, QWidget* host) {
    (void)window.grid(name);
    auto* view = new ScheduleView(host);
    view->setObjectName(QString::fromLatin1(name));
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setFrameShape(QFrame::Box);
    view->setLineWidth(1);
    // A narrow face: the columns keep their designed widths and the figures still fit them. Its
    // digits are all of one width, so that amounts line up by their decimal comma.
    QFont f = view->font();
    f.setFamilies({QStringLiteral("DejaVu Sans Condensed"),      // untranslated: a font's name
                   QStringLiteral("Liberation Sans Narrow"),     // untranslated: a font's name
                   QStringLiteral("Arial Narrow"), f.family()}); // untranslated: a font's name
    f.setPointSizeF(8);
    view->setFont(f);
    view->horizontalHeader()->setFont(f); // a styled header does not take its view's face by itself
    // No heading is ever cut: a column narrower than "TERMINI" in this face is widened to it.
    const QFontMetrics m(f);
    // The section minimum is the width of "TERMINI" in the 8-point face plus 10 pixels of room.
    view->horizontalHeader()->setMinimumSectionSize(m.horizontalAdvance(QStringLiteral("TERMINI")) + 10);
    // A grid wider than its five columns lets the last one take the rest, not a white band.
    view->horizontalHeader()->setStretchLastSection(true);
    view->setAccessibleName(QCoreApplication::translate("Quotamira", "Quadre d'amortització, %1").arg(panel));
    // Starts hidden, so OverlayPlacer keeps it at zero size until it is shown.
    view->hide();
    return view;
}

WorkbookButtons workbookButtons(const core::Window& window, const char* open, const char* saveAs,
                                QWidget* parent) {
    WorkbookButtons b{colouredButton(window, open, kOrange, parent),
                      colouredButton(window, saveAs, kOrange, parent)};
    // Captioned now, so that what is laid out around them can take their width.
    for (auto [widget, name] : {std::pair{b.open, open}, std::pair{b.saveAs, saveAs}})
        widget->setText(QString::fromStdString(window.button(name).caption()));
    return b;
}

// The row is laid out as the first panel, a column holding the workbook buttons, then the second
// panel. Both panels have stretch 1, so they share the width equally, and the row takes stretch 1
// in the caller's layout.
PanelPair panelPair(const core::Window& window, const QString& baseNote, QBoxLayout* layout,
                    QWidget* parent) {
    PanelPair pair;
    pair.first = mortgagePanel(window, screens::kFirstPanel, panelTitle(window, screens::kFirstPanel),
                               baseNote, parent);
    pair.second = mortgagePanel(window, screens::kSecondPanel, panelTitle(window, screens::kSecondPanel),
                                baseNote, parent);
    pair.workbook =
        workbookButtons(window, simulationPanel::cmdExcell, simulationPanel::cmdSaveWorkbook, parent);
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    // The leading stretch pushes the two buttons to the bottom of the column, with Save As placed
    // above Open.
    column->addStretch(1);
    for (QPushButton* b : {pair.workbook.saveAs, pair.workbook.open}) {
        keepPlaceWhenHidden(b);
        column->addWidget(b, 0, Qt::AlignHCenter);
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(pair.first.frame, 1);
    row->addLayout(column);
    row->addWidget(pair.second.frame, 1);
    layout->addLayout(row, 1);
    return pair;
}

// For each panel this creates its schedule grid and anchors it: left and right to the frame, top
// to the top of from, and bottom to the bottom of the panel's upper part. Call it only after first
// and second have been built by panelPair.
void PanelPair::placeGrids(const core::Window& window, QWidget* parent, QWidget* firstFrame,
                           QWidget* firstFrom, QWidget* secondFrame, QWidget* secondFrom) const {
    for (auto [m, panel, frame, from] :
         {std::tuple{&screens::kFirstPanel, &first, firstFrame, firstFrom},
          std::tuple{&screens::kSecondPanel, &second, secondFrame, secondFrom}}) {
        QTableView* grid = scheduleGrid(window, m->grid, panelTitle(window, *m), parent);
        keepOver(grid, {frame, from, frame, panel->upper});
    }
}

Panel mortgagePanel(const core::Window& window, const screens::PanelControls& m, const QString& title,
                    const QString& baseNote, QWidget* parent) {
    Panel p;
    QWidget* content = nullptr;
    p.frame = titledFrame(title, parent, &content);
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);

    p.upper = new QWidget(content);
    auto* g = new QGridLayout(p.upper);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(3);
    // The grid columns read as base + extra = new. Row 0 holds captions, row 1 the boxes and
    // signs, row 2 an optional note, row 3 a 6-pixel gap, and row 4 the terms, interest and
    // calculate button.
    enum { Base = 0, Plus = 1, Extra = 2, Equals = 3, New = 4 };
    const std::pair<const char*, int> amounts[] = {{m.base, Base}, {m.additional, Extra}, {m.newAmount, New}};
    for (auto [name, col] : amounts) {
        QLabel* c = fieldCaption(window, name, p.upper);
        c->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        wrapped(c);
        g->addWidget(c, 0, col);
        QLineEdit* box = boxFor(window, name, p.upper);
        // The additional-amount box is sized for 8 characters; the base and new boxes for 10.
        box->setMinimumWidth(boxWidth(box, std::string_view(name) == m.additional ? 8 : 10));
        // Makes the caption's mnemonic move focus to its box.
        c->setBuddy(box);
        g->addWidget(box, 1, col);
    }
    g->addWidget(sign("+", p.upper), 1, Plus);
    g->addWidget(sign("=", p.upper), 1, Equals);
    // An empty baseNote leaves row 2 empty. Otherwise the note spans the Base, Plus and Extra
    // columns under the amounts.
    if (!baseNote.isEmpty()) {
        QLabel* n = wrapped(note(baseNote, p.upper));
        n->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        g->addWidget(n, 2, Base, 1, 3);
    }
    g->setRowMinimumHeight(3, 6);
    // Terms and rate each with its caption on the left; the calculate button under the new amount.
    const std::pair<const char*, int> rates[] = {{m.terms, Base}, {m.interest, Extra}};
    for (auto [name, col] : rates) {
        auto* h = new QHBoxLayout;
        h->setSpacing(6);
        QLabel* c = fieldCaption(window, name, p.upper);
        QLineEdit* box = boxFor(window, name, p.upper);
        box->setFixedWidth(boxWidth(box, 6));
        c->setBuddy(box);
        h->addStretch(1);
        h->addWidget(c);
        h->addWidget(box);
        h->addStretch(1);
        g->addLayout(h, 4, col);
    }
    QWidget* calc = pictureButtonFor(window, m.calculate, p.upper, 40);
    g->addWidget(calc, 4, New, Qt::AlignCenter);
    // Only the three box columns stretch; the + and = columns keep their natural width.
    for (int col : {Base, Extra, New})
        g->setColumnStretch(col, 1);
    // The height the window gains goes below the amounts, where the shown grid reaches: a taller
    // window shows more of the schedule.
    g->setRowStretch(5, 1);
    v->addWidget(p.upper, 1);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(8);
    p.instalment = instalmentLabel(window, m.label, content);
    lower->addWidget(p.instalment, 1);
    p.detail = colouredButton(window, m.detail, kPaleYellow, content);
    lower->addWidget(p.detail);
    v->addLayout(lower);
    v->addLayout(paperButtons(window, {m.chart, m.print, m.pdf}, title, content));

    // Both panels have the same captions: each box is known by its panel too, and so are the
    // calculate and detail buttons.
    for (const char* name : {m.base, m.additional, m.newAmount, m.terms, m.interest}) {
        // A box not found under that object name is left without this name.
        if (auto* box = p.upper->findChild<QLineEdit*>(QString::fromLatin1(name)))
            box->setAccessibleName(title + QStringLiteral(", ") +
                                   QString::fromStdString(window.field(name).label()));
    }
    calc->setAccessibleName(QString::fromStdString(window.button(m.calculate).tooltip()) +
                            QStringLiteral(", ") + title);
    p.detail->setAccessibleName(QString::fromStdString(window.button(m.detail).caption()) +
                                QStringLiteral(", ") + title);
    return p;
}

QHBoxLayout* paperButtons(const core::Window& window, std::initializer_list<const char*> names,
                          const QString& whose, QWidget* parent) {
    // The leading stretch pushes the buttons to the right-hand end of the row.
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addStretch(1);
    for (const char* name : names) {
        QPushButton* b = commandButtonFor(window, name, parent);
        // With an empty whose, the buttons keep their default accessible names.
        if (!whose.isEmpty())
            b->setAccessibleName(QString::fromStdString(window.button(name).caption()) +
                                 QStringLiteral(", ") + whose);
        row->addWidget(b);
    }
    return row;
}

// The overlay must already have a parent widget, which becomes the host. The filter watches the
// host (for its layout requests), the overlay (for its own show and hide), and every anchor
// together with its ancestors below the host.
OverlayPlacer::OverlayPlacer(QWidget* overlay, Edges edges)
    : QObject(overlay)
    , m_overlay(overlay)
    , m_edges(edges) {
    QWidget* host = overlay->parentWidget();
    host->installEventFilter(this);
    overlay->installEventFilter(this);
    for (QWidget* anchor : {edges.left, edges.top, edges.right, edges.bottom}) {
        // The anchor and every frame between it and the window: any of them moving moves it.
        for (QWidget* w = anchor; w && w != host; w = w->parentWidget())
            watch(w);
    }
    overlay->raise();
}

void OverlayPlacer::watch(QWidget* w) {
    // Anchors often share ancestors; for example, left and right both lie in the same frame.
    // Removing the filter first keeps a single copy on each watched widget.
    w->removeEventFilter(this); // once, however many anchors share it
    w->installEventFilter(this);
}

QRect OverlayPlacer::target() const {
    QWidget* host = m_overlay->parentWidget();
    // Each anchor's origin is mapped into host coordinates, so anchors nested in different frames
    // can be compared directly.
    auto rectOf = [host](const QWidget* w) { return QRect(w->mapTo(host, QPoint(0, 0)), w->size()); };
    const int left = rectOf(m_edges.left).left();
    const int top = rectOf(m_edges.top).top();
    const int right = rectOf(m_edges.right).right();
    const int bottom = rectOf(m_edges.bottom).bottom();
    // QRect's right() and bottom() are inclusive. For example, a left and right anchor at x 10
    // with width 100 give right() 109, and the result is 100 pixels wide.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void OverlayPlacer::place() {
    // Cleared first, so that a layout request arriving after this call can schedule another pass.
    m_pending = false;
    if (!m_overlay) return;
    // A hidden overlay takes no room: a screen reader takes a cell of a hidden table for one on
    // view whenever it lies within the table's rectangle.
    if (m_overlay->isHidden()) {
        // Zero size, parked at the target's top-left corner.
        m_overlay->setGeometry(QRect(target().topLeft(), QSize(0, 0)));
        return;
    }
    m_overlay->setGeometry(target());
    // Raised again so that siblings added or raised later do not cover it.
    m_overlay->raise();
}

bool OverlayPlacer::eventFilter(QObject* watched, QEvent* event) {
    if (!m_overlay) return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        place();
        break;
    // Several layout requests in one event-loop pass produce only one deferred place().
    case QEvent::LayoutRequest:
        // The window's layout runs after this event: place again once it has.
        if (watched == m_overlay->parentWidget() && !m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, &OverlayPlacer::place);
        }
        break;
    default:
        break;
    }
    // Always false, so every watched widget still gets its events.
    return false;
}

void keepOver(QWidget* overlay, OverlayPlacer::Edges edges) {
    // Owned by the overlay, so it lives exactly as long as the overlay does.
    new OverlayPlacer(overlay, edges);
}

QHBoxLayout* bottomRow(const core::Window& window, std::initializer_list<const char*> left, QWidget* centre,
                       std::initializer_list<const char*> right, QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    for (const char* name : left) {
        QWidget* b = pictureButtonFor(window, name, parent, 40);
        row->addWidget(b);
    }
    // Two equal stretches centre the centre widget between the two groups. With no centre widget,
    // they push the left and right groups to the two ends.
    row->addStretch(1);
    if (centre) row->addWidget(centre, 0, Qt::AlignVCenter);
    row->addStretch(1);
    for (const char* name : right) {
        QWidget* b = pictureButtonFor(window, name, parent, 40);
        row->addWidget(b);
    }
    return row;
}

} // namespace shell::parts
