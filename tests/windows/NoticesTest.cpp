// SPDX-License-Identifier: LGPL-2.1-or-later
// The three notices of the real window set: the missing help file notice
// (Form3), the CD-ROM prompt (Form8) and the About window (Form2): their
// places, looks, focus, keys and modal results over several showings.
#include "support/Helpers.h"
#include "support/Pixels.h"

#include "description/Parser.h"
#include "description/Validation.h"
#include "kit/app/Application.h"
#include "kit/input/FocusChain.h"
#include "kit/input/Mnemonic.h"
#include "kit/kinds/TBevel.h"
#include "kit/kinds/TBitBtn.h"
#include "kit/kinds/TButton.h"
#include "kit/kinds/TGroupBox.h"
#include "kit/kinds/TLabel.h"
#include "kit/model/DescriptionSource.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit8.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollArea>
#include <QTimer>
#include <QWhatsThis>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::test;

namespace {

// The alpha byte is FF in all of them, because QImage::pixel() returns it for opaque pixels and
// the tests compare whole values exactly.
constexpr QRgb kFace = 0xFFC0C0C0, kShadow = 0xFF808080, kLight = 0xFFFFFFFF, kBlack = 0xFF000000, kBlue = 0xFF0000FF,
               kLime = 0xFF00FF00;

using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;

// The main window's shortcuts: Reset, Exit, Help Topics, About.
const Keys kMainShortcuts{{Qt::Key_R, Qt::ControlModifier},
                          {Qt::Key_F4, Qt::ControlModifier},
                          {Qt::Key_F1, {}},
                          {Qt::Key_F12, Qt::ControlModifier}};

// The titles come in the order of the application's window list, with hidden windows left out. The
// expectations compare the order too, with the main window first.
std::vector<QString> visibleTitles()
{
    std::vector<QString> titles;
    for (TForm* f : app().windows())
        if (f->isVisible())
            titles.push_back(f->windowTitle());
    return titles;
}

// Pixel 0,0 of this picture is the top left of the client area, so the pixel figures in the tests
// leave out the title bar and the window frame.
QImage client(TForm* form) { return look(form->clientArea()); }

// A dialog counts as active to QWindow while its transient parent is, so
// the wait is for the application's active window itself.
bool becameActive(QWidget* window)
{
    // The wait runs the event loop until the condition holds and returns false when its time is
    // up, so callers have to test the result.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// A label's bounds in its window's client coordinates.
QRect windowRect(TForm* form, const TLabel* label)
{
    // The bounds of a label are relative to the widget that hosts its parent's children. For
    // Label6 that belongs to GroupBox1 and not to the window, hence the mapping up to the window's
    // surface.
    QWidget* host = const_cast<Control*>(label->parentControl())->childHost();
    return QRect(host->mapTo(form->surface(), label->bounds().topLeft()), label->bounds().size());
}

// Two timers work from inside modal showings, where the test's own code is blocked: one records
// and dismisses error boxes, the other runs a test's steps once a notice has been started by a
// shortcut. Each test starts the program anew and ends it.
class NoticeTest : public testing::Test {
protected:
    void SetUp() override
    {
        startProgram();
        // A failure shown by the error display is recorded and dismissed, so a
        // wrong second showing fails the test instead of blocking it.
        QObject::connect(&watchErrors_, &QTimer::timeout, [this] {
            // A modal showing runs its own event loop, which still delivers this timer. That is
            // how a box can be dismissed while the call that opened it has not returned.
            if (QMessageBox* box = errorDisplay()) {
                // The text is read before accept(), while the box is still up.
                errors_.push_back(box->text().toStdString());
                box->accept();
            }
        });
        watchErrors_.start(10);
    }
    void TearDown() override
    {
        // Both timers stop before the program ends, so neither handler can run against windows
        // that are being taken down. The second may still be waiting if a notice did not come up.
        watchErrors_.stop();
        waitShown_.stop();
        EXPECT_EQ(errors_, std::vector<std::string>{}) << "no failure may be shown";
        endProgram();
    }

    // The state of a notice in its showing that nothing may change.
    void expectShowingGoesOn(TForm* notice, const char* focus)
    {
        settle();
        EXPECT_TRUE(notice->inModalShowing());
        // A showing goes on while the result is 0; a button or close request that ended it would
        // have set another value.
        EXPECT_EQ(notice->ModalResult(), 0);
        // A further notice opened by a stray key would add a third title here.
        EXPECT_EQ(visibleTitles(), (std::vector<QString>{Form1->windowTitle(), notice->windowTitle()}));
        EXPECT_FALSE(Form1->isEnabled()) << "the main window stays disabled";
        EXPECT_EQ(QApplication::activeWindow(), notice);
        EXPECT_EQ(focusedName().toStdString(), focus);
        EXPECT_FALSE(app().terminated());
    }

    // Keys sent to the notice, then to the disabled main window, as stray input reaches it.
    void pressEverywhere(const Keys& keys)
    {
        for (auto [key, mods] : keys)
            press(key, mods);
        // These keys go straight to the window handle of the main window, whatever window is
        // active, so the modal blocking itself has to stop them.
        for (auto [key, mods] : keys)
            QTest::keyClick(Form1->windowHandle(), key, mods);
    }

    // Runs `interaction` inside `notice`'s modal showing once a command of
    // the main window has started it and the notice is active. A showing the
    // interaction leaves running is ended with -1.
    void onceShown(TForm* notice, const std::function<void()>& interaction)
    {
        // The timer is shared by all calls in a test. Without this, the handler of an earlier call
        // would run as well, with its own notice and steps.
        waitShown_.disconnect();
        // The steps are captured by copy, because this function returns before they run. Call it
        // before the command that starts the showing: that command comes back only after the
        // showing has ended. Whatever the steps capture by reference has to live until then.
        QObject::connect(&waitShown_, &QTimer::timeout, [this, notice, interaction] {
            // Until the showing has begun the handler does nothing, and the timer calls it again.
            if (!notice->inModalShowing())
                return;
            // The timer is stopped before the steps run. They process events themselves, and a
            // running timer would start them a second time from within.
            waitShown_.stop();
            if (becameActive(notice))
                interaction();
            else
                ADD_FAILURE() << notice->name().toStdString() << " did not become active";
            // Steps that closed the notice have already set a result, which must not be
            // overwritten. For the rest, -1 ends the showing, so that the shortcut's call can
            // return, and differs from the 1 and 2 that users' ways give.
            if (notice->inModalShowing() && notice->ModalResult() == mrNone)
                notice->setModalResult(-1);
        });
        // An interval of 0 fires whenever the event loop has nothing else to do, so the steps run
        // soon after the showing begins.
        waitShown_.start(0);
    }

    void expectEndedBackInTheMainWindow(TForm* notice)
    {
        EXPECT_FALSE(notice->isVisible());
        EXPECT_FALSE(notice->inModalShowing());
        EXPECT_TRUE(Form1->isEnabled());
        // The activation arrives as an event after the showing has ended, so it is waited for
        // rather than read at once.
        EXPECT_TRUE(becameActive(Form1)) << "the main window is active again";
    }

    QTimer watchErrors_, waitShown_;
    // Filled by the watching timer during a test and required to be empty at its end.
    std::vector<std::string> errors_;
};

using HelpNotice = NoticeTest;
using CdPrompt = NoticeTest;
using About = NoticeTest;
using Notices = NoticeTest;

// ---------------------------------------------------------------------------
// Form3: the missing help file notice

TEST_F(HelpNotice, ItsControlsAreAtTheirStoredPlaces)
{
    EXPECT_EQ(Form3->Label1->caption(), QStringLiteral("Cannot Find c:\\progra~1\\quelt\\quelt.hlp"));
    EXPECT_EQ(Form3->Label1->bounds().topLeft(), QPoint(26, 15));
    EXPECT_FALSE(mnemonicOf(Form3->Label1->caption())) << "nothing of it is underlined";
    EXPECT_FALSE(Form3->Label1->controlFont().underline());
    EXPECT_EQ(Form3->Button1->caption(), QStringLiteral("OK"));
    EXPECT_EQ(Form3->Button1->geometry(), QRect(255, 14, 75, 25));
    // A click hands this value to the window as its modal result, so OK ends the showing with 1.
    EXPECT_EQ(Form3->Button1->modalResult(), 1);

    // The tab sequence can hold controls that do not accept the focus, so it is filtered before
    // the comparison.
    std::vector<Control*> focusable;
    for (Control* c : focus::tabSequence(*Form3))
        if (c->canTakeFocus())
            focusable.push_back(c);
    EXPECT_EQ(focusable, std::vector<Control*>{Form3->Button1}) << "OK is the only control taking the focus";
}

TEST_F(HelpNotice, TheTextIsDrawnWholeAtItsPlaceWithoutUnderline)
{
    showModal(*Form3, [] {
        settle();
        const QImage image = client(Form3);
        const QRect label = windowRect(Form3, Form3->Label1);
        // The search stops at column 250, short of the OK button that begins at 255, whose caption
        // and default frame are black too. The 48 rows are the whole height of the client area.
        const QRect ink = boxOf(image, QRect(0, 0, 250, 48), kBlack);
        ASSERT_FALSE(ink.isNull());
        EXPECT_TRUE(label.contains(ink)) << "the text lies in the label's bounds";
        // The first letter may begin up to two pixels inside the label's bounds.
        EXPECT_LE(ink.left(), label.left() + 2);
        // The measured width is one pixel more than the black pixels cover. Text that was cut off
        // at the right would be narrower still.
        EXPECT_EQ(ink.width(), Form3->Label1->measuredSize().width() - 1) << "the whole text, not cut";
        // No row of it is a line: no run of black longer than a letter.
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            int run = 0, longest = 0;
            // The run grows on black and falls back to 0 on another colour: black, black, grey,
            // black gives runs of 1, 2, 0 and 1 with a longest of 2. An underline would give a run
            // as long as several letters.
            for (int x = ink.left(); x <= ink.right(); ++x)
                longest = std::max(longest, run = image.pixel(x, y) == kBlack ? run + 1 : 0);
            EXPECT_LT(longest, 12) << "row " << y;
        }
        saveScreenshot(Form3, QStringLiteral("help-notice"));
    });
}

TEST_F(HelpNotice, OkEnterAndSpaceEndWithOneTheCloseRequestWithTwo)
{
    // The result tells the ways apart: the button's own value is 1, while a request to close the
    // window gives 2.
    struct Way {
        const char* name;
        std::function<void()> act;
        int result;
    };
    for (const Way& w :
         {Way{"OK clicked", [] { click(Form3->Button1); }, 1}, Way{"Enter", [] { press(Qt::Key_Return); }, 1},
          Way{"keypad Enter", [] { press(Qt::Key_Enter, Qt::KeypadModifier); }, 1},
          Way{"Space", [] { press(Qt::Key_Space); }, 1}, Way{"close box", [] { Form3->close(); }, 2},
          Way{"Alt+F4", [] { press(Qt::Key_F4, Qt::AltModifier); }, 2}}) {
        SCOPED_TRACE(w.name);
        bool focusedAndDefault = false;
        EXPECT_EQ(showModal(*Form3,
                            [&] {
                                // Noted before the way is tried, since that ends the showing.
                                // Every round is a new showing, so the focus and the default look
                                // have to come back each time.
                                focusedAndDefault =
                                    focusedName() == QStringLiteral("Button1") && Form3->Button1->isDefault();
                                w.act();
                            }),
                  w.result);
        EXPECT_TRUE(focusedAndDefault) << "OK has the focus and the default look each time";
        expectEndedBackInTheMainWindow(Form3);
    }
}

// ---------------------------------------------------------------------------
// Form8: the CD-ROM prompt

TEST_F(CdPrompt, ItsControlsAreAtTheirStoredPlaces)
{
    EXPECT_EQ(Form8->Label1->caption(), QStringLiteral("ENTER CD IN CDROM DRIVE"));
    EXPECT_EQ(Form8->Label1->bounds(), QRect(24, 8, 148, 13));
    EXPECT_EQ(Form8->Button1->caption(), QStringLiteral("OK"));
    EXPECT_EQ(Form8->Button1->geometry(), QRect(104, 32, 75, 25));
    // With 0 the click itself ends no showing, unlike OK in the other two notices. What OK does
    // here is covered by the next tests.
    EXPECT_EQ(Form8->Button1->modalResult(), 0);
}

// Counts the times a window is hidden and shown.
struct ShowCounter : QObject {
    int hides = 0, shows = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The comparison counts as 1 or 0. The watched object is not looked at, so one counter
        // serves one window.
        hides += e->type() == QEvent::Hide;
        shows += e->type() == QEvent::Show;
        // Returning false passes the event on, so that counting does not alter what the window
        // does.
        return false;
    }
};

