#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QMainWindow>
#include <QWidget>

namespace shell {

namespace {

// A window of the program whose top-level widget is a plain widget or a scroll area (a screen, a
// chart window): Qt would describe it as a pane inside something else, and a screen reader would
// never say a window opened. Dialogs, main windows, menus, tooltips and message boxes keep Qt's
// own description.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    // Asked once per class from the object's own up to QObject: answer for its own class only.
    if (className != QLatin1String(object->metaObject()->className())) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    const Qt::WindowType type = w->windowType();
    if (!w->isWindow() || (type != Qt::Window && type != Qt::Tool && type != Qt::Dialog)) return nullptr;
    if (qobject_cast<QDialog*>(w) || qobject_cast<QMainWindow*>(w)) return nullptr;
    return new QAccessibleWidget(w, QAccessible::Window);
}

} // namespace

void installAccessibility() {
    static const bool installed = (QAccessible::installFactory(windowAccessible), true);
    (void)installed;
}

} // namespace shell
