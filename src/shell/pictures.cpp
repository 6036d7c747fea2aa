/*
 * Draws SVG pictures from the ":/pictures/" resources and builds picture buttons from them.
 * pictureTable maps each (window, control) pair to a file, and pictureFor turns a match into a
 * resource path, or an empty string when the pair is not listed. Picture and PictureButton each
 * own a QSvgRenderer parented to the widget. An empty path or a failed load leaves it invalid, so
 * nothing is painted and Picture falls back to 48×48. Both constructors install an accessibility
 * factory that gives PictureButton a press action which clicks after the action returns.
 */
#include "pictures.h"
#include "screens/info_windows_names.h"
#include "screens/menu_names.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"
#include "screens/step5_names.h"

#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <utility>

namespace shell {

namespace {

// Every picture button of the program and what it shows.
const std::map<std::pair<std::string, std::string>, const char*>& pictureTable() {
    // The table is built once, on the first call, and returned by reference. One file can serve
    // several controls.
    static const std::map<std::pair<std::string, std::string>, const char*> table = {
        {{::Form2::kWindow, ::Form2::Image7}, "instruccions.svg"},
        {{::Form2::kWindow, ::Form2::Image6}, "pas1.svg"},
        {{::Form2::kWindow, ::Form2::Image4}, "pas2.svg"},
        {{::Form2::kWindow, ::Form2::Image5}, "pas3.svg"},
        {{::Form2::kWindow, ::Form2::Image15}, "pas4.svg"},
        {{::Form2::kWindow, ::Form2::Image16}, "pas5.svg"},
        {{::Form2::kWindow, ::Form2::Image2}, "ajuda.svg"},
        {{::Form2::kWindow, ::Form2::Image9}, "links.svg"},
        {{::Form2::kWindow, ::Form2::Image3}, "sortir.svg"},
        {{frmPaso1::kWindow, frmPaso1::Image1}, "ajuda_pas.svg"},
        {{frmPaso1::kWindow, frmPaso1::Image14}, "pas2.svg"},
        {{frmPaso1::kWindow, frmPaso1::Image12}, "sortida_pantalla.svg"},
        {{frmPaso2::kWindow, frmPaso2::Image1}, "ajuda_pas.svg"},
        {{frmPaso2::kWindow, frmPaso2::Image5}, "pas3.svg"},
        {{frmPaso2::kWindow, frmPaso2::Image2}, "decoracio.svg"},
        {{frmPaso2::kWindow, frmPaso2::Image8}, "sortida_pantalla.svg"},
        {{frmPaso2::kWindow, frmPaso2::Image9}, "calcular.svg"},
        {{frmPaso2::kWindow, frmPaso2::Image10}, "calcular.svg"},
        {{frmPaso3::kWindow, frmPaso3::Image2}, "ajuda_pas.svg"},
        {{frmPaso3::kWindow, frmPaso3::Image15}, "pas4.svg"},
        {{frmPaso3::kWindow, frmPaso3::Image8}, "sortida_pantalla.svg"},
        {{frmPaso3::kWindow, frmPaso3::Image10}, "calcular.svg"},
        {{frmPaso4::kWindow, frmPaso4::Image1}, "ajuda_pas.svg"},
        {{frmPaso4::kWindow, frmPaso4::Image16}, "pas5.svg"},
        {{frmPaso4::kWindow, frmPaso4::Image8}, "sortida_pantalla.svg"},
        {{frmPaso4::kWindow, frmPaso4::Image9}, "calcular.svg"},
        {{frmPaso4::kWindow, frmPaso4::Image10}, "calcular.svg"},
        {{frmPaso5::kWindow, frmPaso5::Image2}, "ajuda_pas.svg"},
        {{frmPaso5::kWindow, frmPaso5::Image8}, "sortida_pantalla.svg"},
        {{frmPaso5::kWindow, frmPaso5::Image10}, "calcular.svg"},
        {{frmPresentacion2::kWindow, frmPresentacion2::Image1}, "pas1.svg"},
        {{frmPresentacion2::kWindow, frmPresentacion2::Image2}, "pas2.svg"},
        {{frmPresentacion2::kWindow, frmPresentacion2::Image3}, "pas3.svg"},
        {{frmPresentacion2::kWindow, frmPresentacion2::Image4}, "pas4.svg"},
        {{frmPresentacion2::kWindow, frmPresentacion2::Image5}, "pas5.svg"},
        {{frmPresentacion2::kWindow, frmPresentacion2::Image6}, "ajuda.svg"},
        {{frmPresentacion2::kWindow, frmPresentacion2::Image7}, "sortir.svg"},
        {{frmPresentacion2::kWindow, frmPresentacion2::Image11}, "pas1.svg"},
        {{frmPresentacion2::kWindow, frmPresentacion2::Image12}, "sortida_pantalla.svg"},
        {{frmAyuda::kWindow, frmAyuda::Image8}, "sortida_pantalla.svg"},
        {{frmLinks::kWindow, frmLinks::Image8}, "sortida_pantalla.svg"},
    };
    return table;
}

// What a screen reader sees of a picture button: a push button whose press action clicks it once
// the action has been answered. Qt's own tool button clicks inside the action, and a click that
// opens a modal window would hold the screen reader's call until that window closed.
class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(PictureButton* b)
        : QAccessibleWidget(b, QAccessible::Button) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The pressed state follows the button's own down state.
        s.pressed = button()->isDown();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) return QAccessibleWidget::doAction(action);
        // animateClick runs the click after a short delay, so doAction returns before any modal
        // window opens. A disabled button ignores the action.
        if (button()->isEnabled()) button()->animateClick();
    }

