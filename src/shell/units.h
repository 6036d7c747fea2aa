// Twips (1/1440 inch) to pixels through the screen's logical resolution.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace shell {

inline qreal logicalDpi(const QWidget* w) {
    const QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}

inline int twipsToPixels(int twips, qreal dpi) {
    return int(std::lround(twips * dpi / 1440.0));
}
inline int twipsToPixels(int twips, const QWidget* w) {
    return twipsToPixels(twips, logicalDpi(w));
}

} // namespace shell
