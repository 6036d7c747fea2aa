#include "binder.h"

#include "grid_model.h"
#include "pictures.h"
#include "qt_text.h"
#include "schedule_view.h"
#include "units.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

namespace shell {

namespace {

Qt::Alignment toQt(core::TextAlign a) {
    switch (a) {
    case core::TextAlign::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case core::TextAlign::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case core::TextAlign::Right:
        break;
    }
    return Qt::AlignRight | Qt::AlignVCenter;
}

// An out-of-date result keeps its text and is struck through and said so, after what its
// description says already, in its tooltip and to a screen reader, until it is worked out again.
// Labels and schedules are set in italics too; a box keeps its upright figures.
void showOutOfDate(const core::Control& control, QWidget* w, const QString& description, bool italic) {
    const bool stale = control.outOfDate();
    QFont f = w->font();
    if (f.strikeOut() != stale) {
        f.setStrikeOut(stale);
        if (italic) f.setItalic(stale);
        w->setFont(f);
    }
    QString said = description;
    if (stale)
        said = (said.isEmpty() ? QString() : said + QStringLiteral(". ")) +
               QCoreApplication::translate("Quotamira", kOutOfDateText);
    if (w->accessibleDescription() != said) w->setAccessibleDescription(said);
    if (stale) w->setToolTip(QCoreApplication::translate("Quotamira", kOutOfDateText));
}

// The numeric keypad's decimal key where the keyboard makes it type a full stop.
bool isKeypadDecimal(Qt::KeyboardModifiers modifiers, const QString& text) {
    return modifiers.testFlag(Qt::KeypadModifier) && text == QStringLiteral(".");
}

} // namespace

int typedKeyCode(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (key == Qt::Key_Backspace) return 8;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
    // Exactly the keys a line edit inserts as text are typing; with Alt, AltGr (Ctrl+Alt) or
    // Super held a character is still inserted. Only Ctrl and Ctrl+Shift make a shortcut (copy,
    // paste, undo, select all...); shortcuts of the window never reach the box.
    if (text.isEmpty()) return -1;
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) return -1;
    const char32_t c = text.toUcs4().value(0);
    if (c < 0x20 || c == 0x7f) return -1; // Tab, Escape, Delete and the like
    return int(c);
}

Binder::Binder(core::App& app, core::Window& window, QWidget* root)
    : QObject(nullptr)
    , m_app(app)
    , m_window(window) {
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty()) m_widgets.emplace(w->objectName().toStdString(), w);
    }
    if (!root->objectName().isEmpty()) m_widgets.emplace(root->objectName().toStdString(), root);

    for (core::Control* c : window.controls()) {
        QWidget* w = widget(c->name());
        bool ok = false;
        switch (c->kind()) {
        case core::ControlKind::Field:
            if ((ok = qobject_cast<QLineEdit*>(w) != nullptr)) bindField(static_cast<core::Field&>(*c), w);
            break;
        case core::ControlKind::Label:
            // A label shown as a viewer, a picture or a frame only follows the model's visibility.
            if ((ok = w != nullptr)) bindLabel(static_cast<core::Label&>(*c), w);
            break;
        case core::ControlKind::Button:
            if ((ok = qobject_cast<QAbstractButton*>(w) != nullptr))
                bindButton(static_cast<core::Button&>(*c), w);
            break;
        case core::ControlKind::Grid:
            if ((ok = qobject_cast<QTableView*>(w) != nullptr)) bindGrid(static_cast<core::Grid&>(*c), w);
            break;
        case core::ControlKind::Choice:
            if ((ok = qobject_cast<QComboBox*>(w) != nullptr)) bindChoice(static_cast<core::Choice&>(*c), w);
            break;
        case core::ControlKind::CheckBox:
            if ((ok = qobject_cast<QCheckBox*>(w) != nullptr))
                bindCheckBox(static_cast<core::CheckBox&>(*c), w);
            break;
        }
        if (ok) {
            m_bound.push_back(c);
        } else {
            m_unbound.push_back(c->name());
        }
    }
}

Binder::~Binder() {
    unbind();
}

void Binder::unbind() {
    for (core::Control* c : m_bound)
        c->view = nullptr;
    m_bound.clear();
    for (auto& [obj, field] : m_keyFiltered)
        obj->removeEventFilter(this);
    m_keyFiltered.clear();
    for (auto& [name, w] : m_widgets) {
        if (!w) continue;
        w->disconnect(this);
        if (auto* view = qobject_cast<QTableView*>(w.data())) {
            if (auto* model = qobject_cast<GridModel*>(view->model())) model->detach();
        }
    }
}

QWidget* Binder::widget(const std::string& control) const {
    auto it = m_widgets.find(control);
    return it == m_widgets.end() ? nullptr : it->second.data();
}

