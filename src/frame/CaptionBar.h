// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QFont>
#include <QIcon>
#include <QMargins>
#include <QRect>
#include <QString>

class QPainter;
class QWindow;

namespace quelt::frame {

// Set on a window whose frame offers nothing while another window is shown
// modally; the frame the program draws itself then takes no clicks.
inline constexpr char kFrameLocked[] = "_quelt_frame_locked";

// The key Qt's Wayland client finds the frame plugin by (classic-frame.json).
inline constexpr char kDecorationKey[] = "quelt-classic";

// What a frame is made of, read off the window it surrounds.
struct FrameShape {
    QString title;
    QIcon icon;
    bool close = false;
    bool minimize = false;
    bool maximize = false;
    bool help = false;
    bool resizable = false;
    bool maximized = false;

    // The boxes its flags give, resizable where its size is not fixed.
    static FrameShape of(const QWindow& window);
};

// The part of a frame a point falls on.
enum class FramePart {
    Client,
    Caption,
    Close,
    Maximize,
    Minimize,
    Help,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    // The edge of a frame that cannot be resized: it does nothing.
    Border,
};

// The window edges a part of the frame resizes; none for the others.
Qt::Edges edgesOf(FramePart part);

// What the pointer does on a frame, decided in one place: a box acts when
// the left button is let go over the box it went down on, and is drawn
// sunken while the pointer stays over it; the caption moves the window
// (its right button opens the window menu), the edges of a resizable frame
// resize it. A locked frame does nothing at all.
class FramePointer {
public:
    enum class Action { ToClient, Nothing, Move, Resize, WindowMenu, Close, Minimize, Maximize, Help };

    // A pointer event at `at` with `buttons` now held.
    Action handle(FramePart at, Qt::MouseButtons buttons, bool locked);
    // The box drawn sunken now; Client for none.
    FramePart sunken() const { return over_ ? pressed_ : FramePart::Client; }

private:
    Qt::MouseButtons held_;
    FramePart pressed_ = FramePart::Client;
    bool over_ = false;
};

// The classic frame drawn around a window where the desktop draws none: a
// raised border, three pixels wide or four where the window can be resized,
// and a caption bar 18 pixels high over a one-pixel line, the same metrics a
// stored outer size is taken apart with, so the outer size stays exact. It
// has the caption boxes the window's flags give and no others, the close box
// rightmost, and the caption drawn whole beside them.
class CaptionBar {
public:
    CaptionBar(FrameShape shape, QSize client);

    // The frame around the client area.
    QMargins margins() const;
    // The whole surface, frame and client.
    QRect outer() const;

    QRect captionRect() const;
    QRect closeRect() const;
    QRect maximizeRect() const;
    QRect minimizeRect() const;
    QRect helpRect() const;
    // Where the caption's text may go: from the icon to the leftmost box.
    QRect titleRoom() const;
    QRect iconRect() const;
    // The caption's text as drawn, cut short with an ellipsis only where it
    // cannot fit whole.
    QString drawnTitle() const;
    bool titleFits() const;

    // A point on the surface, in its own coordinates.
    FramePart partAt(QPoint p) const;

    // Paints the frame (the client area is left as it is). A pressed box
    // is drawn sunken.
    void paint(QPainter& painter, bool active, FramePart pressed = FramePart::Client) const;

    static QFont captionFont();

private:
    int border() const;
    QRect boxRect(int fromRight) const;

    FrameShape shape_;
    QSize client_;
};

} // namespace quelt::frame
