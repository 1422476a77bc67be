// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QAbstractButton>
#include <QAccessible>

namespace quelt::workarounds {

// QAbstractButton::setChecked(false) first searches the parent's children
// for the button's group, also for a button that belongs to none: checking
// one of many radio buttons in one parent would grow with the square of
// their number. This unchecks the same way without the search: the state,
// the repaint, the accessible state change and toggled(false).
inline void uncheckAlone(QAbstractButton& button)
{
    if (!button.isCheckable() || !button.isChecked())
        return;
    button.setCheckable(false); // clears the state without a signal
    button.setCheckable(true);
    button.update();
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(&button, changed);
    QAccessible::updateAccessibility(&event);
    Q_EMIT button.toggled(false);
}

} // namespace quelt::workarounds