TEST_F(CdPrompt, OkAnyNumberOfTimesHidesAndShowsItAgainInItsOwnShowing)
{
    ShowCounter counter;
    const QPoint place = Form8->pos();
    EXPECT_EQ(
        showModal(
            *Form8,
            [&] {
                // The filter is installed when the notice is already up, so its first appearance
                // is not counted and both counts equal the number of clicks.
                Form8->installEventFilter(&counter);
                for (int n = 1; n <= 4; ++n) {
                    SCOPED_TRACE(n);
                    click(Form8->Button1);
                    settle();
                    // Each click gives exactly one hide and one show. A larger count would mean
                    // that the window flickers, a smaller one that OK did nothing.
                    EXPECT_EQ(counter.hides, n);
                    EXPECT_EQ(counter.shows, n);
                    EXPECT_TRUE(Form8->isVisible());
                    EXPECT_EQ(Form8->pos(), place);
                    EXPECT_TRUE(Form8->inModalShowing());
                    EXPECT_EQ(Form8->ModalResult(), 0);
                    EXPECT_FALSE(Form1->isEnabled()) << "the main window stays disabled";
                    EXPECT_EQ(visibleTitles(), (std::vector<QString>{Form1->windowTitle(), Form8->windowTitle()}));
                }
                saveScreenshot(Form8, QStringLiteral("cd-prompt"));
                // The filter goes before the notice closes, as the hide of the close request is
                // not one of OK's.
                Form8->removeEventFilter(&counter);
                Form8->close();
            }),
        2)
        << "only the close request ends it";
    expectEndedBackInTheMainWindow(Form8);
}