void Binder::showField(core::Field& field, QLineEdit* edit) {
    const QString text = toQt(field.text());
    // The maximum length stops the user's typing, never a text the screen writes (a row's quota
    // may be longer than what can be typed into its box): set first, so that nothing is cut.
    const int limit = field.maxLength() > 0 ? field.maxLength() : 32767;
    const int maxLength = std::max(limit, int(text.size()));
    if (edit->text() != text || edit->maxLength() != maxLength) {
        // A cascade may rewrite the box being typed in: the caret stays where the user was.
        const int caret = edit->cursorPosition();
        const bool typing = edit->hasFocus();
        if (edit->maxLength() != maxLength) edit->setMaxLength(maxLength);
        if (edit->text() != text) edit->setText(text);
        if (typing) edit->setCursorPosition(std::min(caret, int(text.size())));
    }
    // Each setter only when it changes something: setting the maximum length again would put
    // the caret at the end of the text the user is typing.
    if (edit->isReadOnly() != field.locked()) edit->setReadOnly(field.locked());
    if (edit->alignment() != toQt(field.alignment())) edit->setAlignment(toQt(field.alignment()));
    if (edit->isHidden() == field.visible()) edit->setVisible(field.visible());

    QColor base = QPalette().color(QPalette::Base);
    if (field.background()) base = QColor::fromRgb(QRgb(*field.background()));
    if (field.invalid()) {
        // Text the amount reading cannot take counts 0: the box says so until it reads again.
        edit->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #d00000; background-color: %1; }")
                                .arg(base.name()));
        edit->setToolTip(QCoreApplication::translate("Quotamira", kInvalidTooltip));
    } else {
        if (!edit->styleSheet().isEmpty()) edit->setStyleSheet(QString());
        edit->setToolTip(toQt(field.tooltip()));
    }
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, base);
    edit->setPalette(pal);
    edit->setProperty("invalid", field.invalid());
    showOutOfDate(field, edit, toQt(field.description()), false);
}

void Binder::bindField(core::Field& field, QWidget* w) {
    auto* edit = static_cast<QLineEdit*>(w);
    field.view = [this, &field, edit] { showField(field, edit); };
    showField(field, edit);
    edit->installEventFilter(this);
    m_keyFiltered[edit] = &field;
    connect(edit, &QLineEdit::textEdited, this,
            [this, &field](const QString& text) { m_app.userEdits(field, text.toStdString()); });
    connect(edit, &QLineEdit::returnPressed, this, [this, &field] { m_app.userEnters(field); });
}

bool Binder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // A box with nothing of its own to undo leaves Ctrl+Z to its window (Step 1's "Desfés").
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && m_keyFiltered.contains(watched) && !edit->isUndoAvailable() &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod) return false;
    auto it = m_keyFiltered.find(watched);
    if (it == m_keyFiltered.end()) return false;
    if (event->type() == QEvent::InputMethod) {
        // Dead keys and compose sequences arrive as committed text, not as key presses: each
        // character meets the key filter as a typed key would, and refused ones are dropped.
        auto* im = static_cast<QInputMethodEvent*>(event);
        const QString commit = im->commitString();
        if (commit.isEmpty()) return false;
        QString accepted;
        for (char32_t c : commit.toUcs4()) {
            if (c >= 0x20 && c != 0x7f && m_app.userKey(*it->second, int(c)))
                accepted += QString::fromUcs4(&c, 1);
        }
        if (accepted != commit)
            im->setCommitString(accepted, im->replacementStart(), im->replacementLength());
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (isKeypadDecimal(key->modifiers(), key->text()) && it->second->filtered()) {
        // The keypad's decimal key types the decimal comma, as spreadsheets do for a comma locale:
        // the same key on the box's own way, so the filter, the maximum length and the undo see a
        // comma typed. A full stop typed on the main keys still meets the filter as it is.
        QKeyEvent comma(key->type(), Qt::Key_Comma, key->modifiers(), QStringLiteral(","),
                        key->isAutoRepeat(), quint16(key->count()));
        QCoreApplication::sendEvent(watched, &comma);
        return true;
    }
    const int code = typedKeyCode(key->key(), key->modifiers(), key->text());
    if (code < 0) return false;
    // The model's key filter; a refused key has already beeped and goes no further.
    return !m_app.userKey(*it->second, code);
}

void Binder::bindLabel(core::Label& label, QWidget* w) {
    auto* l = qobject_cast<QLabel*>(w);
    if (l) l->setTextFormat(Qt::PlainText);
    auto show = [&label, w, l] {
        if (l) l->setText(toQt(label.caption()));
        w->setVisible(label.visible());
        w->setToolTip(toQt(label.tooltip()));
        showOutOfDate(label, w, QString(), true);
    };
    label.view = show;
    show();
}

