#include "chart_window.h"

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
    auto* close = new QPushButton(QStringLiteral("Tanca"), this);
    close->setObjectName(QStringLiteral("cmdTanca"));
    close->setAccessibleName(QStringLiteral("Tanca el gràfic"));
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

void ChartWindow::present() {
    if (!m_placed) {
        m_placed = true;
        // Large enough to read both charts, never larger than the screen leaves room for.
        QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const QSize size(std::min(860, area.width() * 9 / 10), std::min(680, area.height() * 85 / 100));
        resize(size.expandedTo(minimumSizeHint()).boundedTo(area.size()));
        const QRect over = parentWidget() ? parentWidget()->frameGeometry() : area;
        QRect placed(QPoint(), this->size());
        placed.moveCenter(over.center());
        placed.moveLeft(
            std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() - width())));
        placed.moveTop(std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() - height())));
        move(placed.topLeft());
    }
    show();
    raise();
    activateWindow();
}

} // namespace shell
