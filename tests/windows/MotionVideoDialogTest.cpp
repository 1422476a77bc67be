// SPDX-License-Identifier: LGPL-2.1-or-later
// The motion video settings dialog: its first state, the check box with the
// blank mnemonic, the check box that reads as a frame's caption and the keys
// inside it; what it shares with the other settings dialogs (its place, how a
// showing ends) runs in the SettingsDialog suite.
#include "support/SettingsDialogs.h"

#include "kit/input/Mnemonic.h"
#include "kit/kinds/TButton.h"
#include "kit/kinds/TCheckBox.h"
#include "kit/kinds/TGroupBox.h"
#include "kit/kinds/TLabel.h"
#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TRadioButton.h"
#include "kit/kinds/TTabSheet.h"
#include "windows/Unit7.h"

#include <QCheckBox>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::test;

namespace {

// The single ampersand belongs to the stored text. The drawn caption drops it, which leaves the
// blank before it and the blank after it side by side.
const QString kBlackAndWhite = QStringLiteral("Black & White Only (videos display without color)");

// The helpers draw a reference check box and reduce two pictures to the rectangle in which they
// differ, so a test can measure a mnemonic's underline without knowing where the style puts the
// text.
class MotionVideoDialogTest : public DialogTest<TForm7, Form7> {
protected:
    // The pixels where two pictures of the same size differ.
    static QRect difference(const QImage& a, const QImage& b)
    {
        // The rectangle starts out null, and uniting a null rectangle with a pixel gives just that
        // pixel. Equal pictures thus return an empty rectangle; differing pixels at 40,12 to 42,12
        // return one at 40,12 that is 3 wide and 1 high.
        QRect out;
        // The loop runs over the size of the first picture and reads the second at the same
        // points, so both have to be of one size.
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    out |= QRect(x, y, 1, 1);
        return out;
    }
    // A plain check box drawn as CheckBox1 is, with another caption.
    static QImage drawnAsCheckBox1(const QString& caption)
    {
        // The reference has no parent to inherit a look from. Font, palette, background filling
        // and check state are therefore copied, as a difference in one of them would show up
        // beside the underline.
        QCheckBox box(caption);
        box.setFont(Form7->CheckBox1->font());
        box.setPalette(Form7->CheckBox1->palette());
        box.setAutoFillBackground(Form7->CheckBox1->autoFillBackground());
        box.setChecked(Form7->CheckBox1->isChecked());
        // An equal size puts indicator and text at the same pixels, which the comparison point by
        // point relies on.
        box.resize(Form7->CheckBox1->size());
        return look(&box);
    }
};

TEST_F(MotionVideoDialogTest, TheFirstShowingHasTheFocusOnTheTabAndTheStoredSettings)
{
    // The steps run inside the dialog's showing, and the Close() at their end is what ends it. The
    // tests below follow the same pattern unless a button ends the showing for them.
    show([] {
        EXPECT_EQ(focusedName(), QStringLiteral("PageControl1"));
        // The page control is the one named as focused, but the widget that holds Qt's focus is
        // its tab row.
        EXPECT_TRUE(Form7->PageControl1->tabRow()->hasFocus());
        EXPECT_FALSE(Form7->CheckBox1->isChecked());
        EXPECT_TRUE(Form7->CheckBox2->isChecked());
        EXPECT_EQ(Form7->CheckBox1->text(), kBlackAndWhite);
        EXPECT_EQ(Form7->CheckBox2->text(), QStringLiteral("Enable full motion Audio effects and music"));
        EXPECT_EQ(Form7->GroupBox1->caption(), QStringLiteral("Video Settings"));
        // One button of each pair is checked at first: Stereo of the channel pair and 8-Bit
        // Samples of the sample pair. Other tests here build on this state.
        const std::vector<std::tuple<TRadioButton*, QString, bool>> radios{
            {Form7->RadioButton1, QStringLiteral("Mono"), false},
            {Form7->RadioButton2, QStringLiteral("Stereo"), true},
            {Form7->RadioButton3, QStringLiteral("8-Bit Samples"), true},
            {Form7->RadioButton4, QStringLiteral("16-Bit Samples"), false}};
        for (const auto& [radio, text, checked] : radios) {
            EXPECT_EQ(radio->text(), text);
            EXPECT_EQ(radio->isChecked(), checked) << text.toStdString();
        }
        EXPECT_EQ(Form7->Label3->caption(), QStringLiteral("functions that quelt performs"));
        EXPECT_EQ(Form7->Label4->caption(),
                  QStringLiteral("If your full motion video stutters, appears sluggish or is out of sync with the "))
            << "the trailing blank is kept";
        EXPECT_EQ(Form7->Label7->caption(),
                  QStringLiteral("Using 8-Bit Samples and choosing Mono can improve performance greatly."));
        Form7->Close();
    });
}

TEST_F(MotionVideoDialogTest, AClickOnALabelOrAFrameLeavesTheFocusOnCancelForSpace)
{
    // The point is in the coordinates of the widget beside it. The label is given by a point on
    // its page, because childAt finds no widget there and the click lands on the page itself.
    struct Case {
        const char* what;
        QWidget* widget;
        QPoint at;
    };
    for (const Case& c : {Case{"a label", Form7->TabSheet1, Form7->Label2->bounds().center()},
                          Case{"a frame", Form7->GroupBox2, QPoint(3, Form7->GroupBox2->height() - 4)},
                          Case{"the empty page", Form7->TabSheet1,
                               QPoint(Form7->TabSheet1->width() - 4, Form7->TabSheet1->height() - 4)}}) {
        SCOPED_TRACE(c.what);
        // Taken before the showing and compared after it, so a setting that Space changed by way
        // of the blank mnemonic would be noticed.
        const State before = state();
        EXPECT_EQ(show([&] {
                      // Cancel has the focus before the click. Had the click moved it to a frame,
                      // Space would fire the mnemonic of CheckBox1 instead of pressing Cancel, and
                      // the showing would not end with 1.
                      Form7->Button2->takeFocus();
                      ASSERT_EQ(c.widget->childAt(c.at), nullptr) << "the point lies on nothing else";
                      clickAt(c.widget, c.at);
                      settle();
                      EXPECT_EQ(focusedName(), QStringLiteral("Button2"));
                      // No Close() follows: Space on Cancel has to end the showing by itself.
                      press(Qt::Key_Space);
                  }),
                  1)
            << "Space pressed Cancel";
        EXPECT_EQ(state(), before) << "Black & White Only kept its state";
    }
}

TEST_F(MotionVideoDialogTest, TheAmpersandMakesTheBlankAfterItTheMnemonicAndIsNotShown)
{
    // The character after the ampersand is the mnemonic, whichever it is, and in this caption that
    // is a blank.
    EXPECT_EQ(mnemonicOf(Form7->CheckBox1->caption()), std::optional<QChar>(u' '));
    EXPECT_EQ(shownCaption(Form7->CheckBox1->caption()),
              QStringLiteral("Black  White Only (videos display without color)"));
    show([] {
        settle();
        const QImage shown = look(Form7->CheckBox1);
        // The reference has both blanks written out and no ampersand, so it is drawn without an
        // underline.
        const QImage plain = drawnAsCheckBox1(QStringLiteral("Black  White Only (videos display without color)"));
        // This second reference marks where the text begins. Its underline lies under the first
        // letter, so the width of the indicator and the gap after it need not be known.
        const QImage firstUnderlined =
            drawnAsCheckBox1(QStringLiteral("&Black  White Only (videos display without color)"));
        // The sizes have to agree before difference() may read both pictures at the same points.
        ASSERT_EQ(shown.size(), plain.size());
        // Shown as "Black", two blanks, "White": it differs from that only by an underline.
        const QRect underline = difference(shown, plain);
        // An empty rectangle has no meaningful place or width, so the measurements below need a
        // real difference first.
        ASSERT_FALSE(underline.isEmpty()) << "no mnemonic is underlined";
        EXPECT_LE(underline.height(), 2) << "more than an underline differs";
        const QFontMetrics metrics(Form7->CheckBox1->font());
        EXPECT_NEAR(underline.width(), metrics.horizontalAdvance(u' '), 1) << "the underline is one blank wide";
        // It lies under the second blank: "Black " further right than an underline under the "B".
        const QRect underB = difference(firstUnderlined, plain);
        ASSERT_FALSE(underB.isEmpty());
        // Five letters and one blank come before the underlined blank, so its underline starts the
        // advance of these six characters right of the one under the "B", give or take a pixel of
        // rounding.
        EXPECT_NEAR(underline.left() - underB.left(), metrics.horizontalAdvance(QStringLiteral("Black ")), 1);
        EXPECT_EQ(underline.top(), underB.top());
        Form7->Close();
    });
}

TEST_F(MotionVideoDialogTest, TheAudioCheckBoxLiesAcrossTheFramesTopEdgeAsItsCaption)
{
    show([] {
        QWidget* page = Form7->TabSheet1;
        // The check box is a child of the page, so its geometry can be used unchanged for
        // childAt() on the page and for cutting it out of the page's picture.
        const QRect box = Form7->CheckBox2->geometry();
        const QRect frame = Form7->GroupBox2->geometry();
        EXPECT_EQ(Form7->CheckBox2->parentControl(), Form7->TabSheet1);
        EXPECT_EQ(Form7->GroupBox2->caption(), QString());
        // The top row of the frame has to fall between the first and the last row of the check
        // box. The next check wants the frame to stick out on both sides, so that its edge goes on
        // left and right of the caption.
        EXPECT_TRUE(box.top() <= frame.top() && frame.top() <= box.bottom()) << "across the frame's top edge";
        EXPECT_TRUE(frame.left() < box.left() && box.right() < frame.right());
        // Two of the points lie on the rows of the frame's edge near the ends of the check box. If
        // the frame were stacked above it, childAt() would return the frame there.
        for (QPoint at : {box.center(), QPoint(box.left() + 2, frame.top()), QPoint(box.right() - 2, frame.top() + 1)})
            EXPECT_EQ(page->childAt(at), Form7->CheckBox2) << at.x() << "," << at.y();
        // Nothing of the frame's edge shows through it.
        const QImage onPage = look(page).copy(box);
        // The cut from the page holds whatever is drawn below the check box too, so it equals the
        // check box's own picture only if that covers its whole rectangle.
        EXPECT_TRUE(onPage == look(Form7->CheckBox2)) << "the frame's edge shows through the check box";
        Form7->Close();
    });
}

TEST_F(MotionVideoDialogTest, TabAndShiftTabRunThroughTheStopsAndWrap)
{
    // CheckBox1's frame comes first by TabOrder, though it is described later.
    const Names stops{"PageControl1", "CheckBox1", "CheckBox2", "RadioButton2", "RadioButton3", "Button1", "Button2"};
    // A radio pair has one stop, its checked button. RadioButton2 and RadioButton3 are checked at
    // first, which is why RadioButton1 and RadioButton4 are missing from the list.
    show([&] {
        expectTabCycle(stops);
        Form7->Close();
    });
}

TEST_F(MotionVideoDialogTest, ArrowKeysFromTheAudioCheckBoxReachTheFramesWithoutAFocusMark)
{
    struct Case {
        Qt::Key key;
        // A pointer to member is resolved against Form7 when the loop uses it, inside the showing.
        TGroupBox* TForm7::*frame;
    };
    show([] {
        for (const Case& c : {Case{Qt::Key_Down, &TForm7::GroupBox2}, Case{Qt::Key_Up, &TForm7::GroupBox1}}) {
            TGroupBox* frame = Form7->*(c.frame);
            SCOPED_TRACE(frame->name().toStdString());
            // The focus is set again in each round, because the arrow key of the round before left
            // it on a frame.
            Form7->CheckBox2->takeFocus();
            settle();
            // The reference is taken while the focus is on CheckBox2, so it shows the frame as it
            // looks without the focus.
            const QImage unfocused = look(frame);
            press(c.key);
            EXPECT_EQ(focusedName(), frame->name());
            settle();
            EXPECT_TRUE(look(frame) == unfocused) << "a focus mark shows on the frame";
            EXPECT_TRUE(Form7->CheckBox2->isChecked()) << "an arrow key toggles nothing";
        }
        Form7->Close();
    });
}

TEST_F(MotionVideoDialogTest, SpaceOnAFrameFiresTheBlankMnemonic)
{
    // Each arrow gets its own showing. CheckBox1 goes from unchecked to checked and back in it, so
    // both rounds start from the same state.
    for (Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up}) {
        SCOPED_TRACE(arrow == Qt::Key_Down ? "GroupBox2" : "GroupBox1");
        show([&] {
            Form7->CheckBox2->takeFocus();
            press(arrow);
            // Had the arrow left the focus on CheckBox2, Space would simply toggle that check box
            // and say nothing about the mnemonic.
            ASSERT_NE(focusedName(), QStringLiteral("CheckBox2"));
            press(Qt::Key_Space);
            // The mnemonic does two things at once: it moves the focus to CheckBox1 and toggles
            // it.
            EXPECT_EQ(focusedName(), QStringLiteral("CheckBox1"));
            EXPECT_TRUE(Form7->CheckBox1->isChecked());
            EXPECT_TRUE(Form7->CheckBox2->isChecked());
            // Now Space is the focused check box's own.
            press(Qt::Key_Space);
            EXPECT_FALSE(Form7->CheckBox1->isChecked());
            Form7->Close();
        });
    }
}

