#include "window_manager.h"

#include "accessibility.h"
#include "layouts.h"
#include "units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>
#include <functional>

namespace shell {

namespace {

QScreen* screenOf(const QWidget* w) {
    QScreen* s = w ? w->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

// How long an activation the program asked for may take to come back from the desktop.
constexpr qint64 kActivationEchoMs = 1000;
// How many times a window just shown is moved back inside the screen while the desktop frames it:
// a desktop that keeps pushing it out gets its way.
constexpr int kMaxCorrections = 3;

// What a widget asks for: its size hint, never below its minimum hint nor `atLeast`, and tall
// enough for that width when its height follows its width.
QSize wantedSize(const QWidget* w, QSize atLeast = QSize()) {
    QSize size = w->sizeHint().expandedTo(w->minimumSizeHint()).expandedTo(atLeast);
    if (w->hasHeightForWidth()) size.setHeight(std::max(size.height(), w->heightForWidth(size.width())));
    return size;
}

// A window around its layout that scrolls when the screen is smaller than the layout needs: it
// asks for the layout's whole size, and the window manager keeps it within the screen.
class ScrollingWindow : public QScrollArea {
public:
    // A size the layout gave its content is the window's designed size; taken before the scroll
    // area resizes the content to its own.
    explicit ScrollingWindow(QWidget* content)
        : m_designed(content->testAttribute(Qt::WA_Resized) ? content->size() : QSize()) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // The controls inside take the focus; the scrolling itself is no stop of its own.
        setFocusPolicy(Qt::NoFocus);
        setWidget(content);
    }
    QSize sizeHint() const override {
        const QWidget* c = widget();
        return wantedSize(c, c->minimumSize().expandedTo(m_designed));
    }
    QSize minimumSizeHint() const override { return {160, 120}; }

private:
    QSize m_designed;
};

// The top-level widget of a window the model only shows modally: a dialog around its scrolling
// layout, whose Esc (reject) goes to the model as the desktop's close does.
class ModalWindow : public QDialog {
public:
    ModalWindow(QWidget* scrolling, std::function<void()> close)
        : m_close(std::move(close)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scrolling);
    }
    void reject() override { m_close(); }

private:
    std::function<void()> m_close;
};

// The focus a window starts with: the first box in its tab order the user can type into, not a
// locked result before it.
void focusFirstTypingBox(QWidget* top) {
    for (QWidget* w = top->nextInFocusChain(); w && w != top; w = w->nextInFocusChain()) {
        auto* box = qobject_cast<QLineEdit*>(w);
        if (!box || !top->isAncestorOf(box) || box->isReadOnly() || !box->isVisibleTo(top) ||
            !(box->focusPolicy() & Qt::TabFocus))
            continue;
        box->setFocus(Qt::TabFocusReason);
        return;
    }
}

QScrollArea* scrollingOf(QWidget* top) {
    if (auto* scroll = qobject_cast<QScrollArea*>(top)) return scroll;
    return top ? top->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The rectangle a window may take on its screen, taskbars and panels excluded.
QRect usableArea(const QWidget* w) {
    const QScreen* s = screenOf(w);
    return s ? s->availableGeometry() : QRect();
}

} // namespace

WindowManager::WindowManager(core::App& app, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_framesLater(QGuiApplication::platformName() == QLatin1String("xcb")) {
    installAccessibility();
    m_app.setObserver(this);
}

WindowManager::~WindowManager() {
    m_app.setObserver(nullptr);
    m_closing = true;
    for (auto& [name, e] : m_entries) {
        e.binder.reset();
        delete e.widget.data();
    }
    m_entries.clear();
}

QWidget* WindowManager::widget(const std::string& window) const {
    auto it = m_entries.find(window);
    return it == m_entries.end() ? nullptr : it->second.widget.data();
}

QWidget* WindowManager::content(const std::string& window) const {
    QWidget* top = widget(window);
    QScrollArea* scroll = scrollingOf(top);
    return scroll && scroll->widget() ? scroll->widget() : top;
}

QWidget* WindowManager::controlWidget(const std::string& window, const std::string& control) const {
    auto it = m_entries.find(window);
    if (it == m_entries.end() || !it->second.binder) return nullptr;
    return it->second.binder->widget(control);
}

const Binder* WindowManager::binder(const std::string& window) const {
    auto it = m_entries.find(window);
    return it == m_entries.end() ? nullptr : it->second.binder.get();
}

WindowManager::Entry* WindowManager::entryFor(const QObject* watched) {
    for (auto& [name, e] : m_entries) {
        if (e.widget && (e.widget == watched || e.widget->windowHandle() == watched)) return &e;
    }
    return nullptr;
}

void WindowManager::windowCreated(core::Window& w) {
    const LayoutBuilder build = layoutFor(w.name());
    QWidget* content = build ? build(w, *this) : buildGenericLayout(w, *this);
    // The splash stays as it is; every other layout lies in a window that
    // scrolls where the screen is too small for it.
    const bool escape = closedByEscape(content);
    // Esc and a dialog's reject go to the model as the desktop's close does; by name, since the
    // widget may outlive its model window.
    auto closeIt = [this, name = w.name()] {
        auto it = m_entries.find(name);
        if (it != m_entries.end() && it->second.model) m_app.userCloses(*it->second.model);
    };
    QWidget* top = content->windowType() == Qt::SplashScreen ? content : new ScrollingWindow(content);
    if (w.modal) top = new ModalWindow(top, closeIt);
    if (!top->isWindow()) top->setWindowFlag(Qt::Window);
    top->setWindowTitle(QString::fromStdString(w.title()));
    // The window's colour, set once: the scroll area's frame and bars take it from the window, and
    // the layout, which fills its own background, inherits it.
    if (w.background) {
        paintBackground(top, QColor::fromRgb(QRgb(*w.background)));
        content->setAutoFillBackground(true);
    }
    top->installEventFilter(this);
    if (escape && !w.modal) {
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), top);
        connect(esc, &QShortcut::activated, this, closeIt);
    }