TEST_F(CdPrompt, AfterOkItIsActiveAgainWithOkFocusedSoEnterAndSpaceWorkAgain)
{
    ShowCounter counter;
    EXPECT_EQ(showModal(*Form8,
                        [&] {
                            Form8->installEventFilter(&counter);
                            int n = 0;
                            // The keys have no click between them, so each depends on the notice
                            // having come back active with OK focused. In Qt, Key_Return is the
                            // main Enter key and Key_Enter, with its modifier, the one on the
                            // keypad.
                            for (const char* way : {"click", "Enter", "Space", "keypad Enter", "Enter"}) {
                                SCOPED_TRACE(std::string(way) + " " + std::to_string(++n));
                                const std::string w = way;
                                if (w == "click")
                                    click(Form8->Button1);
                                else if (w == "Space")
                                    press(Qt::Key_Space);
                                else
                                    press(w == "Enter" ? Qt::Key_Return : Qt::Key_Enter,
                                          w == "Enter" ? Qt::NoModifier : Qt::KeypadModifier);
                                settle();
                                // The count shows that the key really clicked OK; the checks after
                                // it would also hold if the key had done nothing.
                                EXPECT_EQ(counter.hides, n);
                                // A failed assertion leaves only these steps, not the test. The
                                // showing is then not closed by them, and its result differs from
                                // the expected 2.
                                ASSERT_TRUE(becameActive(Form8)) << "in front and active again";
                                expectShowingGoesOn(Form8, "Button1");
                                EXPECT_TRUE(Form8->Button1->isDefault());
                            }
                            Form8->removeEventFilter(&counter);
                            Form8->close();
                        }),
              2);
    expectEndedBackInTheMainWindow(Form8);
}

