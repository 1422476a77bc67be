// SPDX-License-Identifier: LGPL-2.1-or-later
#include "frame/CaptionBar.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace quelt::frame {

namespace {

// Lays out, draws and hit-tests a window's border and caption bar, given a FrameShape and the
// client size. Coordinates start at the frame's outer top-left corner. The rectangles derive from
// border() and captionRect(), and paint() and partAt() use the same ones, so a box is hit exactly
// where it is drawn. FramePointer keeps the button state between events and turns the part under
// the pointer into an action; a box acts on release, moving and resizing start on press.
constexpr int kFixedBorder = 3;
constexpr int kSizeableBorder = 4;
constexpr int kCaptionHeight = 18;
// The line between the caption bar and the client area.
constexpr int kCaptionLine = 1;
constexpr QSize kBox{16, 14};
constexpr int kBoxGap = 2;
constexpr int kIconSize = 16;
constexpr int kTitleIndent = 2;
// A corner of a resizable frame reaches this far along each edge.
constexpr int kCorner = 16;

const QColor kFace{0xC0, 0xC0, 0xC0};
const QColor kLight{0xFF, 0xFF, 0xFF};
const QColor kShadow{0x80, 0x80, 0x80};
const QColor kDarkShadow{0x00, 0x00, 0x00};
const QColor kActiveCaption{0x00, 0x00, 0x80};
const QColor kInactiveCaption{0x80, 0x80, 0x80};
const QColor kActiveTitle{0xFF, 0xFF, 0xFF};
const QColor kInactiveTitle{0xC0, 0xC0, 0xC0};

// A raised edge two pixels wide: light outside at the top and left, the
// shadows at the bottom and right. Sunken swaps them.
void drawEdge(QPainter& p, const QRect& r, bool sunken)
{
    const QColor outerTopLeft = sunken ? kDarkShadow : kFace;
    const QColor innerTopLeft = sunken ? kShadow : kLight;
    const QColor outerBottomRight = sunken ? kLight : kDarkShadow;
    const QColor innerBottomRight = sunken ? kFace : kShadow;
    auto frameOnce = [&p](const QRect& q, const QColor& topLeft, const QColor& bottomRight) {
        // The top and left lines stop one pixel short, so the bottom-right colour owns the
        // top-right and bottom-left corners. In a 16 x 14 box the top line covers x 0 to 14 and
        // the right one x = 15.
        p.fillRect(QRect(q.left(), q.top(), q.width() - 1, 1), topLeft);
        p.fillRect(QRect(q.left(), q.top(), 1, q.height() - 1), topLeft);
        p.fillRect(QRect(q.left(), q.bottom(), q.width(), 1), bottomRight);
        p.fillRect(QRect(q.right(), q.top(), 1, q.height()), bottomRight);
    };
    frameOnce(r, outerTopLeft, outerBottomRight);
    frameOnce(r.adjusted(1, 1, -1, -1), innerTopLeft, innerBottomRight);
}

// Draws around the middle of face and leaves pen, brush and font changed; paint() restores the
// painter at its end.
void drawGlyph(QPainter& p, FramePart box, const QRect& face, bool maximized)
{
    const QColor ink = kDarkShadow;
    const int cx = face.left() + face.width() / 2;
    const int cy = face.top() + face.height() / 2;
    switch (box) {
    case FramePart::Close:
        // Two strokes two pixels thick, eight wide.
        for (int i = 0; i < 7; ++i) {
            // Over seven rows one stroke runs right from cx - 4 and the other left from cx + 2; at
            // i = 3 both start at cx - 1 and cross on row cy.
            p.fillRect(QRect(cx - 4 + i, cy - 3 + i, 2, 1), ink);
            p.fillRect(QRect(cx + 2 - i, cy - 3 + i, 2, 1), ink);
        }
        break;
    case FramePart::Minimize: p.fillRect(QRect(cx - 4, cy + 2, 6, 2), ink); break;
    case FramePart::Maximize:
        if (maximized) {
            p.setPen(ink);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(cx - 2, cy - 5, 7, 6));
            p.fillRect(QRect(cx - 2, cy - 4, 7, 1), ink);
            // Clears the front window's area, or the lines of the one behind would show through.
            p.fillRect(QRect(cx - 4, cy - 2, 7, 6), kFace);
            p.drawRect(QRect(cx - 4, cy - 2, 7, 6));
            p.fillRect(QRect(cx - 4, cy - 1, 7, 1), ink);
        } else {
            p.setPen(ink);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(cx - 5, cy - 5, 9, 8));
            p.fillRect(QRect(cx - 5, cy - 4, 9, 1), ink);
        }
        break;
    case FramePart::Help: {
        QFont font = CaptionBar::captionFont();
        p.setFont(font);
        p.setPen(ink);
        p.drawText(face, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    default: break;
    }
}

} // namespace