    Entry& e = m_entries[w.name()];
    e.model = &w;
    e.widget = top;
    e.binder = std::make_unique<Binder>(m_app, w, content);
    tellRepeatedNamesApart(content);
    // Tab walks the window as its screen orders it.
    QWidget* previous = nullptr;
    for (const core::Control* c : w.tabOrder()) {
        QWidget* widget = e.binder->widget(c->name());
        if (!widget || !(widget->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    for (const std::string& name : e.binder->unbound())
        qWarning("quotamira: %s.%s has no widget in its layout", // untranslated: for the programmer
                 w.name().c_str(), name.c_str());
}

void WindowManager::windowShown(core::Window& w) {
    auto it = m_entries.find(w.name());
    if (it == m_entries.end() || !it->second.widget) return;
    Entry& e = it->second;
    QWidget* top = e.widget;
    const bool firstShow = !e.placed;
    const bool modal = m_app.modalWindow() == &w;
    if (firstShow) {
        // A modal window is measured before it shows: with its style sheets' fonts and margins.
        if (modal) top->ensurePolished();
        sizeToContents(top);
        focusFirstTypingBox(top);
    }
    if (w.positionTwips) {
        windowMoved(w, w.positionTwips->first, w.positionTwips->second);
    } else if (!e.placed) {
        centre(top);
    }
    if (modal) {
        // Shown once, by its modal loop (runModal). Shown here as well, it would be mapped,
        // withdrawn and mapped again at once, which a window manager still withdrawing it may
        // answer by leaving it unmapped: a modal window nobody sees, and every window blocked.
        e.placed = true;
        return;
    }
    top->show();
    // Showing can run the window's own reaction, and a splash with no wait is destroyed by it:
    // its entry is gone then, so it is looked up again.
    it = m_entries.find(w.name());
    if (it == m_entries.end() || it->second.widget != top) return;
    Entry& shown = it->second;
    // Style sheets take effect as the window is shown, and with their fonts and margins the room
    // its layout needs: measured before, a scrolling window would start too small for it.
    if (firstShow) sizeToContents(top);
    shown.placed = true;
    startSettling(shown);
    top->raise();
}

void WindowManager::runModal(core::Window& window) {
    auto it = m_entries.find(window.name());
    if (it == m_entries.end()) return;
    auto* dialog = qobject_cast<QDialog*>(it->second.widget.data());
    // Never a second modal loop on a window in one already.
    if (!dialog || dialog->isVisible()) return;
    startSettling(it->second);
    // Returns once the model hides or destroys the window (done(), hide()), or it is deleted.
    dialog->exec();
}

void WindowManager::windowHidden(core::Window& w) {
    auto it = m_entries.find(w.name());
    if (it == m_entries.end() || !it->second.widget) return;
    it->second.settling = false;
    it->second.widget->hide();
}

void WindowManager::windowDestroyed(core::Window& w) {
    auto it = m_entries.find(w.name());
    if (it == m_entries.end()) return;
    Entry e = std::move(it->second);
    m_entries.erase(it);
    // Unbound first: the model window is freed once the current event ends, the widget later.
    e.binder.reset();
    if (QWidget* top = e.widget) {
        top->removeEventFilter(this);
        if (QWindow* handle = top->windowHandle()) handle->removeEventFilter(this);
        top->hide();
        top->deleteLater();
    }
}

void WindowManager::windowActivated(core::Window& w) {
    QWidget* top = widget(w);
    if (!top || !top->isVisible()) return;
    top->raise();
    if (QApplication::activeWindow() != top) {
        m_requested = top;
        m_requestedAt.start();
        top->activateWindow();
    }
}

void WindowManager::windowCaptionChanged(core::Window& w) {
    auto it = m_entries.find(w.name());
    if (it != m_entries.end() && it->second.widget)
        it->second.widget->setWindowTitle(QString::fromStdString(w.title()));
}

void WindowManager::windowMoved(core::Window& w, int xTwips, int yTwips) {
    auto it = m_entries.find(w.name());
    if (it == m_entries.end() || !it->second.widget) return;
    // Once the user has put a window somewhere, the program no longer moves it.
    if (it->second.userMoved) return;
    QWidget* top = it->second.widget;
    const QScreen* s = screenOf(top);
    const qreal dpi = s ? s->logicalDotsPerInchX() : 96.0;
    const QPoint origin = s ? s->geometry().topLeft() : QPoint();
    placeInside(it->second, origin + QPoint(twipsToPixels(xTwips, dpi), twipsToPixels(yTwips, dpi)));
}

void WindowManager::placeInside(Entry& e, QPoint topLeft) {
    QWidget* top = e.widget;
    const QRect area = usableArea(top);
    const QMargins frame = frameOf(top);
    if (area.isValid()) {
        // The designed place, moved in just enough for the whole window, frame included, to lie
        // on the screen; a window as large as the screen starts at its corner.
        const QSize outer = top->size().grownBy(frame);
        topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - outer.width())));
        topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - outer.height())));
    }
    e.placedAt = topLeft;
    // Placed by its inside, which means the same to every desktop whatever Qt knows of the frame
    // yet; a move by the frame's corner may be taken as the inside's on X11.
    top->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), top->size()));
}