TEST_F(CdPrompt, TheCloseBoxEndsItWithTwoAndItComesBackFocusedWhereItWasLeft)
{
    EXPECT_EQ(showModal(*Form8,
                        [] {
                            // OK is clicked before the move, so the place checked below is that of
                            // a notice which has already hidden and shown itself once.
                            click(Form8->Button1);
                            settle();
                            Form8->move(Form8->pos() + QPoint(-20, 12));
                            Form8->close();
                        }),
              2);
    const QPoint left = Form8->pos();
    // The stored place is 415,335, and the move of -20,12 makes it 395,347.
    EXPECT_EQ(left, QPoint(395, 347));
    // Shown again by the main window's Reset shortcut.
    ASSERT_TRUE(becameActive(Form1));
    bool focused = false;
    QPoint at;
    // The steps are set up before the shortcut is pressed, because press() does not return until
    // the showing is over. For the same reason the values can be compared directly after it.
    onceShown(Form8, [&] {
        at = Form8->pos();
        focused = focusedName() == QStringLiteral("Button1");
        Form8->close();
    });
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(at, left);
    EXPECT_TRUE(focused);
    expectEndedBackInTheMainWindow(Form8);
}

// ---------------------------------------------------------------------------
// Form2: the About window

TEST_F(About, ItsControlsAreAtTheirStoredPlaces)
{
    EXPECT_EQ(Form2->Bevel1->bounds(), QRect(1, 0, 285, 153));
    EXPECT_EQ(Form2->GroupBox1->geometry(), QRect(8, 2, 274, 143));
    EXPECT_EQ(Form2->GroupBox1->caption(), QString());
    EXPECT_EQ(Form2->Label1->caption(), QStringLiteral("Version 1.00"));
    EXPECT_EQ(Form2->Label1->bounds().topLeft(), QPoint(72, 16));
    EXPECT_EQ(Form2->Label2->caption(), QStringLiteral("April 19, 1999"));
    EXPECT_EQ(Form2->Label2->bounds().topLeft(), QPoint(72, 32));
    EXPECT_EQ(Form2->Label6->parentControl(), Form2->GroupBox1);
    EXPECT_EQ(Form2->Button1->caption(), QStringLiteral("OK"));
    EXPECT_EQ(Form2->Button1->modalResult(), 1);
    // Mapped to the window's surface, the place is in window coordinates whatever the button's
    // parent is. The corner at 200,18 is used again below to tell whether OK is drawn as the
    // default button.
    EXPECT_EQ(Form2->Button1->mapTo(Form2->surface(), QPoint(0, 0)), QPoint(200, 18));
    EXPECT_EQ(Form2->Button1->size(), QSize(75, 25));
    EXPECT_EQ(Form2->BitBtn1->geometry(), QRect(16, 16, 49, 49));
    EXPECT_EQ(Form2->BitBtn1->caption(), QString());
    // Clicking the picture button therefore ends nothing, which a later test relies on.
    EXPECT_EQ(Form2->BitBtn1->modalResult(), 0);
    EXPECT_EQ(Form2->BitBtn1->glyph().size(), QSize(35, 36));
}

