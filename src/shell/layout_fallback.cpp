// The generic layout: every control of the window, in the model's order, in a scrolling form.
// It keeps each window usable and each control reachable by name until it has a designed layout.
#include "layouts.h"

#include "pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>

namespace shell {

// Walks window.controls() once and adds one form row per control, so the rows keep the model's
// order. A kind with no case in the switch adds no row. The WindowManager argument is not used.
QWidget* buildGenericLayout(core::Window& window, WindowManager&) {
    auto* scroll = new QScrollArea;
    // A resizable scroll widget makes the content widget take the viewport's width. With
    // AllNonFixedFieldsGrow, the line edits and combo boxes then stretch across the form instead
    // of keeping their size hint.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* form = new QFormLayout(content);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    for (core::Control* c : window.controls()) {
        const QString name = QString::fromStdString(c->name());
        switch (c->kind()) {
        case core::ControlKind::Label: {
            QLabel* l = labelFor(window, c->name(), content);
            l->setWordWrap(true);
            form->addRow(l);
            break;
        }
        case core::ControlKind::Field: {
            const auto& f = static_cast<const core::Field&>(*c);
            QLineEdit* e = boxFor(window, c->name(), content);
            // The row is captioned by the field's own label, or by the control's name when that
            // label is empty. For example, a field named "txtAmount" with no label is shown as
            // "txtAmount".
            form->addRow(caption(f.label().empty() ? name : QString::fromStdString(f.label()), content), e);
            break;
        }
        case core::ControlKind::Button: {
            const auto& b = static_cast<const core::Button&>(*c);
            // A button with no caption is built as a picture button. Having no text of its own, it
            // is captioned on the form by its tooltip. A captioned button takes a whole row by
            // itself.
            if (b.caption().empty()) {
                QWidget* p = pictureButtonFor(window, c->name(), content);
                form->addRow(caption(QString::fromStdString(b.tooltip()), content), p);
            } else {
                form->addRow(commandButtonFor(window, c->name(), content));
            }
            break;
        }
        case core::ControlKind::Grid: {
            // The grid gets only its object name and a size here; no model is set on it. The
            // 200-pixel minimum keeps a few rows visible inside the scrolling form.
            auto* view = new QTableView(content);
            view->setObjectName(name);
            view->setMinimumHeight(200);
            form->addRow(view);
            break;
        }
        case core::ControlKind::Choice: {
            auto* list = new QComboBox(content);
            list->setObjectName(name);
            form->addRow(caption(QString::fromStdString(c->tooltip()), content), list);
            break;
        }
        case core::ControlKind::CheckBox: {
            auto* box = new QCheckBox(content);
            box->setObjectName(name);
            form->addRow(box);
            break;
        }
        }
    }
    scroll->setWidget(content);
    // This gives the scroll area a starting size of 720 by 560. Content taller than that scrolls
    // rather than growing the window.
    scroll->resize(720, 560);
    return scroll;
}

} // namespace shell