namespace {

// The frame the desktop has put around a window so far (none before it frames it). Asked of the
// window itself: the desktop may have said it (_NET_FRAME_EXTENTS) before the window moved.
QMargins desktopFrame(const QWidget* w) {
    if (const QWindow* handle = w->windowHandle(); handle && w->testAttribute(Qt::WA_WState_Created))
        return handle->frameMargins();
    const QRect inner = w->geometry(), outer = w->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

QMargins WindowManager::frameOf(const QWidget* w) const {
    QMargins frame = desktopFrame(w);
    if (frame.isNull() && w->windowType() != Qt::SplashScreen) frame = m_frame;
    // At a fractional scale the frame's screen pixels round either way: one more to be sure.
    const qreal ratio = w->devicePixelRatioF();
    if (!frame.isNull() && ratio != std::floor(ratio)) frame += QMargins(0, 0, 1, 1);
    return frame;
}

QRect WindowManager::outerOf(const QWidget* w) const {
    return w->geometry().marginsAdded(frameOf(w));
}

bool WindowManager::keepInside(Entry& e) {
    QWidget* top = e.widget;
    if (!top || !top->isVisible()) return false;
    if (m_frame.isNull()) m_frame = desktopFrame(top);
    const QRect area = usableArea(top);
    const QRect outer = outerOf(top);
    if (!area.isValid() || e.userMoved || area.contains(outer)) return false;
    top->resize(top->size().boundedTo(area.size().shrunkBy(frameOf(top))));
    placeInside(e, outer.topLeft());
    return true;
}

void WindowManager::startSettling(Entry& e) {
    QWidget* top = e.widget;
    if (!top) return;
    e.settling = true;
    e.corrections = 0;
    // The desktop's answers come to the window itself: shown (exposed), framed, moved.
    top->winId();
    if (QWindow* handle = top->windowHandle()) handle->installEventFilter(this);
    settle(e);
}

// Called as the desktop shows, frames and moves a window just shown: once it is shown with its
// frame, the window is put back inside the screen if the frame pushed it out, and from then on a
// move is the user's.
void WindowManager::settle(Entry& e) {
    QWidget* top = e.widget;
    if (!e.settling || !top || !top->isVisible()) return;
    const bool moved = keepInside(e);
    if (m_framesLater) {
        // An X11 window manager frames a window before it shows it (_NET_FRAME_EXTENTS, then the
        // expose); a window shown without a frame has no window manager around it, or none yet.
        const QWindow* handle = top->windowHandle();
        if (!handle || !handle->isExposed() || desktopFrame(top).isNull()) return;
        // A move of ours is answered by the desktop, and the answer looked at in turn.
        if (moved && ++e.corrections < kMaxCorrections) return;
    }
    e.settling = false;
    e.placedAt = outerOf(top).topLeft();
}

void WindowManager::sizeToContents(QWidget* w) const {
    QSize size = wantedSize(w);
    // A window never starts larger than its screen: what does not fit scrolls.
    const QRect area = usableArea(w);
    if (area.isValid()) size = size.boundedTo(area.size().shrunkBy(frameOf(w)));
    w->resize(size);
}

void WindowManager::centre(QWidget* w) {
    Entry* e = entryFor(w);
    const QRect area = usableArea(w);
    if (!e || !area.isValid()) return;
    placeInside(*e, area.center() - QPoint(w->width() / 2, w->height() / 2));
}

std::optional<QPoint> WindowManager::userPlace(const std::string& window) const {
    auto it = m_entries.find(window);
    if (it == m_entries.end() || !it->second.widget || !it->second.userMoved) return std::nullopt;
    return outerOf(it->second.widget).topLeft();
}

void WindowManager::putAtUserPlace(const std::string& window, QPoint topLeft) {
    auto it = m_entries.find(window);
    if (it == m_entries.end() || !it->second.widget) return;
    // Exactly there, as the user left it, even partly off the screen.
    Entry& e = it->second;
    const QMargins frame = frameOf(e.widget);
    e.placedAt = topLeft;
    e.widget->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), e.widget->size()));
    e.userMoved = true;
}