TEST_F(About, TheNoticesNameNoOtherProductAndTheAddressIsABlueUnderlinedPlainLabel)
{
    // The rights holder, the trademark and the address are this program's own.
    for (TLabel* label : {Form2->Label3, Form2->Label4, Form2->Label6}) {
        SCOPED_TRACE(label->name().toStdString());
        EXPECT_TRUE(label->caption().contains(QStringLiteral("quelt"))) << label->caption().toStdString();
    }
    EXPECT_EQ(Form2->Label5->caption(), QStringLiteral("All rights reserved worldwide."));
    for (TLabel* label : {Form2->Label3, Form2->Label4, Form2->Label5, Form2->Label6})
        EXPECT_EQ(label->bounds().size(), label->measuredSize())
            << label->name().toStdString() << ": the stored size fits the text";
    EXPECT_EQ(Form2->Label6->fontColour(), QColor(kBlue));
    EXPECT_TRUE(Form2->Label6->controlFont().underline());
    EXPECT_TRUE(Form2->Label6->caption().startsWith(QStringLiteral("http://")));
    // A result of -1 means that nothing in the steps ended the showing; the 1 of OK or the 2 of a
    // close request would fail here.
    EXPECT_EQ(showModal(*Form2,
                        [&] {
                            settle();
                            const QImage image = client(Form2);
                            const QRect at = windowRect(Form2, Form2->Label6);
                            const QRect ink = boxOf(image, at, kBlue);
                            // Enough blue and no black at all show that the text is drawn in the
                            // label's colour and not in the usual one.
                            EXPECT_GT(countOf(image, at, kBlue), 50);
                            EXPECT_EQ(countOf(image, at, kBlack), 0);
                            // The underline: one blue row across the text.
                            int longest = 0;
                            // The blue pixels of each row are counted over the width of the text.
                            // Rows of letters have gaps, so only an underline can fill a row, with
                            // one pixel allowed to be missing.
                            for (int y = ink.top(); y <= ink.bottom(); ++y)
                                longest =
                                    std::max(longest, countOf(image, QRect(ink.left(), y, ink.width(), 1), kBlue));
                            EXPECT_GE(longest, ink.width() - 1);
                            // A click on it does nothing.
                            clickAt(Form2->GroupBox1, Form2->Label6->bounds().center());
                            // OK still has the focus, so the click on the label neither took it
                            // nor opened anything.
                            expectShowingGoesOn(Form2, "Button1");
                        }),
              -1);
}

TEST_F(About, TheBevelGroupFrameAndPictureButtonAreDrawnAsStacked)
{
    showModal(*Form2, [] {
        settle();
        const QImage image = client(Form2);
        // The bevel's sunken outline from window point 1,0 to 285,152.
        EXPECT_EQ(countOther(image, QRect(1, 0, 1, 153), kShadow, "bevel left"), 0);
        // The bevel covers columns 1 to 285 and rows 0 to 152. The dark top row stops at 284,
        // because the corner at 285 belongs to the light right edge; likewise the light bottom row
        // starts at 2, as column 1 is dark down to the end.
        EXPECT_EQ(countOther(image, QRect(1, 0, 284, 1), kShadow, "bevel top"), 0);
        EXPECT_EQ(countOther(image, QRect(285, 0, 1, 153), kLight, "bevel right"), 0);
        EXPECT_EQ(countOther(image, QRect(2, 152, 284, 1), kLight, "bevel bottom"), 0);
        // The strip is 6 wide, columns 2 to 7: the bevel's edge is column 1 and the group box
        // begins at column 8.
        EXPECT_EQ(countOther(image, QRect(2, 1, 6, 151), kFace, "between bevel and group"), 0);
        // The client area is 286 by 154, so the column at 0 and the row at 153 are all that lies
        // outside the bevel.
        EXPECT_EQ(countOther(image, QRect(0, 0, 1, 154), kFace, "left of the bevel"), 0);
        EXPECT_EQ(countOther(image, QRect(0, 153, 286, 1), kFace, "below the bevel"), 0);
        // The group box without caption: an unbroken etched top edge.
        EXPECT_EQ(countOther(image, QRect(8, 7, 273, 1), kShadow, "group top edge"), 0);
        // The highlight runs one row below the dark line and one column further right. The line
        // itself is at row 7 although the group box begins at row 2.
        EXPECT_EQ(countOther(image, QRect(9, 8, 271, 1), kLight, "group top edge's highlight"), 0);
        // The picture button lies above the group box: its bevel shows whole.
        EXPECT_EQ(Form2->surface()->childAt(QPoint(17, 17)), Form2->BitBtn1);
        // The button covers 16 to 64 both ways, 16 + 49 - 1. Its corners are light at the top
        // left, and black with a grey pixel inside it at the bottom right, which is a raised
        // button without the default frame.
        EXPECT_EQ(image.pixel(16, 16), kLight);
        EXPECT_EQ(image.pixel(64, 64), kBlack);
        EXPECT_EQ(image.pixel(63, 63), kShadow);
        saveScreenshot(Form2, QStringLiteral("about"));
    });
}

