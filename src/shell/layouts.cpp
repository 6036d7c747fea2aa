/*
 * Maps each window's name to the function that builds its designed widget tree, and supplies the
 * helpers those builders share. The control helpers make a line edit, label or button named after
 * a model control, and first look that control up on the model window. The other helpers give
 * fixed captions, a painted background and an Esc-closes marker kept as a widget property. A final
 * pass, run on a finished layout, tells apart inputs whose accessible names repeat.
 */
#include "layouts.h"

#include "pictures.h"
#include "screens/comparison_names.h"
#include "screens/info_windows_names.h"
#include "screens/menu_names.h"
#include "screens/savings_names.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"
#include "screens/step5_names.h"
#include "screens/stress_names.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <vector>

namespace shell {

LayoutBuilder layoutFor(const std::string& window) {
    // Built once, on the first call. The transparent comparator lets find look up a name without
    // building another key.
    static const std::map<std::string, LayoutBuilder, std::less<>> registry = {
        {frmSplash::kWindow, buildSplash},      {::Form2::kWindow, buildMainMenu},
        {frmPaso1::kWindow, buildStep1},        {frmPaso2::kWindow, buildStep2},
        {frmPaso3::kWindow, buildStep3},        {frmPaso4::kWindow, buildStep4},
        {frmPaso5::kWindow, buildStep5},        {frmPresentacion2::kWindow, buildInstructions},
        {frmMonitor::kWindow, buildScreenHelp}, {frmAyuda::kWindow, buildGeneralHelp},
        {frmLinks::kWindow, buildLinks},        {frmComparativa::kWindow, buildComparison},
        {frmEstres::kWindow, buildStress},      {frmEstalvis::kWindow, buildSavings},
    };
    auto it = registry.find(window);
    // An unknown window gets an empty LayoutBuilder, which tests false, so the caller can tell it
    // apart from a designed layout.
    return it == registry.end() ? LayoutBuilder() : it->second;
}

QFont displayFont(qreal pointSize) {
    QFont f;
    // The informal face of the program; the fallbacks keep the same spirit where it is missing.
    f.setFamilies({QStringLiteral("Comic Neue"),     // untranslated: a font's name
                   QStringLiteral("Comic Sans MS"),  // untranslated: a font's name
                   QStringLiteral("Comic Relief")}); // untranslated: a font's name
    // When none of the listed families is installed, Qt may still pick some cursive face from this
    // hint.
    f.setStyleHint(QFont::Cursive);
    f.setPointSizeF(pointSize);
    f.setBold(true);
    return f;
}

QLineEdit* boxFor(const core::Window& window, const std::string& name, QWidget* parent) {
    (void)window.field(name); // a layout naming a box the window lacks is a programming error
    auto* e = new QLineEdit(parent);
    // The object name is the only link from the widget back to its model control, so it must be
    // the model's name exactly.
    e->setObjectName(QString::fromStdString(name));
    return e;
}

QLabel* labelFor(const core::Window& window, const std::string& name, QWidget* parent) {
    (void)window.label(name);
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromStdString(name));
    return l;
}

QPushButton* commandButtonFor(const core::Window& window, const std::string& name, QWidget* parent) {
    (void)window.button(name);
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromStdString(name));
    // Off, so a button does not become the dialog's default on taking focus, and Enter does not
    // press whichever button was last focused.
    b->setAutoDefault(false);
    return b;
}

QWidget* pictureButtonFor(const core::Window& window, const std::string& name, QWidget* parent, int side) {
    (void)window.button(name);
    // The picture is picked by window and control name together, so two windows may show different
    // pictures for controls of the same name.
    auto* b = new PictureButton(pictureFor(window.name(), name), parent);
    b->setObjectName(QString::fromStdString(name));
    b->setPictureSize(side);
    return b;
}

QLabel* caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    // Plain text, so a caption that happens to look like markup is shown as written.
    l->setTextFormat(Qt::PlainText);
    return l;
}

void paintBackground(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    // Without auto-fill, a child widget leaves the Window role unpainted and the new colour never
    // shows.
    w->setAutoFillBackground(true);
}

void closesOnEscape(QWidget* layout) {
    // A dynamic property on the layout's root; an unmarked layout reads back as false, since an
    // unset property converts to false.
    layout->setProperty("closesOnEscape", true);
}

bool closedByEscape(const QWidget* layout) {
    return layout->property("closesOnEscape").toBool();
}

// Groups line edits and item views by the name their accessible interface reports, often taken
// from a buddy label, hence the need to run after labels have texts. Each name held by two or more
// of them is prefixed with the title of its nearest titled enclosing frame: two "Altres" boxes in
// frames titled "A" and "B" become "A, Altres" and "B, Altres". A widget with no such frame keeps
// its name, and empty names are left alone.
void tellRepeatedNamesApart(QWidget* layout) {
    std::map<QString, std::vector<QWidget*>> byName;
    for (QWidget* w : layout->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractItemView*>(w)) continue;
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
            byName[a->text(QAccessible::Name)].push_back(w);
    }
    for (const auto& [name, widgets] : byName) {
        if (widgets.size() < 2 || name.isEmpty()) continue;
        for (QWidget* w : widgets) {
            // Walks outward and stops below the layout root, so the innermost titled frame wins
            // and the root's own name is never used.
            for (QWidget* up = w->parentWidget(); up && up != layout; up = up->parentWidget()) {
                if (qobject_cast<QFrame*>(up) && !up->accessibleName().isEmpty()) {
                    w->setAccessibleName(up->accessibleName() + QStringLiteral(", ") + name);
                    break;
                }
            }
        }
    }
}

} // namespace shell
