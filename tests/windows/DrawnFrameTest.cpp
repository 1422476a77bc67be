// SPDX-License-Identifier: LGPL-2.1-or-later
// The classic frame the program draws where a Wayland compositor draws none:
// read off the real windows, it has the caption boxes their descriptions give
// and no others, every caption fits whole, and its metrics are those a stored
// outer size is taken apart with.
#include "support/Helpers.h"

#include "frame/CaptionBar.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"

#include <QImage>
#include <QPainter>
#include <QWindow>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::frame;
using namespace quelt::test;

namespace {

// Opaque ARGB values, compared whole. A title pixel that was blended with the bar behind it does
// not equal kActiveTitle and so is not counted as ink.
constexpr QRgb kFace = 0xFFC0C0C0, kActiveCaption = 0xFF000080, kActiveTitle = 0xFFFFFFFF;

class DrawnFrameTest : public testing::Test {
protected:
    void SetUp() override { startProgram(); }
    void TearDown() override { endProgram(); }

    // Builds the bar from the real window's shape and its client size; the bar adds the frame
    // around that size.
    static CaptionBar barOf(TForm* form)
    {
        // Asking for the id makes Qt create the native window. Before that windowHandle() is null,
        // and the next line dereferences it.
        form->winId();
        return CaptionBar(FrameShape::of(*form->windowHandle()), form->size());
    }
};

// Which caption boxes a window has. The tables fill it by position, so the order is close, help,
// maximize, minimize.
struct Boxes {
    bool close, help, maximize, minimize;
    bool operator==(const Boxes&) const = default;
};

struct FrameCase {
    const char* name;
    // A function rather than a pointer to the form, because the table is set up before SetUp has
    // started the program. The global is read only when the test calls the function.
    TForm* (*form)();
    Boxes boxes;
    bool resizable;
    bool icon;
};

// The main window is the only one that can be resized, and the only one with an icon and with
// minimize and maximize boxes. The missing help file window and the CD-ROM prompt have a close box
// alone. Each lambda spells out TForm* as its return type, since the conversion to a function
// pointer needs an exact match.
const FrameCase kFrames[] = {
    {"main window", []() -> TForm* { return Form1; }, {true, false, true, true}, true, true},
    {"About", []() -> TForm* { return Form2; }, {true, true, false, false}, false, false},
    {"missing help file", []() -> TForm* { return Form3; }, {true, false, false, false}, false, false},
    {"graphics", []() -> TForm* { return Form4; }, {true, true, false, false}, false, false},
    {"memory cards", []() -> TForm* { return Form5; }, {true, true, false, false}, false, false},
    {"sound", []() -> TForm* { return Form6; }, {true, true, false, false}, false, false},
    {"motion video", []() -> TForm* { return Form7; }, {true, true, false, false}, false, false},
    {"CD-ROM prompt", []() -> TForm* { return Form8; }, {true, false, false, false}, false, false},
};

// The frame alone, drawn active around a transparent client area.
QImage drawn(const CaptionBar& bar)
{
    QImage image(bar.outer().size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Clearing it to transparent also lets the test tell
    // whether anything was painted over the client area.
    image.fill(Qt::transparent);
    QPainter p(&image);
    bar.paint(p, true);
    return image;
}

} // namespace

TEST_F(DrawnFrameTest, EachWindowGetsTheBoxesItsDescriptionGivesAndItsWholeCaption)
{
    for (const FrameCase& c : kFrames) {
        SCOPED_TRACE(c.name);
        TForm* form = c.form();
        const CaptionBar bar = barOf(form);
        // A box the window does not have is given as an invalid rectangle, so validity stands for
        // presence.
        const Boxes boxes{bar.closeRect().isValid(), bar.helpRect().isValid(), bar.maximizeRect().isValid(),
                          bar.minimizeRect().isValid()};
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(bar.iconRect().isValid(), c.icon);
        EXPECT_TRUE(bar.titleFits()) << form->windowTitle().toStdString() << " in " << bar.titleRoom().width();
        EXPECT_EQ(bar.drawnTitle(), form->windowTitle());
        // The classic metrics: the stored outer size is the client size and these.
        const int border = c.resizable ? 4 : 3;
        // The 19 pixels of the caption come on top of the upper border. A sizeable window gets 4,
        // 23, 4, 4 for left, top, right and bottom, a fixed one 3, 22, 3, 3.
        EXPECT_EQ(bar.margins(), QMargins(border, border + 19, border, border));
        // One pixel in from the left, halfway down, lies inside either border. Only a sizeable
        // frame treats it as an edge to drag.
        EXPECT_EQ(bar.partAt(QPoint(1, bar.outer().height() / 2)), c.resizable ? FramePart::Left : FramePart::Border);

        const QImage image = drawn(bar);
        saveImage(image, QStringLiteral("frame-") + form->objectName());
        // Between the caption and the boxes the bar is plain: no box of Qt's
        // own frame and no caption cut short there.
        const QRect room = bar.titleRoom();
        // Starts at the right end of the caption and moves left to the nearest box. Invalid
        // rectangles have to be skipped, because an empty QRect has its left at 0 and would pull
        // the limit to the window's edge.
        int firstBox = bar.captionRect().right();
        for (const QRect& box : {bar.closeRect(), bar.helpRect(), bar.maximizeRect(), bar.minimizeRect()})
            if (box.isValid())
                firstBox = std::min(firstBox, box.left());
        // Stays at -1 when no title pixel is found, which makes the first check below fail. The
        // scan runs past the title's room up to the first box, so that a caption spilling over is
        // seen and not merely left out.
        int rightmostInk = -1;
        for (int x = room.left(); x < firstBox; ++x)
            for (int y = room.top(); y <= room.bottom(); ++y)
                if (image.pixel(x, y) == kActiveTitle)
                    rightmostInk = std::max(rightmostInk, x);
        EXPECT_GT(rightmostInk, room.left()) << "the caption is drawn";
        EXPECT_LE(rightmostInk, room.right()) << "the caption stays clear of the boxes";
        // Samples one row, halfway down the title's room, from just past the room to just before
        // the first box. With no gap between the two the loop does not run.
        for (int x = room.right() + 1; x < firstBox; ++x)
            EXPECT_EQ(image.pixel(x, room.center().y()), kActiveCaption) << "at x " << x;
        for (const QRect& box : {bar.closeRect(), bar.helpRect(), bar.maximizeRect(), bar.minimizeRect()}) {
            if (box.isValid()) {
                EXPECT_EQ(image.pixel(box.left() + 2, box.top() + 2), kFace) << "a raised box";
            }
        }
        // Still the value the image was filled with, so the frame has painted nothing here.
        EXPECT_EQ(image.pixel(bar.outer().center()), qRgba(0, 0, 0, 0)) << "the client area is left alone";
    }
}

// Where a point falls on the frames of a fixed dialog and of the sizeable
// main window.
TEST_F(DrawnFrameTest, PointsFallOnTheirPartsOfTheFrame)
{
    // The prompt stands for the fixed frames and the main window for the sizeable ones; the same
    // spots give different parts on the two.
    const CaptionBar prompt = barOf(Form8);
    const CaptionBar main = barOf(Form1);
    const QRect p = prompt.outer();
    const QRect m = main.outer();
    struct Case {
        const char* name;
        // A reference, so both bars have to outlive the table; they are locals of the same test.
        const CaptionBar& bar;
        QPoint at;
        FramePart part;
    };
    // On the prompt, the spot 18 pixels left of the close box is plain caption, as there is no box
    // there. Its corner is Border, while the main window's is TopLeft. That corner reaches down
    // the side beyond the 4 pixel border: (0, 10) still belongs to it. A point at x = width is one
    // past the last column, and outside counts as Client.
    const Case cases[] = {
        {"prompt: close box", prompt, prompt.closeRect().center(), FramePart::Close},
        {"prompt: where a maximize box would be", prompt, prompt.closeRect().center() - QPoint(18, 0),
         FramePart::Caption},
        {"prompt: caption", prompt, QPoint(20, 10), FramePart::Caption},
        {"prompt: top edge", prompt, QPoint(p.width() / 2, 0), FramePart::Border},
        {"prompt: corner", prompt, QPoint(0, 0), FramePart::Border},
        {"prompt: client", prompt, p.center(), FramePart::Client},
        {"prompt: outside", prompt, QPoint(p.width(), 5), FramePart::Client},
        {"main: minimize box", main, main.minimizeRect().center(), FramePart::Minimize},
        {"main: maximize box", main, main.maximizeRect().center(), FramePart::Maximize},
        {"main: top left corner", main, QPoint(0, 0), FramePart::TopLeft},
        {"main: top left corner along the side", main, QPoint(0, 10), FramePart::TopLeft},
        {"main: bottom right corner", main, QPoint(m.width() - 1, m.height() - 1), FramePart::BottomRight},
        {"main: right edge", main, QPoint(m.width() - 2, m.height() / 2), FramePart::Right},
        {"main: bottom edge", main, QPoint(m.width() / 2, m.height() - 1), FramePart::Bottom},
        {"main: caption", main, QPoint(m.width() / 2, 10), FramePart::Caption},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bar.partAt(c.at), c.part) << c.name;
}

// A caption longer than its room is cut short with an ellipsis rather than
// drawn under the boxes.
TEST(CaptionBarTest, ACaptionTooLongForItsRoomEndsInAnEllipsis)
{
    // Filled in by hand, so this test needs neither the program nor a window.
    FrameShape shape;
    shape.title = QStringLiteral("A caption far too long for a frame this narrow to hold");
    shape.close = true;
    const CaptionBar bar(shape, QSize(120, 40));
    EXPECT_FALSE(bar.titleFits());
    // The cut title ends in the single ellipsis character U+2026, not in three full stops.
    EXPECT_TRUE(bar.drawnTitle().endsWith(QChar(0x2026))) << bar.drawnTitle().toStdString();
}

// What the pointer does on the frame: a box acts only when the button is let
// go over the box it went down on; a locked frame does nothing; the caption
// and the edges hand moving and resizing to the compositor.
TEST(FramePointerTest, BoxesActOnReleaseOverThemselvesAndALockedFrameDoesNothing)
{
    using Action = FramePointer::Action;
    constexpr Qt::MouseButtons kLeft = Qt::LeftButton, kNone = Qt::NoButton, kRight = Qt::RightButton;
    struct Step {
        FramePart at;
        // The buttons held at this moment, not the one that changed. A press or a release shows
        // only in comparison with the step before.
        Qt::MouseButtons buttons;
        Action action;
        // The box drawn pressed in after the step; Client means that none is.
        FramePart sunken;
    };
    struct Case {
        const char* name;
        bool locked;
        std::vector<Step> steps;
    };
    // In the second case the pointer slides onto the caption with the left button still down, and
    // the answer is Nothing rather than Move, because the press began on a box. In the third case
    // the box rises when the pointer leaves, sinks again on its return, and the release then
    // closes. The last case shows that locking covers the frame only: a press in the client area
    // still goes to the client.
    const Case cases[] = {
        {"close clicked",
         false,
         {{FramePart::Close, kNone, Action::Nothing, FramePart::Client},
          {FramePart::Close, kLeft, Action::Nothing, FramePart::Close},
          {FramePart::Close, kNone, Action::Close, FramePart::Client}}},
        {"pressed on close, let go elsewhere",
         false,
         {{FramePart::Close, kLeft, Action::Nothing, FramePart::Close},
          {FramePart::Caption, kLeft, Action::Nothing, FramePart::Client},
          {FramePart::Caption, kNone, Action::Nothing, FramePart::Client}}},
        {"pressed on close, out and back in",
         false,
         {{FramePart::Close, kLeft, Action::Nothing, FramePart::Close},
          {FramePart::Client, kLeft, Action::Nothing, FramePart::Client},
          {FramePart::Close, kLeft, Action::Nothing, FramePart::Close},
          {FramePart::Close, kNone, Action::Close, FramePart::Client}}},
        {"pressed on minimize, let go on maximize",
         false,
         {{FramePart::Minimize, kLeft, Action::Nothing, FramePart::Minimize},
          {FramePart::Maximize, kNone, Action::Nothing, FramePart::Client}}},
        {"maximize, help",
         false,
         {{FramePart::Maximize, kLeft, Action::Nothing, FramePart::Maximize},
          {FramePart::Maximize, kNone, Action::Maximize, FramePart::Client},
          {FramePart::Help, kLeft, Action::Nothing, FramePart::Help},
          {FramePart::Help, kNone, Action::Help, FramePart::Client}}},
        {"the caption moves, its right button opens the window menu",
         false,
         {{FramePart::Caption, kLeft, Action::Move, FramePart::Client},
          {FramePart::Caption, kNone, Action::Nothing, FramePart::Client},
          {FramePart::Caption, kRight, Action::WindowMenu, FramePart::Client}}},
        {"an edge resizes, a fixed border does nothing",
         false,
         {{FramePart::BottomRight, kLeft, Action::Resize, FramePart::Client},
          {FramePart::BottomRight, kNone, Action::Nothing, FramePart::Client},
          {FramePart::Border, kLeft, Action::Nothing, FramePart::Client}}},
        {"the client area is the window's",
         false,
         {{FramePart::Client, kLeft, Action::ToClient, FramePart::Client},
          {FramePart::Client, kNone, Action::ToClient, FramePart::Client}}},
        {"locked",
         true,
         {{FramePart::Close, kLeft, Action::Nothing, FramePart::Client},
          {FramePart::Close, kNone, Action::Nothing, FramePart::Client},
          {FramePart::Caption, kLeft, Action::Nothing, FramePart::Client},
          {FramePart::Minimize, kLeft, Action::Nothing, FramePart::Client},
          {FramePart::Minimize, kNone, Action::Nothing, FramePart::Client},
          {FramePart::TopLeft, kLeft, Action::Nothing, FramePart::Client},
          {FramePart::Client, kLeft, Action::ToClient, FramePart::Client}}},
    };
    for (const Case& c : cases) {
        // A new pointer for each case, since it remembers the held box from one step to the next.
        // Within a case the steps have to run in order for the same reason.
        FramePointer pointer;
        int n = 0;
        for (const Step& s : c.steps) {
            EXPECT_EQ(pointer.handle(s.at, s.buttons, c.locked), s.action) << c.name << ", step " << n;
            // Asked after handle(), so it reports the state that this step left behind.
            EXPECT_EQ(pointer.sunken(), s.sunken) << c.name << ", step " << n;
            ++n;
        }
    }
}

// Locked while a box is held down: letting go then does nothing.
TEST(FramePointerTest, ABoxHeldWhenTheFrameIsLockedDoesNotAct)
{
    FramePointer pointer;
    EXPECT_EQ(pointer.handle(FramePart::Close, Qt::LeftButton, false), FramePointer::Action::Nothing);
    // The button is still down and only the lock has changed. This call has to make the pointer
    // forget the held box.
    EXPECT_EQ(pointer.handle(FramePart::Close, Qt::LeftButton, true), FramePointer::Action::Nothing);
    // The frame is unlocked again and the button is let go over the same box, which would
    // otherwise close the window. Nothing is expected because the press was dropped while the
    // frame was locked.
    EXPECT_EQ(pointer.handle(FramePart::Close, Qt::NoButton, false), FramePointer::Action::Nothing);
    EXPECT_EQ(pointer.sunken(), FramePart::Client);
}