TEST_F(About, ThePictureIsCentredWithItsLightGreyBackgroundTransparent)
{
    // The picture as stored: a bitmap after a 4-byte length.
    const auto text = ResourceDescriptionSource().find("TForm2");
    ASSERT_TRUE(text);
    auto root = desc::parseDescription(*text);
    desc::validateDescription(root, "TForm2");
    const auto& bytes = root.findDescendant("BitBtn1")->find(desc::SettingId::GlyphData)->value.asBinary();
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(bytes.data() + 4, int(bytes.size() - 4), "BMP"));
    // In this format every pixel has an alpha of FF, so the stored picture can be compared with
    // the drawn one value by value.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(35, 36));
    // The bottom left pixel of the 36 rows gives the colour that is to be transparent.
    const QRgb background = picture.pixel(0, 35);
    // The background equals the usual face colour, so on a button of that colour a transparent
    // background and a painted one look alike. This is why the lime face is tried as well.
    ASSERT_EQ(background, kFace);

    showModal(*Form2, [&] {
        // With another face colour the transparent pixels show it.
        for (QRgb face : {kFace, kLime}) {
            SCOPED_TRACE(face == kFace ? "light grey face" : "lime face");
            QPalette palette = QApplication::palette();
            palette.setColor(QPalette::Button, QColor(face));
            Form2->BitBtn1->setPalette(palette);
            const QImage image = look(Form2->BitBtn1);
            // Where the emblem lies on the button.
            std::vector<QPoint> fits;
            // The offsets go up to 13 down and 14 across, the room a picture of 35 by 36 leaves on
            // a button of 49 by 49.
            for (int dy = 0; dy + 36 <= 49; ++dy)
                for (int dx = 0; dx + 35 <= 49; ++dx) {
                    bool fit = true;
                    for (int y = 0; y < 36 && fit; ++y)
                        for (int x = 0; x < 35 && fit; ++x) {
                            const QRgb p = picture.pixel(x, y);
                            // A background pixel has to show the face colour and any other its
                            // own. The first mismatch ends both loops through their conditions and
                            // rules the offset out.
                            fit = image.pixel(dx + x, dy + y) == (p == background ? face : p);
                        }
                    if (fit)
                        fits.emplace_back(dx, dy);
                }
            // No fit means that the emblem is altered, cut or not transparent. A single one makes
            // its place certain, which the centring below needs.
            ASSERT_EQ(fits.size(), 1u) << "the emblem shows, its background in the face colour";
            const QPoint at = fits.front();
            // The space on the left is compared with that on the right: at 7 the right has 49 - 35
            // - 7 = 7. Down there are 13 pixels to share, which cannot be halved, so 6 and 7 have
            // to pass and a difference of 1 is allowed.
            EXPECT_LE(std::abs(at.x() - (49 - 35 - at.x())), 1) << "centred across";
            EXPECT_LE(std::abs(at.y() - (49 - 36 - at.y())), 1) << "centred down";
        }
        // An empty palette drops the colour set above, and the button takes the inherited one
        // again.
        Form2->BitBtn1->setPalette(QPalette());
    });
}

TEST_F(About, OkHasTheFocusFirstAndTabMovesBetweenOkAndThePictureButton)
{
    EXPECT_EQ(showModal(*Form2,
                        [&] {
                            EXPECT_EQ(focusedName(), QStringLiteral("Button1"));
                            EXPECT_TRUE(Form2->Button1->isDefault());
                            EXPECT_FALSE(Form2->BitBtn1->isDefault());
                            // This is the top left corner of OK, which the default frame draws
                            // black and a plain button light.
                            EXPECT_EQ(client(Form2).pixel(200, 18), kBlack) << "drawn as the default button";
                            std::vector<std::string> walk;
                            // Two stops alternate, so two steps in either direction come back to
                            // OK. Qt reports Shift+Tab as Key_Backtab.
                            for (auto [key, mods] : Keys{{Qt::Key_Tab, {}},
                                                         {Qt::Key_Tab, {}},
                                                         {Qt::Key_Backtab, Qt::ShiftModifier},
                                                         {Qt::Key_Backtab, Qt::ShiftModifier}}) {
                                press(key, mods);
                                walk.push_back(focusedName().toStdString());
                            }
                            EXPECT_EQ(walk, (std::vector<std::string>{"BitBtn1", "Button1", "BitBtn1", "Button1"}));
                            // The walk has ended on OK, so Space clicks it and the showing ends
                            // with 1.
                            press(Qt::Key_Space);
                        }),
              1);
    expectEndedBackInTheMainWindow(Form2);
    EXPECT_EQ(showModal(*Form2, [] { press(Qt::Key_Return); }), 1);
}