TEST_F(MotionVideoDialogTest, AltSpaceNeverFiresTheBlankMnemonic)
{
    show([] {
        // The two frames come first, as there Space without Alt does fire the mnemonic. The others
        // stand for the tab row, a check box, a radio button and a push button, which Space
        // without Alt could act on itself.
        for (const char* from : {"GroupBox2", "GroupBox1", "PageControl1", "CheckBox2", "RadioButton2", "Button1"}) {
            SCOPED_TRACE(from);
            Form7->findObject(QString::fromLatin1(from))->takeFocus();
            const auto before = state();
            press(Qt::Key_Space, Qt::AltModifier);
            EXPECT_EQ(focusedName().toStdString(), from);
            EXPECT_EQ(state(), before);
            // On Button1 a Space taken as a press of the button could end the showing, so it is
            // checked that the showing still runs.
            EXPECT_TRUE(showingRuns());
        }
        Form7->Close();
    });
}

TEST_F(MotionVideoDialogTest, InsideEachRadioFrameArrowsPassOnlyBetweenItsTwoButtons)
{
    // The lists hold the names focused after each key press, not the starting button.
    struct Case {
        TRadioButton* TForm7::*first;
        Names down, up;
    };
    show([] {
        for (const Case& c : {Case{&TForm7::RadioButton1,
                                   {"RadioButton2", "RadioButton1", "RadioButton2"},
                                   {"RadioButton1", "RadioButton2"}},
                              Case{&TForm7::RadioButton3,
                                   {"RadioButton4", "RadioButton3", "RadioButton4"},
                                   {"RadioButton3", "RadioButton4"}}}) {
            SCOPED_TRACE((Form7->*(c.first))->name().toStdString());
            (Form7->*(c.first))->takeFocus();
            // Three presses pass the end of the pair once: from RadioButton1 to 2, around to 1,
            // and to 2 again. The two presses of Up then start from RadioButton2 and go to 1 and
            // around to 2.
            EXPECT_EQ(walk(3, Qt::Key_Down), c.down);
            EXPECT_EQ(walk(2, Qt::Key_Up), c.up);
        }
        Form7->Close();
    });
}

