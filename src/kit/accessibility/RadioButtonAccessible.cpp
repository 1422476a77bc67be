/*
 * Describes a radio button to assistive technology on top of Qt's widget interface: the name, the
 * checked state and the toggle action come from the button itself, the rest from the base class.
 * Toggling goes through the button's own click.
 */
#include "kit/accessibility/RadioButtonAccessible.h"

#include "kit/input/Mnemonic.h"
#include "kit/kinds/TRadioButton.h"

namespace quelt {

RadioButtonAccessible::RadioButtonAccessible(TRadioButton* button)
    : QAccessibleWidget(button, QAccessible::RadioButton), button_(button)
{}

QString RadioButtonAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? shownCaption(button_->caption()) : QAccessibleWidget::text(t);
}

QAccessible::State RadioButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = button_->isChecked();
    return s;
}

QStringList RadioButtonAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // A disabled button does not offer the toggle; otherwise it is listed first.
    if (button_->isEnabled())
        names.prepend(toggleAction());
    return names;
}

void RadioButtonAccessible::doAction(const QString& name)
{
    if (name == toggleAction())
        button_->performClick();
    else
        QAccessibleWidget::doAction(name);
}

} // namespace quelt
