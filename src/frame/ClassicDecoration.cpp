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

Qt::Edges edgesOf(FramePart part)
{
    switch (part) {
    case FramePart::Left: return Qt::LeftEdge;
    case FramePart::Right: return Qt::RightEdge;
    case FramePart::Top: return Qt::TopEdge;
    case FramePart::Bottom: return Qt::BottomEdge;
    case FramePart::TopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case FramePart::TopRight: return Qt::TopEdge | Qt::RightEdge;
    case FramePart::BottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case FramePart::BottomRight: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}

bool isBox(FramePart part)
{
    return part == FramePart::Close || part == FramePart::Minimize || part == FramePart::Maximize ||
           part == FramePart::Help;
}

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
        const CaptionBar frame = bar();
        const FramePart part = frame.partAt(local.toPoint());
        if (part == FramePart::Client && pressed_ == FramePart::Client) {
            setMouseButtons(buttons);
            return false;
        }
        // A disabled window's frame takes clicks and does nothing with them.
        if (window()->property(kFrameLocked).toBool()) {
            release();
            setMouseButtons(buttons);
            return true;
        }
        if (pressed_ != FramePart::Client) {
            // A box acts when the button is let go over it.
            if (isLeftReleased(buttons)) {
                const FramePart box = pressed_;
                release();
                if (part == box)
                    act(box);
            } else if ((part == pressed_) != sunken_) {
                sunken_ = part == pressed_;
                update();
            }
        } else if (isBox(part) && isLeftClicked(buttons)) {
            pressed_ = part;
            sunken_ = true;
            update();
        } else if (part == FramePart::Caption && isRightClicked(buttons)) {
            showWindowMenu(device);
        } else if (part == FramePart::Caption) {
            startMove(device, buttons);
        } else if (const Qt::Edges edges = edgesOf(part)) {
            startResize(device, edges, buttons);
        }
        setMouseButtons(buttons);
        return true;
    }

    bool handleTouch(QWaylandInputDevice* device, const QPointF& local, const QPointF&, QEventPoint::State state,
                     Qt::KeyboardModifiers) override
    {
        const FramePart part = bar().partAt(local.toPoint());
        if (part == FramePart::Client)
            return false;
        if (state != QEventPoint::Pressed || window()->property(kFrameLocked).toBool())
            return true;
        if (isBox(part))
            act(part);
        else if (part == FramePart::Caption)
            startMove(device, Qt::LeftButton);
        return true;
    }

protected:
    void paint(QPaintDevice* device) override
    {
        QPainter painter(device);
        bar().paint(painter, window()->isActive(), sunken_ ? pressed_ : FramePart::Client);
    }

private:
    CaptionBar bar() const { return CaptionBar(FrameShape::of(*window()), window()->size()); }

    void release()
    {
        if (pressed_ == FramePart::Client)
            return;
        pressed_ = FramePart::Client;
        sunken_ = false;
        update();
    }

    void act(FramePart box)
    {
        QWindow* w = window();
        switch (box) {
        case FramePart::Close: QWindowSystemInterface::handleCloseEvent(w); break;
        case FramePart::Minimize: w->setWindowState(Qt::WindowMinimized); break;
        case FramePart::Maximize: w->setWindowStates(w->windowStates() ^ Qt::WindowMaximized); break;
        case FramePart::Help: QWindowSystemInterface::handleEnterWhatsThisEvent(); break;
        default: break;
        }
    }

    FramePart pressed_ = FramePart::Client;
    bool sunken_ = false;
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
