// Pieces the screen layouts share: captioned frames, notes, the simulation panel of Steps 2 and 4,
// the coloured command buttons, the bottom row of picture buttons, and the schedule grid that
// lies over part of its screen when shown.
#pragma once

#include "core/window.h"
#include "screens/panel.h"

#include <QBoxLayout>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QLineEdit;
class QPushButton;
class QTableView;

namespace shell::parts {

inline const QColor kPaleYellow(0xFF, 0xFF, 0xC0); // "Veure detall"
inline const QColor kOrange(0xFF, 0xC0, 0x80);     // "Generar full de càlcul"
// The ring round a coloured button that has the focus: its own colour would hide the usual one.
inline const QColor kFocusRing(0x1F, 0x3F, 0xBF);

// The instalment's text: a dark grey, not the toolkit's greyed style, which is unreadable on the
// screens' pale backgrounds.
inline const QColor kInstalmentText(0x3C, 0x3C, 0x3C);

// Point size of frame captions, instruction strips and instalment labels.
inline constexpr qreal kCaptionPoints = 9.75;

// A frame with its caption in the display face above its content widget.
QFrame* titledFrame(const QString& title, QWidget* parent, QWidget** content,
                    qreal captionPoints = kCaptionPoints);
// The instruction strip across the top of a screen: a model label, bold, wrapped.
QLabel* instructionStrip(const core::Window& window, const char* name, QWidget* parent);
// The column a screen's layout fills, on top: its margins, and the screen's instructions label
// as the first row.
QVBoxLayout* screenColumn(const core::Window& window, const char* instructions, QWidget* top);
// The caption the model gives a box (what messages call it).
QLabel* fieldCaption(const core::Window& window, const std::string& box, QWidget* parent);
// Word wrap that never lets the window squeeze the label below the lines its text needs at its
// width (a window's minimum size does not count wrapped lines on its own).
QLabel* wrapped(QLabel* label);
// The lines under a table, a model label as plain wrapped text; the summary a household reads
// first in bold.
QLabel* linesUnderTable(const core::Window& window, const char* name, QWidget* parent, bool bold);
// The same for any widget whose height follows its width (heightForWidth).
void keepTallEnough(QWidget* w);
// A small note under a caption ("(ve de la pantalla 1)").
QLabel* note(const QString& text, QWidget* parent);
// A large "+" or "=" between the boxes of a sum.
QLabel* sign(const char* text, QWidget* parent);
QFrame* verticalLine(QWidget* parent);
// Wide enough for the given number of digits and a little air.
int boxWidth(const QWidget* w, int characters);
// A locked total box shown centred in slightly larger type.
void emphasiseTotal(QLineEdit* box, qreal factor = 1.2);
QPushButton* colouredButton(const core::Window& window, const char* name, const QColor& colour,
                            QWidget* parent);
// The instalment label: display face, bold, larger, in kInstalmentText.
QLabel* instalmentLabel(const core::Window& window, const char* name, QWidget* parent);
// A decorative picture (no action, the normal pointer).
QWidget* decoration(const char* file, QWidget* parent, int side = 40);
// The same for a picture the screen names (a label of the window's model, visibility only).
QWidget* decorationFor(const core::Window& window, const char* name, const char* file, QWidget* parent,
                       int side = 40);

// A widget whose place in its layout stays reserved while it is hidden.
void keepPlaceWhenHidden(QWidget* w);

// The title of a simulation panel's frame, which names the panel in its chart and documents too.
QString panelTitle(const core::Window& window, const screens::PanelControls& m);

// A schedule grid, hidden until its detail button shows it; not in any layout.
QTableView* scheduleGrid(const core::Window& window, const char* name, const QString& panel, QWidget* host);

// The simulation panel of Steps 2 and 4: base + additional = new amount, terms, rate and the
// calculate button (the "upper" part, which the shown grid covers), then the instalment label and
// "Veure detall".
struct Panel {
    QFrame* frame = nullptr;
    QWidget* upper = nullptr;
    QLabel* instalment = nullptr;
    QPushButton* detail = nullptr;
};

// The chart, print and PDF buttons in a row, right-aligned; named for a screen reader by `whose`
// too when it is given (the panel's title).
QHBoxLayout* paperButtons(const core::Window& window, std::initializer_list<const char*> names,
                          const QString& whose, QWidget* parent);
Panel mortgagePanel(const core::Window& window, const screens::PanelControls& m, const QString& title,
                    const QString& baseNote, QWidget* parent);

// A screen's workbook buttons: "Generar full de càlcul" and "Desa el full de càlcul com a...".
struct WorkbookButtons {
    QPushButton* open = nullptr;
    QPushButton* saveAs = nullptr;
};
WorkbookButtons workbookButtons(const core::Window& window, const char* open, const char* saveAs,
                                QWidget* parent);

// Steps 2 and 4: the two simulation panels side by side, added to layout, and between them at the
// bottom the workbook buttons, one above the other, whose room is kept while they are hidden so
// that the panels keep their width.
struct PanelPair {
    Panel first;
    Panel second;
    WorkbookButtons workbook;
    // Each panel's schedule grid, hidden until shown, kept over its side of the screen: across the
    // frame above the panel, from that frame's `from` down over the panel's amounts. The
    // workbook buttons between the panels stay below them.
    void placeGrids(const core::Window& window, QWidget* parent, QWidget* firstFrame, QWidget* firstFrom,
                    QWidget* secondFrame, QWidget* secondFrom) const;
};
PanelPair panelPair(const core::Window& window, const QString& baseNote, QBoxLayout* layout, QWidget* parent);

// Keeps a widget over the rectangle whose left, top, right and bottom edges are those of four
// anchor widgets of the same top-level widget (its parent), above its siblings, through every
// move and resize of the anchors, of the frames that hold them and of the window. Hidden, it
// keeps no size.
class OverlayPlacer : public QObject {
    Q_OBJECT
public:
    struct Edges {
        QWidget* left;
        QWidget* top;
        QWidget* right;
        QWidget* bottom;
    };
    OverlayPlacer(QWidget* overlay, Edges edges);
    // The rectangle the overlay should cover, in its parent's coordinates.
    QRect target() const;
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* w);

    QPointer<QWidget> m_overlay;
    Edges m_edges;
    bool m_pending = false;
};

void keepOver(QWidget* overlay, OverlayPlacer::Edges edges);

// The row of picture buttons along the bottom of a screen: the buttons on the left, an optional
// centre widget between stretches, the buttons on the right.
QHBoxLayout* bottomRow(const core::Window& window, std::initializer_list<const char*> left, QWidget* centre,
                       std::initializer_list<const char*> right, QWidget* parent);

} // namespace shell::parts