void WindowManager::closeAll() {
    m_closing = true;
    for (auto& [name, e] : m_entries) {
        if (e.widget) e.widget->hide();
    }
}

void WindowManager::userActivated(const std::string& window) {
    auto it = m_entries.find(window);
    if (it == m_entries.end() || !it->second.widget || !it->second.model) return;
    // Only if the desktop still has it active once the pending activations have come through.
    if (QApplication::activeWindow() != it->second.widget) return;
    m_app.userActivates(*it->second.model);
}

bool WindowManager::eventFilter(QObject* watched, QEvent* event) {
    if (m_closing) return false;
    // A window's platform window is watched only for what the desktop does to it (shows, frames,
    // moves it); activation and closing are its widget's, which hears them in turn.
    const bool widget = watched->isWidgetType();
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Resize:
    case QEvent::Move: {
        Entry* e = entryFor(watched);
        if (!e || !e->widget || !e->placed || !e->widget->isVisible()) return false;
        // While the desktop shows and frames it, the window moves by no doing of the user's.
        if (e->settling) {
            settle(*e);
            return false;
        }
        if (event->type() != QEvent::Move || watched != e->widget) return false;
        // A shown window anywhere but where the program put it was moved by the user; a pixel or
        // two is the rounding of a fractional scale.
        if ((outerOf(e->widget).topLeft() - e->placedAt).manhattanLength() > 2) e->userMoved = true;
        return false;
    }
    case QEvent::WindowActivate: {
        Entry* e = widget ? entryFor(watched) : nullptr;
        if (!e || !e->model) return false;
        if (watched == m_requested) {
            m_requested = nullptr; // our own request confirmed: the model already has it active
            return false;
        }
        if (m_requested && m_requestedAt.elapsed() < kActivationEchoMs) return false;
        const std::string name = e->model->name();
        QTimer::singleShot(0, this, [this, name] { userActivated(name); });
        return false;
    }
    case QEvent::Close: {
        Entry* e = widget ? entryFor(watched) : nullptr;
        if (!e || !e->model) return false;
        // The model decides what closing means; the desktop's close itself never goes through.
        event->ignore();
        core::Window& model = *e->model;
        m_app.userCloses(model);
        bool anyShown = false;
        for (auto& [name, other] : m_entries)
            anyShown = anyShown || (other.model && other.model->isShown());
        // The program never stays running without a window the user can see.
        if (!anyShown && m_app.running()) m_app.quit();
        return true;
    }
    default:
        return false;
    }
}

} // namespace shell