// Corners give two edges. Parts without a resizing edge, Border among them, give no flags, and
// handle() uses that as its test for Resize.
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

// pressed_ names the box on which the left button went down; Client there means that none is held.
// Leaving the box before the release cancels the action, coming back restores it.
FramePointer::Action FramePointer::handle(FramePart at, Qt::MouseButtons buttons, bool locked)
{
    // Presses and releases are changes against the last call: Left with nothing held before is a
    // press, Left again on the next call is neither.
    const bool leftDown = buttons.testFlag(Qt::LeftButton) && !held_.testFlag(Qt::LeftButton);
    const bool leftUp = !buttons.testFlag(Qt::LeftButton) && held_.testFlag(Qt::LeftButton);
    const bool rightDown = buttons.testFlag(Qt::RightButton) && !held_.testFlag(Qt::RightButton);
    // Stored before the first return, so a button that went down over the client or while locked
    // does not count as a new press later.
    held_ = buttons;
    // Comes before the locked test, so the client is still served while the frame is locked. With
    // a box held, moving over the client does not reach it.
    if (at == FramePart::Client && pressed_ == FramePart::Client)
        return Action::ToClient;
    // Locking drops a held box; releasing the button afterwards does nothing.
    if (locked) {
        pressed_ = FramePart::Client;
        over_ = false;
        return Action::Nothing;
    }
    if (pressed_ != FramePart::Client) {
        over_ = at == pressed_;
        if (!leftUp)
            return Action::Nothing;
        const FramePart box = pressed_;
        pressed_ = FramePart::Client;
        const bool over = std::exchange(over_, false);
        if (!over)
            return Action::Nothing;
        switch (box) {
        case FramePart::Close: return Action::Close;
        case FramePart::Minimize: return Action::Minimize;
        case FramePart::Maximize: return Action::Maximize;
        default: return Action::Help;
        }
    }
    const bool box =
        at == FramePart::Close || at == FramePart::Minimize || at == FramePart::Maximize || at == FramePart::Help;
    if (box && leftDown) {
        pressed_ = at;
        over_ = true;
        return Action::Nothing;
    }
    if (at == FramePart::Caption && rightDown)
        return Action::WindowMenu;
    if (at == FramePart::Caption && leftDown)
        return Action::Move;
    if (edgesOf(at) && leftDown)
        return Action::Resize;
    return Action::Nothing;
}

FrameShape FrameShape::of(const QWindow& window)
{
    const Qt::WindowFlags flags = window.flags();
    FrameShape shape;
    shape.title = window.title();
    shape.icon = window.icon();
    shape.close = flags.testFlag(Qt::WindowCloseButtonHint);
    shape.minimize = flags.testFlag(Qt::WindowMinimizeButtonHint);
    shape.maximize = flags.testFlag(Qt::WindowMaximizeButtonHint);
    shape.help = flags.testFlag(Qt::WindowContextHelpButtonHint);
    // Equal minimum and maximum sizes mean a fixed frame. If only the width is fixed, the frame
    // still counts as resizable on all sides.
    shape.resizable = window.minimumSize() != window.maximumSize();
    shape.maximized = window.windowStates().testFlag(Qt::WindowMaximized);
    // A dialog's caption carries no icon.
    if ((flags & Qt::WindowType_Mask) == Qt::Dialog || !flags.testFlag(Qt::WindowSystemMenuHint))
        shape.icon = QIcon();
    return shape;
}

