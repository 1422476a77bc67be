// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/workarounds/NoSiblingSearch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace quelt::workarounds {

namespace {

// Fills a widget's background at its paint, before the widget paints itself.
class BackgroundInPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            QPainter painter(widget);
            painter.fillRect(static_cast<QPaintEvent*>(event)->rect(),
                             widget->palette().brush(widget->backgroundRole()));
        }
        return false;
    }
};

} // namespace

void paintInStackingOrder(QWidget* widget)
{
    if (!widget->autoFillBackground())
        return; // not opaque to Qt: already repainted in stacking order
    static QPointer<BackgroundInPaint> filler;
    if (!filler)
        filler = new BackgroundInPaint(QCoreApplication::instance());
    widget->setAutoFillBackground(false);
    widget->installEventFilter(filler);
}

} // namespace quelt::workarounds
