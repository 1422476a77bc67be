// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/workarounds/OffscreenWindowAreas.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

namespace quelt::workarounds {

namespace {

class ClosedWindowAreas : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::PlatformSurface ||
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() !=
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        // The platform window is still there: its id finds the widget.
        QWidget* widget = window && window->handle() ? QWidget::find(window->winId()) : nullptr;
        // The same size: the store keeps its image and forgets every area.
        if (QBackingStore* store = widget ? widget->backingStore() : nullptr)
            store->resize(store->size());
        return false;
    }
};

} // namespace

void dropAreasOfClosedOffscreenWindows()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        qGuiApp->installEventFilter(new ClosedWindowAreas(qGuiApp));
}

} // namespace quelt::workarounds