void Binder::bindButton(core::Button& button, QWidget* w) {
    auto* b = static_cast<QAbstractButton*>(w);
    auto* picture = qobject_cast<PictureButton*>(b);
    // A picture says nothing to a screen reader: its tooltip is its name, unless its layout gave
    // it a fuller one (the panel it calculates).
    const bool named = !b->accessibleName().isEmpty();
    auto show = [&button, b, picture, named] {
        if (!picture) b->setText(toQt(button.caption()));
        b->setToolTip(toQt(button.tooltip()));
        if (picture && !named) b->setAccessibleName(toQt(button.tooltip()));
        b->setVisible(button.visible());
        if (button.handPointer)
            b->setCursor(Qt::PointingHandCursor);
        else
            b->setCursor(Qt::ArrowCursor);
        if (picture) picture->setReactOnPress(button.reactsOnPress);
    };
    button.view = show;
    show();
    if (picture) {
        connect(picture, &PictureButton::activated, this, [this, &button] { m_app.userClicks(button); });
    } else if (button.reactsOnPress) {
        connect(b, &QAbstractButton::pressed, this, [this, &button, b] {
            b->setDown(false);
            m_app.userClicks(button);
        });
    } else {
        connect(b, &QAbstractButton::clicked, this, [this, &button] { m_app.userClicks(button); });
    }
}

void Binder::bindChoice(core::Choice& choice, QWidget* w) {
    auto* box = static_cast<QComboBox*>(w);
    // The list says what it is to a screen reader, as its tooltip says it to the eye; on Linux a
    // combo box is announced by its current item, and what it is by its description.
    auto show = [&choice, box] {
        // Items that follow other windows' figures change under the list (Choice::setItems).
        bool same = box->count() == int(choice.items().size());
        for (int k = 0; same && k < box->count(); ++k)
            same = box->itemText(k) == toQt(choice.items()[std::size_t(k)]);
        if (!same) {
            const QSignalBlocker quiet(box);
            box->clear();
            for (const std::string& item : choice.items())
                box->addItem(toQt(item));
        }
        box->setCurrentIndex(choice.current());
        box->setToolTip(toQt(choice.tooltip()));
        box->setAccessibleName(toQt(choice.tooltip()));
        box->setAccessibleDescription(toQt(choice.tooltip()));
        box->view()->setAccessibleName(toQt(choice.tooltip())); // its open list, too
        box->setVisible(choice.visible());
    };
    choice.view = show;
    show();
    // The user's own pick only: the model's own changes come back through show, and a pick the
    // model did not take (behind a modal window) goes back to the model's item.
    connect(box, &QComboBox::activated, this, [this, &choice, show](int index) {
        m_app.userChooses(choice, index);
        show();
    });
}

void Binder::bindCheckBox(core::CheckBox& check, QWidget* w) {
    auto* box = static_cast<QCheckBox*>(w);
    // The caption is its name to a screen reader; the tooltip, when there is one, says more.
    auto show = [&check, box] {
        box->setText(toQt(check.caption()));
        box->setChecked(check.checked());
        box->setEnabled(check.enabled());
        box->setToolTip(toQt(check.tooltip()));
        box->setAccessibleDescription(toQt(check.tooltip()));
        box->setVisible(check.visible());
        box->setCursor(check.enabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    };
    check.view = show;
    show();
    // The user's own click only; a click the model did not take (behind a modal window) goes
    // back to the model's state.
    connect(box, &QCheckBox::clicked, this, [this, &check, show] {
        m_app.userToggles(check);
        show();
    });
}

void Binder::bindGrid(core::Grid& grid, QWidget* w) {
    auto* view = static_cast<QTableView*>(w);
    auto* model = new GridModel(&grid, view);
    view->setModel(model);
    // A schedule view keeps the headings as its header; a plain table shows the rows as they are.
    if (!qobject_cast<ScheduleView*>(view)) view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    // Rows of one height: a schedule of any length lays out at once.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    auto show = [&grid, view, model] {
        model->reload();
        if (grid.headingLines > 1 && grid.rows() > 0) {
            view->setWordWrap(true);
            view->setRowHeight(0, grid.headingLines * view->fontMetrics().height() + 6);
        }
        for (int c = 0; c < grid.columns() && std::size_t(c) < grid.widthsTwips.size(); ++c) {
            const int twips = grid.widthsTwips[std::size_t(c)];
            if (twips > 0) view->setColumnWidth(c, twipsToPixels(twips, view));
        }
        view->setVisible(grid.visible());
        view->setToolTip(toQt(grid.tooltip()));
        showOutOfDate(grid, view, QString(), true);
    };
    grid.view = show;
    show();
}

} // namespace shell