TEST_F(About, TheClickThatAsksForContextHelpDoesNothing)
{
    struct Case {
        const char* what;
        QWidget* widget;
    };
    for (const Case& c : {Case{"the picture button", Form2->BitBtn1}, Case{"OK", Form2->Button1},
                          Case{"the frame", Form2->GroupBox1}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(showModal(*Form2,
                            [&] {
                                ASSERT_EQ(focusedName(), QStringLiteral("Button1"));
                                // Shift+F1 is Qt's key for starting the help mode, in which the
                                // next click asks about a widget.
                                press(Qt::Key_F1, Qt::ShiftModifier);
                                // Without the mode the click would be an ordinary one, and on OK
                                // it would end the showing before anything is checked.
                                ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
                                click(c.widget);
                                settle();
                                EXPECT_FALSE(QWhatsThis::inWhatsThisMode()) << "one click ends the help mode";
                                EXPECT_TRUE(Form2->inModalShowing()) << "OK was not clicked";
                                // The click must not move the focus either, even when it falls on
                                // the picture button, which otherwise takes it.
                                EXPECT_EQ(focusedName(), QStringLiteral("Button1"));
                                press(Qt::Key_Return);
                            }),
                  1)
            << "Enter still clicks OK";
    }
}

TEST_F(About, ClickingThePictureButtonFocusesItAndEndsNothing)
{
    EXPECT_EQ(showModal(*Form2,
                        [&] {
                            click(Form2->BitBtn1);
                            expectShowingGoesOn(Form2, "BitBtn1");
                            EXPECT_FALSE(Form2->Button1->isDefault()) << "OK is drawn plain";
                            EXPECT_TRUE(Form2->BitBtn1->isDefault());
                            settle();
                            // The corner that was black while OK was the default is light now: the
                            // default frame has moved to the picture button with the focus.
                            EXPECT_EQ(client(Form2).pixel(200, 18), kLight);
                            // Enter and Space both act on the focused picture button, whose modal
                            // result is 0, and no button answers Escape. The showing has to
                            // outlast all three.
                            press(Qt::Key_Return);
                            press(Qt::Key_Space);
                            press(Qt::Key_Escape);
                            expectShowingGoesOn(Form2, "BitBtn1");
                            Form2->close();
                        }),
              2);
    expectEndedBackInTheMainWindow(Form2);
    // The second showing opens with the focus where it was left.
    EXPECT_EQ(showModal(*Form2,
                        [&] {
                            expectShowingGoesOn(Form2, "BitBtn1");
                            // The focus starts on the picture button, where Enter ends nothing, so
                            // Tab brings it to OK first.
                            press(Qt::Key_Tab);
                            press(Qt::Key_Return);
                        }),
              1);
}

// ---------------------------------------------------------------------------
// What the three have in common, one suite over a description of each

struct HelpNoticeWindow {
    // The form is looked up at each call and not stored, because the program is started anew for
    // each test.
    static TForm& form() { return *Form3; }
    static TButton* ok() { return Form3->Button1; }
    static QString title() { return QStringLiteral("ERROR!"); }
    static QPoint place() { return {347, 316}; }
    static QSize size() { return {344, 48}; }
    static bool helpBox() { return false; }
    // The key that makes the main window show this notice.
    static Keys shortcut() { return {{Qt::Key_F1, {}}}; }
    // Keys that take no part in it: no cancel button, one Tab stop.
    static Keys inert() { return {{Qt::Key_Escape, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Backtab, Qt::ShiftModifier}}; }
};

struct CdPromptWindow {
    static TForm& form() { return *Form8; }
    static TButton* ok() { return Form8->Button1; }
    static QString title() { return QStringLiteral("CDROM ERROR"); }
    static QPoint place() { return {415, 335}; }
    static QSize size() { return {187, 59}; }
    static bool helpBox() { return false; }
    static Keys shortcut() { return {{Qt::Key_R, Qt::ControlModifier}}; }
    // The prompt also has one Tab stop and no cancel button, so the same keys do nothing in it.
    static Keys inert() { return HelpNoticeWindow::inert(); }
};

struct AboutWindow {
    static TForm& form() { return *Form2; }
    static TButton* ok() { return Form2->Button1; }
    static QString title() { return QStringLiteral("About Quelt"); }
    static QPoint place() { return {367, 289}; }
    static QSize size() { return {286, 154}; }
    // This is the one notice of the three whose title bar offers the context help button.
    static bool helpBox() { return true; }
    static Keys shortcut() { return {{Qt::Key_F12, Qt::ControlModifier}}; }
    // Tab moves to the picture button here.
    static Keys inert() { return {{Qt::Key_Escape, {}}}; }
};

// Each test of this suite runs once per window description, reached as TypeParam. A description
// for another notice has to offer the same static members and be added to the type list.
template <class Window>
class Notice : public NoticeTest {};
using NoticeWindows = testing::Types<HelpNoticeWindow, CdPromptWindow, AboutWindow>;
TYPED_TEST_SUITE(Notice, NoticeWindows);

TYPED_TEST(Notice, SitsAtItsPlaceWithAFixedSizeAndACloseBoxOnly)
{
    TForm& form = TypeParam::form();
    EXPECT_EQ(form.windowTitle(), TypeParam::title());
    // The place is read before any showing, so it is the stored one, not one a user has moved the
    // notice to.
    EXPECT_EQ(form.pos(), TypeParam::place());
    // The size is that of the client area, without the title bar and the frame.
    EXPECT_EQ(form.clientArea()->size(), TypeParam::size());
    EXPECT_EQ(form.borderStyle(), TForm::BorderStyle::Dialog);
    // Equal smallest and largest sizes leave the window system no room to resize the notice.
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "not resizable";
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(bool(flags & Qt::WindowContextHelpButtonHint), TypeParam::helpBox());
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TYPED_TEST(Notice, ItsInertKeysAndTheMainWindowsShortcutsDoNothingTheCloseRequestGivesTwo)
{
    TForm& form = TypeParam::form();
    struct Way {
        const char* name;
        std::function<void()> close;
    };
    for (const Way& w :
         {Way{"close box", [&] { form.close(); }}, Way{"Alt+F4", [] { press(Qt::Key_F4, Qt::AltModifier); }}}) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(showModal(form,
                            [&] {
                                // The fixture depends on the type parameter here, so its members
                                // are found only through this->.
                                this->pressEverywhere(TypeParam::inert());
                                this->pressEverywhere(kMainShortcuts);
                                // One check covers all the keys sent: a shortcut that got through
                                // would open another notice, move the focus or terminate the
                                // program, and each of these is looked at.
                                this->expectShowingGoesOn(&form, "Button1");
                                EXPECT_TRUE(TypeParam::ok()->isDefault());
                                // The keys before were taken: this one ends the showing.
                                w.close();
                            }),
                  2);
        this->expectEndedBackInTheMainWindow(&form);
    }
}

TYPED_TEST(Notice, ShownAgainByItsShortcutWhereTheUserLeftItWithOkFocused)
{
    TForm& form = TypeParam::form();
    // The steps only move the notice, so the helper ends the showing, hence -1.
    EXPECT_EQ(showModal(form, [&] { form.move(form.pos() + QPoint(31, -17)); }), -1);
    const QPoint left = form.pos();
    // The help notice, for example, goes from 347,316 to 378,299.
    EXPECT_EQ(left, TypeParam::place() + QPoint(31, -17));
    // The shortcut below goes to the active window, so the main window has to be that first.
    ASSERT_TRUE(becameActive(Form1));
    bool focused = false;
    QPoint at;
    // Shown again by its shortcut on the main window, as the user does.
    this->onceShown(&form, [&] {
        at = form.pos();
        focused = focusedName() == QStringLiteral("Button1") && TypeParam::ok()->isDefault();
        form.close();
    });
    for (auto [key, mods] : TypeParam::shortcut())
        press(key, mods);
    // The place was noted inside the second showing, before it closed, so it is where the notice
    // really came up.
    EXPECT_EQ(at, left);
    EXPECT_TRUE(focused);
    this->expectEndedBackInTheMainWindow(&form);
}

// ---------------------------------------------------------------------------
// All three

TEST_F(Notices, EachShortcutShowsItsNoticeModallyAndItsEndGivesTheMainWindowBack)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        TForm* notice;
        std::function<void()> end;
        int result;
    };
    for (const Case& c : {Case{Qt::Key_F1, {}, Form3, [] { press(Qt::Key_Return); }, 1},
                          Case{Qt::Key_R, Qt::ControlModifier, Form8, [] { Form8->close(); }, 2},
                          Case{Qt::Key_F12, Qt::ControlModifier, Form2, [] { press(Qt::Key_Return); }, 1}}) {
        SCOPED_TRACE(c.notice->windowTitle().toStdString());
        // The second round shows that the first left nothing behind that keeps the notice from
        // being shown again.
        for (int n = 1; n <= 2; ++n) {
            SCOPED_TRACE(n);
            // If the shortcut shows nothing, the steps do not run and these starting values fail
            // the expectations below.
            int result = -1;
            bool mainDisabled = false;
            std::string focus;
            // Inside the showing the shortcut started: the main window blocked, OK focused.
            onceShown(c.notice, [&] {
                mainDisabled = !Form1->isEnabled();
                focus = focusedName().toStdString();
                c.end();
                // The result is read right after the ending step, while still inside the showing,
                // because the shortcut's press returns no result.
                result = c.notice->ModalResult();
            });
            press(c.key, c.mods);
            EXPECT_EQ(result, c.result);
            EXPECT_TRUE(mainDisabled);
            EXPECT_EQ(focus, "Button1");
            expectEndedBackInTheMainWindow(c.notice);
        }
    }
}

} // namespace