CaptionBar::CaptionBar(FrameShape shape, QSize client) : shape_(std::move(shape)), client_(client) {}

int CaptionBar::border() const { return shape_.resizable ? kSizeableBorder : kFixedBorder; }

QMargins CaptionBar::margins() const
{
    const int b = border();
    // With a sizeable border this is 4 at the sides and bottom and 4 + 18 + 1 = 23 at the top; a
    // 200 x 100 client gives a 208 x 127 frame.
    return QMargins(b, b + kCaptionHeight + kCaptionLine, b, b);
}

QRect CaptionBar::outer() const { return QRect(QPoint(), client_.grownBy(margins())); }

QRect CaptionBar::captionRect() const
{
    const int b = border();
    return QRect(b, b, outer().width() - 2 * b, kCaptionHeight);
}

// The boxes from the right: close, then help, then maximize and minimize side
// by side; a gap parts close from whatever follows it.
QRect CaptionBar::boxRect(int fromRight) const
{
    const QRect caption = captionRect();
    // QRect::right() is the last column inside, hence the + 1. In a 208-wide sizeable frame the
    // caption covers x 4 to 203, so the boxes start at 186, 168, 152 and 136 for fromRight 0 to 3.
    const int right = caption.right() + 1 - kBoxGap;
    int x = right - kBox.width();
    for (int i = 0; i < fromRight; ++i)
        x -= kBox.width() + (i == 0 ? kBoxGap : 0);
    return QRect(QPoint(x, caption.top() + (kCaptionHeight - kBox.height()) / 2), kBox);
}

QRect CaptionBar::closeRect() const { return shape_.close ? boxRect(0) : QRect(); }

// Counts the boxes present to its right, so without a close box help moves to the edge. An absent
// box gives an invalid rectangle, which contains no point and is skipped when drawing.
QRect CaptionBar::helpRect() const { return shape_.help ? boxRect(shape_.close ? 1 : 0) : QRect(); }

QRect CaptionBar::maximizeRect() const
{
    if (!shape_.maximize)
        return {};
    return boxRect(int(shape_.close) + int(shape_.help));
}

QRect CaptionBar::minimizeRect() const
{
    if (!shape_.minimize)
        return {};
    return boxRect(int(shape_.close) + int(shape_.help) + int(shape_.maximize));
}

QRect CaptionBar::iconRect() const
{
    if (shape_.icon.isNull())
        return {};
    const QRect caption = captionRect();
    return QRect(caption.left() + kTitleIndent, caption.top() + (kCaptionHeight - kIconSize) / 2, kIconSize, kIconSize);
}

QRect CaptionBar::titleRoom() const
{
    const QRect caption = captionRect();
    int left = caption.left() + kTitleIndent;
    if (const QRect icon = iconRect(); icon.isValid())
        left = icon.right() + 1 + kTitleIndent;
    // With an icon, close, maximize and minimize in a 208-wide sizeable frame, the room runs from
    // 24 to 152 - 2 = 150. In a very narrow frame its width ends at 0, not below.
    int right = caption.right() + 1;
    for (const QRect& box : {closeRect(), helpRect(), maximizeRect(), minimizeRect()})
        if (box.isValid())
            right = std::min(right, box.left() - kBoxGap);
    return QRect(left, caption.top(), std::max(0, right - left), kCaptionHeight);
}

bool CaptionBar::titleFits() const
{
    return QFontMetrics(captionFont()).horizontalAdvance(shape_.title) <= titleRoom().width();
}

QString CaptionBar::drawnTitle() const
{
    return QFontMetrics(captionFont()).elidedText(shape_.title, Qt::ElideRight, titleRoom().width());
}

