// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/workarounds/AppendAction.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QWidget>

#include <QtGui/private/qaction_p.h>
#include <QtWidgets/private/qwidget_p.h>

namespace quelt::workarounds {

void appendAction(QWidget& widget, QAction& action)
{
    QObjectList& widgets = QActionPrivate::get(&action)->associatedObjects;
    // Qt keeps both lists in step, so the action's short one tells whether
    // the widget has it; Qt moves such an action to the end itself.
    if (widgets.contains(&widget)) {
        widget.addAction(&action);
        return;
    }
    QWidgetPrivate::get(&widget)->actions.append(&action);
    widgets.append(&widget);
    QActionEvent added(QEvent::ActionAdded, &action, nullptr);
    QCoreApplication::sendEvent(&widget, &added);
}

} // namespace quelt::workarounds
