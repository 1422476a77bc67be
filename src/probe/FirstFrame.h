// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace quelt::probe {

// Runs the event loop until `window` has drawn its first frame: the pass
// that paints it returns once all of it is drawn and flushed. Any part of
// the window counts: children that cover it whole leave it unpainted itself.
inline void waitForFirstFrame(QWidget& window)
{
    class Watch : public QObject {
    public:
        explicit Watch(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
        ~Watch() override { qApp->removeEventFilter(this); }
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
        bool painted = false;

        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->window() == &window_)
                painted = true;
            return false;
        }

    private:
        QWidget& window_;
    } watch(window);
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace quelt::probe
