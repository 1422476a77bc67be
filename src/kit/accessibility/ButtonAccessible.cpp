// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/accessibility/ButtonAccessible.h"

#include "kit/input/InputReach.h"
#include "kit/input/Mnemonic.h"
#include "kit/model/Control.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <unordered_map>

namespace quelt {

namespace {

// Buttons and the frames that label them; a button leaves as it goes.
std::unordered_map<const QObject*, QPointer<QWidget>>& groupLabels()
{
    // Presents buttons to assistive technology and turns its requests into clicks on the control,
    // refusing them where the widget takes no input. The map here is shared: setGroupLabel() fills
    // it while a window is built, and relations() reads it through groupLabel() to report the
    // frame as a label. In doAction() a toggle clicks at once and a press waits for the event
    // loop, while other names go to the guarded base class.
    static std::unordered_map<const QObject*, QPointer<QWidget>> labels;
    return labels;
}

} // namespace

void setGroupLabel(QWidget& button, QWidget& frame)
{
    // True for a new key alone, so labelling a button again replaces its frame without a second
    // connection. Erasing the key as the button goes keeps a later widget at the same address from
    // inheriting the label.
    if (groupLabels().insert_or_assign(&button, &frame).second)
        QObject::connect(&button, &QObject::destroyed, [](QObject* gone) { groupLabels().erase(gone); });
}

QWidget* groupLabel(const QWidget& button)
{
    const auto it = groupLabels().find(&button);
    // Also null when the frame was destroyed before its button, since the entry holds a QPointer.
    return it == groupLabels().end() ? nullptr : it->second.data();
}

bool GuardedWidgetAccessible::refused() const { return !takesInput(*widget()); }

void GuardedWidgetAccessible::doAction(const QString& name)
{
    if (!refused())
        QAccessibleWidget::doAction(name);
}

void GuardedWidgetAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (!refused())
        QAccessibleWidget::setText(t, text);
}

ButtonAccessible::ButtonAccessible(QAbstractButton* button, Control* control, QAccessible::Role role)
    : GuardedWidgetAccessible(button, role), button_(button), control_(control)
{}

QString ButtonAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const QString given = button_->accessibleName();
    // A name set on the widget goes before the caption, which is passed through shownCaption()
    // first.
    return given.isEmpty() ? shownCaption(control_->mnemonicCaption()) : given;
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = button_->isDown();
    // The role given at construction decides, not the widget's class, so check boxes and radio
    // buttons both report a checked state, and the default mark is left to push buttons.
    if (role() != QAccessible::PushButton) {
        s.checkable = true;
        s.checked = button_->isChecked();
    } else if (auto* push = qobject_cast<QPushButton*>(button_)) {
        s.defaultButton = push->isDefault();
    }
    return s;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
ButtonAccessible::relations(QAccessible::Relation match) const
{
    auto out = QAccessibleWidget::relations(match);
    // The match is a set of flags, so the frame is added when labels are among the relations asked
    // for.
    if (QWidget* frame = groupLabel(*button_); frame && (match & QAccessible::Label))
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(frame))
            out.push_back({iface, QAccessible::Label});
    return out;
}

QStringList ButtonAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // Put first, ahead of the actions Qt lists for a widget; a disabled button does not offer it.
    if (button_->isEnabled())
        names.prepend(role() == QAccessible::PushButton ? pressAction() : toggleAction());
    return names;
}

void ButtonAccessible::doAction(const QString& name)
{
    if (refused() || !button_->isEnabled())
        return;
    // The name has to suit the role: a toggle asked of a push button, or a press of a check box,
    // falls through to the base class.
    if (name == toggleAction() && role() != QAccessible::PushButton) {
        control_->performClick();
    } else if (name == pressAction() && role() == QAccessible::PushButton) {
        // Clicked from the event loop, as Qt's own interface does: the reader
        // gets its answer before what the click shows. Asked again then: the
        // window may have gone meanwhile.
        QTimer::singleShot(0, button_, [button = QPointer(button_), control = control_] {
            if (button && takesInput(*button) && button->isEnabled())
                control->performClick();
        });
    } else {
        GuardedWidgetAccessible::doAction(name);
    }
}

} // namespace quelt
