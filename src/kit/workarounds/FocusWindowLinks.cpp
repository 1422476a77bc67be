// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/workarounds/FocusWindowLinks.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QWindow>

namespace quelt::workarounds {

namespace {

// Qt's own link, by the names Qt makes it with; none but the focus window holds one.
void unlink(QWindow* window)
{
    QObject::disconnect(window, SIGNAL(focusObjectChanged(QObject*)), qGuiApp, SLOT(_q_updateFocusObject(QObject*)));
}

// A focus window that loses its platform window (a menu closed as an entry
// is chosen) stops being the focus window without Qt unlinking it; where no
// other window is activated next (the offscreen platform), it kept its link.
class SurfaceGoing : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            unlink(static_cast<QWindow*>(watched));
        return false;
    }
};

} // namespace

void dropLinksOfWindowsLeft()
{
    static QPointer<QWindow> left;
    static SurfaceGoing* const going = new SurfaceGoing(qGuiApp);
    left = QGuiApplication::focusWindow();
    if (left)
        left->installEventFilter(going);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* now) {
        if (left && left != now) {
            unlink(left);
            left->removeEventFilter(going);
        }
        left = now;
        if (now)
            now->installEventFilter(going);
    });
}

} // namespace quelt::workarounds
