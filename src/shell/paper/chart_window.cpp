#include "chart_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace shell {

ChartWindow::ChartWindow(const QString& title, paper::ChartFrame* chart, QWidget* owner)
    : QWidget(owner, Qt::Tool)
    , m_chart(chart) {
    setWindowTitle(title);
    setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    chart->setParent(this);
    layout->addWidget(chart, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* close = new QPushButton(QCoreApplication::translate("Quotamira", "Tanca"), this);
    close->setObjectName(QStringLiteral("cmdTanca"));
    close->setAccessibleName(QCoreApplication::translate("Quotamira", "Tanca el gràfic"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(close);
    layout->addLayout(row);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // A window put away takes its chart with it.
    owner->installEventFilter(this);
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Hide) hide();
    return false;
}

namespace {

// The desktop's frame around a shown window (none before it is framed).
QMargins frameOf(const QWidget& w) {
    const QRect outer = w.frameGeometry(), inner = w.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

void ChartWindow::present() {
    QWidget* owner = parentWidget();
    QScreen* screen = owner ? owner->screen() : this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (!m_placed) {
        m_placed = true;
        // Until it is framed, its frame is taken to be its owner's.
        const QRect usable = area.marginsRemoved(owner && owner->isVisible() ? frameOf(*owner) : QMargins());
        // Large enough to read both charts, never larger than the screen leaves room for.
        const QSize size(std::min(860, usable.width() * 9 / 10), std::min(680, usable.height() * 9 / 10));
        QRect placed(QPoint(), size.expandedTo(minimumSizeHint()).boundedTo(usable.size()));
        placed.moveCenter((owner ? owner->frameGeometry() : area).center());
        // The inside of the window, its frame around it.
        setGeometry(inside(placed, usable));
    }
    show();
    raise();
    activateWindow();
    // Framed now: the frame too inside the screen, with "Tanca" at its foot.
    if (!area.contains(frameGeometry())) {
        const QRect usable = area.marginsRemoved(frameOf(*this));
        setGeometry(inside(QRect(geometry().topLeft(), size().boundedTo(usable.size())), usable));
    }
}

QRect ChartWindow::inside(QRect placed, const QRect& usable) {
    placed.moveLeft(std::clamp(placed.left(), usable.left(),
                               std::max(usable.left(), usable.right() - placed.width() + 1)));
    placed.moveTop(std::clamp(placed.top(), usable.top(),
                              std::max(usable.top(), usable.bottom() - placed.height() + 1)));
    return placed;
}

} // namespace shell
