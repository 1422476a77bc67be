// SPDX-License-Identifier: LGPL-2.1-or-later
// The first frame and the event loop's turns, shared by the benchmarks and the probes.
#include "Benchmarks.h"

#include "kit/input/FocusChain.h"
#include "kit/model/TForm.h"
#include "probe/FirstFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace quelt::bench {

void waitForFirstFrame(QWidget& widget) { probe::waitForFirstFrame(widget); }

void settle() { QCoreApplication::sendPostedEvents(); }

std::size_t tabStops(TForm& form)
{
    std::size_t stops = 0;
    for (Control* c : focus::tabSequence(form))
        stops += c->tabStop() && c->canTakeFocus();
    return stops;
}

void pressTabs(std::size_t presses)
{
    for (std::size_t i = 0; i < presses; ++i) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
        // What the event loop delivers before the next key comes: Qt's
        // queue of posted events is searched at every post, so a queue
        // left to grow over a whole cycle would be timed instead.
        QCoreApplication::sendPostedEvents();
    }
}

} // namespace quelt::bench
