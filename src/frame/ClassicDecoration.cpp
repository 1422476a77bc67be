// SPDX-License-Identifier: LGPL-2.1-or-later
// The frame Qt's Wayland client draws where the compositor draws none
// (weston, say): Qt's own gives every window minimize, maximize and close
// boxes and centres the caption over them. This one draws the classic frame
// with only the boxes the window's flags give.

#include "frame/CaptionBar.h"
#include "frame/WaylandDecorationApi.h"

#include <QPainter>
#include <QVariant>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace quelt::frame {

namespace {

using QtWaylandClient::QWaylandAbstractDecoration;
using QtWaylandClient::QWaylandInputDevice;

// Surrounds a window with the classic frame and turns pointer and touch input on it into window
// actions. Each call builds a fresh CaptionBar from the window's current flags and size, so
// margins, hit testing and painting share one geometry with no cached copy to keep in step. What
// lasts between events is pointer_, which remembers the box a press began on. Moves, resizes and
// the window menu go out through the base class, the box actions through act().
class ClassicDecoration : public QWaylandAbstractDecoration {
public:
    QMargins margins(MarginsType type) const override
    {
        // No shadows: the frame is all there is.
        if (type == ShadowsOnly)
            return {};
        return bar().margins();
    }

    bool handleMouse(QWaylandInputDevice* device, const QPointF& local, const QPointF&, Qt::MouseButtons buttons,
                     Qt::KeyboardModifiers) override
    {
        const FramePart at = bar().partAt(local.toPoint());
        // Read before handle() changes it, so that a repaint is asked for when the look differs:
        // pressing Close, sliding off it and sliding back ask for three, moving about within it
        // for none.
        const FramePart sunken = pointer_.sunken();
        const FramePointer::Action action = pointer_.handle(at, buttons, window()->property(kFrameLocked).toBool());
        if (pointer_.sunken() != sunken)
            update();
        switch (action) {
        // False leaves the event to the client. The buttons are recorded on this path too, or the
        // base class would go on holding an older state.
        case FramePointer::Action::ToClient: setMouseButtons(buttons); return false;
        case FramePointer::Action::Move: startMove(device, buttons); break;
        case FramePointer::Action::Resize: startResize(device, edgesOf(at), buttons); break;
        case FramePointer::Action::WindowMenu: showWindowMenu(device); break;
        default: act(action); break;
        }
        setMouseButtons(buttons);
        return true;
    }

    bool handleTouch(QWaylandInputDevice* device, const QPointF& local, const QPointF&, QEventPoint::State state,
                     Qt::KeyboardModifiers) override
    {
        // A touch is a press and a release at once.
        const FramePart at = bar().partAt(local.toPoint());
        if (at == FramePart::Client)
            return false;
        // The rest of a touch on the frame is swallowed, so a tap acts once, as it goes down, and
        // the client never sees its end.
        if (state != QEventPoint::Pressed)
            return true;
        const bool locked = window()->property(kFrameLocked).toBool();
        // A pointer of its own keeps a tap from disturbing a mouse press under way in pointer_.
        // Both calls get the same point, so the box that goes down is also the one let go, and the
        // release yields its action; a move is already known at the press.
        FramePointer touch;
        const FramePointer::Action press = touch.handle(at, Qt::LeftButton, locked);
        const FramePointer::Action release = touch.handle(at, Qt::NoButton, locked);
        if (press == FramePointer::Action::Move)
            startMove(device, Qt::LeftButton);
        else
            act(release);
        return true;
    }

protected:
    void paint(QPaintDevice* device) override
    {
        QPainter painter(device);
        bar().paint(painter, window()->isActive(), pointer_.sunken());
    }

private:
    CaptionBar bar() const { return CaptionBar(FrameShape::of(*window()), window()->size()); }

    void act(FramePointer::Action action)
    {
        QWindow* w = window();
        switch (action) {
        // Sent as a close event rather than hiding the window, so the program can still refuse it.
        case FramePointer::Action::Close: QWindowSystemInterface::handleCloseEvent(w); break;
        case FramePointer::Action::Minimize: w->setWindowState(Qt::WindowMinimized); break;
        // Flips the one bit and keeps the other states: a normal window becomes maximized, a
        // maximized one returns to normal.
        case FramePointer::Action::Maximize: w->setWindowStates(w->windowStates() ^ Qt::WindowMaximized); break;
        case FramePointer::Action::Help:
            // As Shift+F1 does.
            QWindowSystemInterface::handleEnterWhatsThisEvent();
            break;
        default: break;
        }
    }

    FramePointer pointer_;
};

} // namespace

class ClassicFramePlugin : public QtWaylandClient::QWaylandDecorationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "classic-frame.json")
public:
    QWaylandAbstractDecoration* create(const QString&, const QStringList&) override { return new ClassicDecoration; }
};

} // namespace quelt::frame

#include "ClassicDecoration.moc"