private:
    PictureButton* button() const { return static_cast<PictureButton*>(widget()); }
};

QAccessibleInterface* pictureButtonAccessible(const QString& className, QObject* object) {
    // Any other class gets null, so Qt tries its other factories for it.
    if (className != QLatin1String(PictureButton::staticMetaObject.className())) return nullptr;
    return new PictureButtonAccessible(static_cast<PictureButton*>(object));
}

QSvgRenderer* loadRenderer(const QString& path, QObject* owner) {
    auto* r = new QSvgRenderer(owner);
    if (!path.isEmpty()) r->load(path); // a missing file leaves an empty renderer: nothing drawn
    // The picture keeps its proportions inside whatever rectangle it is drawn into.
    r->setAspectRatioMode(Qt::KeepAspectRatio);
    return r;
}

} // namespace

QString picturePath(const char* file) {
    return QStringLiteral(":/pictures/") + QString::fromLatin1(file);
}

QString pictureFor(const std::string& window, const std::string& control) {
    const auto& table = pictureTable();
    auto it = table.find({window, control});
    return it == table.end() ? QString() : picturePath(it->second);
}

Picture::Picture(const QString& path, QWidget* parent)
    : QWidget(parent)
    , m_renderer(loadRenderer(path, this)) {
    // The static's initializer calls installFactory only the first time a Picture is built.
    static const bool accessible = (QAccessible::installFactory(pictureButtonAccessible), true);
    (void)accessible;
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize Picture::sizeHint() const {
    const QSize natural = m_renderer->isValid() ? m_renderer->defaultSize() : QSize(48, 48);
    if (m_preferredWidth <= 0 || natural.width() <= 0) return natural;
    // A natural size of 96×64 with a preferred width of 48 gives 48×32, and the integer division
    // rounds down. A preferred width of 0 or less keeps the natural size.
    return {m_preferredWidth, m_preferredWidth * natural.height() / natural.width()};
}

int Picture::heightForWidth(int w) const {
    const QSize natural = m_renderer->isValid() ? m_renderer->defaultSize() : QSize(48, 48);
    // A width of 100 on the 48×48 fallback gives 100. A natural width of 0 returns w, which keeps
    // the picture square.
    return natural.width() > 0 ? w * natural.height() / natural.width() : w;
}

void Picture::paintEvent(QPaintEvent*) {
    if (!m_renderer->isValid()) return;
    QPainter p(this);
    m_renderer->render(&p, QRectF(rect()));
}

PictureButton::PictureButton(const QString& path, QWidget* parent)
    : QToolButton(parent)
    , m_renderer(loadRenderer(path, this)) {
    // The initializer runs once for PictureButton, apart from the one in Picture.
    static const bool accessible = (QAccessible::installFactory(pictureButtonAccessible), true);
    (void)accessible;
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    // Tab alone gives focus, so the focus ring appears after keyboard moves, not after mouse
    // clicks.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    // Mouse clicks, and the space bar from the keyboard; with reactOnPress the mouse press
    // itself acts (mousePressEvent) and no click follows.
    connect(this, &QAbstractButton::clicked, this, &PictureButton::activated);
}

QSize PictureButton::sizeHint() const {
    // The button adds 8 pixels, 4 on each side, around the side; paintEvent draws the picture in
    // that inner area. A side of 40 gives a 48×48 button.
    return {m_side + 8, m_side + 8};
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (m_hover || isDown()) {
        QColor c = palette().color(QPalette::Highlight);
        // A pressed button is shaded twice as strongly as a hovered one (alpha 90 against 45).
        c.setAlpha(isDown() ? 90 : 45);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(frame, 6, 6);
    }
    if (m_renderer->isValid()) m_renderer->render(&p, QRectF(rect()).adjusted(4, 4, -4, -4));
    if (hasFocus()) {
        // A ring of the selection colour, thick enough to be seen on every background.
        p.setPen(QPen(palette().color(QPalette::Highlight), 3));
        p.setBrush(Qt::NoBrush);
        // The 1.5 inset keeps the 3-pixel pen inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
    }
}

void PictureButton::mousePressEvent(QMouseEvent* e) {
    // The press is accepted without reaching the base class, so the button never goes down and
    // clicked never follows, and activated fires exactly once.
    if (m_reactOnPress && e->button() == Qt::LeftButton) {
        e->accept();
        emit activated();
        return;
    }
    QToolButton::mousePressEvent(e);
}

void PictureButton::keyPressEvent(QKeyEvent* e) {
    // Return and Enter click the button the same way as space, and auto-repeats are ignored, so
    // holding the key does not repeat the action.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        e->accept();
        click();
        return;
    }
    QToolButton::keyPressEvent(e);
}

void PictureButton::enterEvent(QEnterEvent* e) {
    // m_hover drives the hover shading in paintEvent, and update asks for that repaint.
    m_hover = true;
    update();
    QToolButton::enterEvent(e);
}

void PictureButton::leaveEvent(QEvent* e) {
    m_hover = false;
    update();
    QToolButton::leaveEvent(e);
}

} // namespace shell
