// The first frame and the event loop's turns, shared by the benchmarks and the probes.
#include "Benchmarks.h"

#include "kit/input/FocusChain.h"
#include "kit/model/TForm.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace quelt::bench {

namespace {

class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~FrameWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;

    // Any part of the window: children that cover it whole leave the window itself unpainted.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_)
            painted = true;
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

void waitForFirstFrame(QWidget& widget)
{
    // The pass that paints the window returns once all of it is drawn and flushed.
    FrameWatch watch(widget);
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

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