FramePart CaptionBar::partAt(QPoint p) const
{
    const QRect all = outer();
    if (!all.contains(p))
        return FramePart::Client;
    const QMargins m = margins();
    const QRect client = all.marginsRemoved(m);
    if (client.contains(p))
        return FramePart::Client;
    for (auto [rect, part] :
         {std::pair{closeRect(), FramePart::Close}, std::pair{helpRect(), FramePart::Help},
          std::pair{maximizeRect(), FramePart::Maximize}, std::pair{minimizeRect(), FramePart::Minimize}})
        if (rect.contains(p))
            return part;
    const int b = border();
    const bool left = p.x() < b, right = p.x() >= all.width() - b;
    const bool top = p.y() < b, bottom = p.y() >= all.height() - b;
    // Includes the one-pixel line under the caption bar, which lies in neither captionRect() nor
    // the client.
    if (!left && !right && !top && !bottom)
        return FramePart::Caption;
    if (!shape_.resizable)
        return FramePart::Border;
    // The corners reach along the edges, as a classic frame's do.
    const bool nearLeft = p.x() < kCorner, nearRight = p.x() >= all.width() - kCorner;
    const bool nearTop = p.y() < kCorner, nearBottom = p.y() >= all.height() - kCorner;
    // A corner needs the point on the border and within 16 pixels of both edges: in a 208-wide
    // sizeable frame (10, 2) is TopLeft and (20, 2) is Top. Where corners overlap in a tiny frame,
    // the first test wins.
    if ((top || left) && nearTop && nearLeft)
        return FramePart::TopLeft;
    if ((top || right) && nearTop && nearRight)
        return FramePart::TopRight;
    if ((bottom || left) && nearBottom && nearLeft)
        return FramePart::BottomLeft;
    if ((bottom || right) && nearBottom && nearRight)
        return FramePart::BottomRight;
    if (top)
        return FramePart::Top;
    if (bottom)
        return FramePart::Bottom;
    return left ? FramePart::Left : FramePart::Right;
}

// Measuring, shortening and painting the title must share this font, or the shortened text would
// not match the room. It is read afresh from the application font on each call.
QFont CaptionBar::captionFont()
{
    QFont font = QGuiApplication::font();
    font.setBold(true);
    return font;
}

// The painter's origin must be the frame's outer corner. pressed names the box to draw sunken; a
// part that is no box, such as Client, leaves all of them raised.
void CaptionBar::paint(QPainter& p, bool active, FramePart pressed) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect all = outer();
    const QMargins m = margins();
    // The frame's face, leaving the client area alone.
    p.fillRect(QRect(0, 0, all.width(), m.top()), kFace);
    p.fillRect(QRect(0, all.height() - m.bottom(), all.width(), m.bottom()), kFace);
    p.fillRect(QRect(0, m.top(), m.left(), client_.height()), kFace);
    p.fillRect(QRect(all.width() - m.right(), m.top(), m.right(), client_.height()), kFace);
    drawEdge(p, all, false);

    const QRect caption = captionRect();
    p.fillRect(caption, active ? kActiveCaption : kInactiveCaption);
    if (const QRect icon = iconRect(); icon.isValid())
        shape_.icon.paint(&p, icon);
    const QRect room = titleRoom();
    p.setFont(captionFont());
    p.setPen(active ? kActiveTitle : kInactiveTitle);
    p.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, drawnTitle());

    for (auto [rect, part] :
         {std::pair{closeRect(), FramePart::Close}, std::pair{helpRect(), FramePart::Help},
          std::pair{maximizeRect(), FramePart::Maximize}, std::pair{minimizeRect(), FramePart::Minimize}}) {
        if (!rect.isValid())
            continue;
        const bool sunken = pressed == part;
        p.fillRect(rect, kFace);
        drawEdge(p, rect, sunken);
        // A pressed box's glyph moves down and right by a pixel.
        const QRect face = rect.adjusted(2, 2, -2, -2).translated(sunken ? QPoint(1, 1) : QPoint());
        drawGlyph(p, part, face, shape_.maximized);
    }
    p.restore();
}

} // namespace quelt::frame
