// Where each window's controls go. A layout builds the window's widget tree and names every
// bound widget after its model control; it never computes anything. Windows without a layout of
// their own get the generic one, which lists every control so that each is reachable by name.
#pragma once

#include "core/window.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

class WindowManager;

using LayoutBuilder = std::function<QWidget*(core::Window&, WindowManager&)>;

// The designed layout of a window, or an empty function when it has none.
LayoutBuilder layoutFor(const std::string& window);

QWidget* buildGenericLayout(core::Window& window, WindowManager& wm);
QWidget* buildSplash(core::Window& window, WindowManager& wm);
QWidget* buildMainMenu(core::Window& window, WindowManager& wm);
QWidget* buildStep1(core::Window& window, WindowManager& wm);
QWidget* buildStep2(core::Window& window, WindowManager& wm);
QWidget* buildStep3(core::Window& window, WindowManager& wm);
QWidget* buildStep4(core::Window& window, WindowManager& wm);
QWidget* buildStep5(core::Window& window, WindowManager& wm);
QWidget* buildComparison(core::Window& window, WindowManager& wm);
QWidget* buildStress(core::Window& window, WindowManager& wm);
QWidget* buildSavings(core::Window& window, WindowManager& wm);
QWidget* buildInstructions(core::Window& window, WindowManager& wm);
QWidget* buildScreenHelp(core::Window& window, WindowManager& wm);
QWidget* buildGeneralHelp(core::Window& window, WindowManager& wm);
QWidget* buildLinks(core::Window& window, WindowManager& wm);

// Helpers shared by the layouts.
// The informal bold display face of frame captions and banners.
QFont displayFont(qreal pointSize);
// A widget for a model control, named after it (the binder fills in what it shows).
QLineEdit* boxFor(const core::Window& window, const std::string& name, QWidget* parent);
QLabel* labelFor(const core::Window& window, const std::string& name, QWidget* parent);
QPushButton* commandButtonFor(const core::Window& window, const std::string& name, QWidget* parent);
QWidget* pictureButtonFor(const core::Window& window, const std::string& name, QWidget* parent,
                          int side = 48);
// A fixed text of the layout (a caption that is not a model control).
QLabel* caption(const QString& text, QWidget* parent);
// Paints a widget's background (autoFillBackground with the window role set).
void paintBackground(QWidget* w, const QColor& colour);

// Marks a layout whose window Esc closes (as its desktop close control would).
void closesOnEscape(QWidget* layout);
bool closedByEscape(const QWidget* layout);

// Boxes and tables of a window whose accessible names repeat ("Altres" in both expense frames)
// are told apart by the title of the frame each lies in. Run once the labels show their texts.
void tellRepeatedNamesApart(QWidget* layout);

} // namespace shell