TEST_F(MotionVideoDialogTest, TheChannelAndSamplePairsAreSeparateGroups)
{
    show([] {
        // The checked pair starts as 2 and 3 and goes through 1 and 3, then 1 and 4, to 2 and 4.
        // Each step changes one group, and the other has to keep its button.
        tick(Form7->RadioButton1);
        EXPECT_TRUE(Form7->RadioButton1->isChecked());
        EXPECT_FALSE(Form7->RadioButton2->isChecked());
        EXPECT_TRUE(Form7->RadioButton3->isChecked());
        EXPECT_FALSE(Form7->RadioButton4->isChecked());
        tick(Form7->RadioButton4);
        EXPECT_TRUE(Form7->RadioButton4->isChecked());
        EXPECT_FALSE(Form7->RadioButton3->isChecked());
        EXPECT_TRUE(Form7->RadioButton1->isChecked());
        tick(Form7->RadioButton2);
        EXPECT_TRUE(Form7->RadioButton2->isChecked());
        EXPECT_FALSE(Form7->RadioButton1->isChecked());
        EXPECT_TRUE(Form7->RadioButton4->isChecked());
        Form7->Close();
    });
}

// --- for the SettingsDialog suite ---

struct MotionVideo {
    static TForm7& form() { return *Form7; }
    static QString title() { return QStringLiteral("quelt Motion Video Settings"); }
    static constexpr QPoint place{305, 169};
    static constexpr QSize size{405, 432};
    static QStringList tabs() { return {QStringLiteral("General")}; }
    static QStringList screenshots() { return {QStringLiteral("motion-video")}; }
    // These are the Tab stops of the first state without the two push buttons, and GroupBox2,
    // which the arrow keys can reach.
    static Names inert()
    {
        return {"PageControl1", "CheckBox1", "CheckBox2", "RadioButton2", "RadioButton3", "GroupBox2"};
    }
    // Of each radio pair it picks the button that is not checked at first, Mono and 16-Bit
    // Samples, as ticking the checked one would change nothing.
    static void change()
    {
        tick(Form7->CheckBox1);
        tick(Form7->CheckBox2);
        tick(Form7->RadioButton1);
        tick(Form7->RadioButton4);
    }
    // This has to agree with change(): CheckBox1 is unchecked at first and checked after one tick.
    static inline const std::pair<std::string, std::string> changed{"CheckBox1", "enabled checked"};
    // The last control that change() ticks, so the two have to be altered together.
    static Control* leftOn() { return Form7->RadioButton4; }
    // It goes back to Stereo, which differs from the Mono that change() has set.
    static void changeAgain() { tick(Form7->RadioButton2); }
    static void changeOnceMore() { tick(Form7->CheckBox2); }
    static TCheckBox* kept() { return Form7->CheckBox1; }
};

// The suite reads the dialog's particulars through the static members of the struct above, so
// their names and types have to match what it uses.
INSTANTIATE_TYPED_TEST_SUITE_P(MotionVideo, SettingsDialog, MotionVideo);

} // namespace
