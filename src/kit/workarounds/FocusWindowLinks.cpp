// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/workarounds/FocusWindowLinks.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace quelt::workarounds {

void dropLinksOfWindowsLeft()
{
    static QPointer<QWindow> left;
    left = QGuiApplication::focusWindow();
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* now) {
        // Qt's own link, by the names Qt makes it with; none but the focus window holds one.
        if (left && left != now)
            QObject::disconnect(left, SIGNAL(focusObjectChanged(QObject*)), qGuiApp,
                                SLOT(_q_updateFocusObject(QObject*)));
        left = now;
    });
}

} // namespace quelt::workarounds
