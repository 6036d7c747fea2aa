// The event processing the scenario runner gives a window it has just shown, for the start-up
// programs that stand in for it (menu_window.cpp, two_windows.cpp).
#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace bench {

inline void settle() {
    for (int k = 0; k < 3; ++k) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

} // namespace bench
