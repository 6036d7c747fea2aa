// What Qt alone costs to show the splash and the main menu: the same two windows, one after the
// other, with the same texts, fonts, buttons and sizes, but without the program (no model, no
// pictures: empty space where they are drawn). Beside bare_window.cpp and menu_window.cpp it tells
// how much of the start-up is Qt showing text and buttons, and how much is the program's own.
#include "quotamira_facts.h"
#include "settle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void paintBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Room where the program draws a picture.
void addRoom(QBoxLayout* layout, int width, int height) {
    auto* room = new QWidget;
    room->setFixedSize(width, height);
    layout->addWidget(room, 0, Qt::AlignHCenter);
}

QWidget* splash() {
    auto* top = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    paintBackground(top, Qt::white);
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(24, 24, 24, 18);
    layout->setSpacing(10);
    addRoom(layout, 400, 300);
    auto* title = new QLabel(QStringLiteral("QUOTAMIRA"));
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 2.6);
    big.setBold(true);
    big.setLetterSpacing(QFont::PercentageSpacing, 110);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    addRoom(layout, 288, 48);
    auto* version = new QLabel(QStringLiteral("Versió " QUOTAMIRA_VERSION));
    version->setEnabled(false);
    version->setAlignment(Qt::AlignRight);
    layout->addWidget(version);
    return top;
}

QWidget* menu() {
    auto* top = new QWidget;
    top->setWindowTitle(QStringLiteral("Quotamira"));
    paintBackground(top, QColor(0xF4, 0xF8, 0xFF));
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(10);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    for (int k = 0; k < 9; ++k) {
        auto* b = new QToolButton;
        b->setAutoRaise(true);
        b->setFixedSize(56, 56);
        b->setToolTip(QStringLiteral("Ajuda"));
        row->addWidget(b);
    }
    row->addStretch(1);
    layout->addLayout(row);
    addRoom(layout, 640, 360);
    auto* files = new QHBoxLayout;
    files->setSpacing(6);
    for (const char* text : {"Desa", "Desa com a...", "Obre..."})
        files->addWidget(new QPushButton(QString::fromUtf8(text)));
    files->addStretch(1);
    files->addWidget(new QPushButton(QStringLiteral("Compara el cost total")));
    layout->addLayout(files);
    return top;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QWidget* first = splash();
    first->show();
    bench::settle();
    QWidget* second = menu();
    second->show();
    first->hide();
    first->deleteLater();
    bench::settle();
    const bool shown = second->isVisible();
    delete second;
    return shown ? 0 : 1;
}
