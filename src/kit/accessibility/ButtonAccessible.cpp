#include "kit/accessibility/ButtonAccessible.h"

#include "kit/input/InputReach.h"
#include "kit/input/Mnemonic.h"
#include "kit/model/Control.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace quelt {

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
    return given.isEmpty() ? shownCaption(control_->mnemonicCaption()) : given;
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = button_->isDown();
    if (role() != QAccessible::PushButton) {
        s.checkable = true;
        s.checked = button_->isChecked();
    } else if (auto* push = qobject_cast<QPushButton*>(button_)) {
        s.defaultButton = push->isDefault();
    }
    return s;
}

QStringList ButtonAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (button_->isEnabled())
        names.prepend(role() == QAccessible::PushButton ? pressAction() : toggleAction());
    return names;
}

void ButtonAccessible::doAction(const QString& name)
{
    if (refused() || !button_->isEnabled())
        return;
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
