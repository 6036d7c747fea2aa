// Connects a window's model controls to its widgets by name: each widget carries its control's
// name as objectName. The model decides everything; the widgets show it and hand the user's
// doings back through the App's entry points, so every cascade runs in the screens' handlers.
//
//   Field  <-> QLineEdit   text both ways, lock, maximum length, alignment, key filter, colour
//   Label  <-> QLabel      caption; any other widget (a viewer, a picture): visibility only
//   Button <-> QAbstractButton (PictureButton or QPushButton)   click or press, tooltip, pointer
//   Grid   <-> QTableView over a GridModel
//   Choice <-> QComboBox   items, the current one both ways
//   CheckBox <-> QCheckBox   caption, enabled, checked both ways
// Visibility and tooltips of every control follow the model.
#pragma once

#include "core/app.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

class QLineEdit;

namespace shell {

// The key code the model's filter sees for a key event: the typed character, 8 for backspace,
// 13 for Enter; -1 when the key is not a typed character (navigation, shortcuts) and passes as is.
int typedKeyCode(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// The tooltip of a box whose text the amount reading cannot take.
inline constexpr const char* kInvalidTooltip = QT_TRANSLATE_NOOP("Quotamira", "Import no vàlid");
// Said of a result whose boxes have changed since it was worked out. Both in Catalan: shown
// through QCoreApplication::translate("Quotamira", ...).
inline constexpr const char* kOutOfDateText = QT_TRANSLATE_NOOP(
    "Quotamira", "Resultat desfasat: les dades han canviat des del càlcul. Torna a calcular.");

class Binder : public QObject {
    Q_OBJECT
public:
    Binder(core::App& app, core::Window& window, QWidget* root);
    ~Binder() override;

    // Disconnects every control from its widget; the widgets then show what they showed last.
    void unbind();

    QWidget* widget(const std::string& control) const;
    // Model controls that found no widget of their name (a layout that forgot one).
    const std::vector<std::string>& unbound() const { return m_unbound; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindField(core::Field& field, QWidget* w);
    void bindLabel(core::Label& label, QWidget* w);
    void bindButton(core::Button& button, QWidget* w);
    void bindGrid(core::Grid& grid, QWidget* w);
    void bindChoice(core::Choice& choice, QWidget* w);
    void bindCheckBox(core::CheckBox& check, QWidget* w);
    void showField(core::Field& field, QLineEdit* edit);

    core::App& m_app;
    core::Window& m_window;
    std::map<std::string, QPointer<QWidget>, std::less<>> m_widgets;
    std::map<QObject*, core::Field*> m_keyFiltered;
    std::vector<core::Control*> m_bound;
    std::vector<std::string> m_unbound;
};

} // namespace shell
