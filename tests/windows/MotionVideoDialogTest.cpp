// The motion video settings dialog: its place, first state, the check box
// with the blank mnemonic, the check box that reads as a frame's caption,
// the keys inside it and how a showing ends.
#include "support/Helpers.h"

#include "ui/Mnemonic.h"
#include "ui/kinds/TButton.h"
#include "ui/kinds/TCheckBox.h"
#include "ui/kinds/TGroupBox.h"
#include "ui/kinds/TLabel.h"
#include "ui/kinds/TPageControl.h"
#include "ui/kinds/TRadioButton.h"
#include "ui/kinds/TTabSheet.h"
#include "windows/Unit1.h"
#include "windows/Unit7.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollArea>
#include <QTabBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <map>

using namespace quelt;
using namespace quelt::test;

namespace {

using Names = std::vector<std::string>;

const QString kBlackAndWhite = QStringLiteral("Black & White Only (videos display without color)");

class MotionVideoDialogTest : public testing::Test {
protected:
    void SetUp() override { startProgram(); }
    void TearDown() override { endProgram(); }

    static int show(const std::function<void()>& interaction)
    {
        // As the user opens it: from the main window, once that is active again.
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }));
        return showModal(*Form7, [&] {
            // The dialog's window counts as active while the main window still is (it is
            // transient for it): the interaction waits until the dialog really is.
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == Form7; }));
            interaction();
        });
    }
    static Names walk(int steps, Qt::Key key = Qt::Key_Tab, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Names names;
        for (int i = 0; i < steps; ++i) {
            press(key, mods);
            names.push_back(focusedName().toStdString());
        }
        return names;
    }
    static void tick(QWidget* button) { clickAt(button, QPoint(6, button->height() / 2)); }
    static std::map<std::string, std::string> state()
    {
        std::map<std::string, std::string> out;
        for (Control* c : Form7->objects())
            if (auto* b = qobject_cast<QAbstractButton*>(c->widget()); b && b->isCheckable())
                out[c->name().toStdString()] = std::string(b->isEnabled() ? "enabled" : "disabled") +
                                               (b->isChecked() ? " checked" : " unchecked");
        return out;
    }
    static bool showingRuns() { return Form7->isVisible() && Form7->inModalShowing() && Form7->ModalResult() == mrNone; }

    // The pixels where two pictures of the same size differ.
    static QRect difference(const QImage& a, const QImage& b)
    {
        QRect out;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    out |= QRect(x, y, 1, 1);
        return out;
    }
    // A plain check box drawn as CheckBox1 is, with another caption.
    static QImage drawnAsCheckBox1(const QString& caption)
    {
        QCheckBox box(caption);
        box.setFont(Form7->CheckBox1->font());
        box.setPalette(Form7->CheckBox1->palette());
        box.setAutoFillBackground(Form7->CheckBox1->autoFillBackground());
        box.setChecked(Form7->CheckBox1->isChecked());
        box.resize(Form7->CheckBox1->size());
        return look(&box);
    }
};

TEST_F(MotionVideoDialogTest, SitsAtItsPlaceWithAFixedSizeAHelpBoxAndACloseBox)
{
    EXPECT_EQ(Form7->windowTitle(), QStringLiteral("quelt Motion Video Settings"));
    show([] {
        EXPECT_EQ(Form7->pos(), QPoint(305, 169));
        EXPECT_EQ(Form7->clientArea()->size(), QSize(405, 432));
        EXPECT_EQ(Form7->minimumSize(), Form7->maximumSize()) << "fixed size";
        const Qt::WindowFlags flags = Form7->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowContextHelpButtonHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(Form7->PageControl1->count(), 1);
        EXPECT_EQ(Form7->PageControl1->tabText(0), QStringLiteral("General"));
        Form7->Close();
    });
}

TEST_F(MotionVideoDialogTest, TheFirstShowingHasTheFocusOnTheTabAndTheStoredSettings)
{
    show([] {
        EXPECT_EQ(focusedName(), QStringLiteral("PageControl1"));
        EXPECT_TRUE(Form7->PageControl1->tabBar()->hasFocus());
        EXPECT_FALSE(Form7->CheckBox1->isChecked());
        EXPECT_TRUE(Form7->CheckBox2->isChecked());
        EXPECT_EQ(Form7->CheckBox1->text(), kBlackAndWhite);
        EXPECT_EQ(Form7->CheckBox2->text(), QStringLiteral("Enable full motion Audio effects and music"));
        EXPECT_EQ(Form7->GroupBox1->caption(), QStringLiteral("Video Settings"));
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

TEST_F(MotionVideoDialogTest, TheAmpersandMakesTheBlankAfterItTheMnemonicAndIsNotShown)
{
    EXPECT_EQ(mnemonicOf(Form7->CheckBox1->caption()), std::optional<QChar>(u' '));
    EXPECT_EQ(shownCaption(Form7->CheckBox1->caption()), QStringLiteral("Black  White Only (videos display without color)"));
    show([] {
        settle();
        const QImage shown = look(Form7->CheckBox1);
        const QImage plain = drawnAsCheckBox1(QStringLiteral("Black  White Only (videos display without color)"));
        const QImage firstUnderlined = drawnAsCheckBox1(QStringLiteral("&Black  White Only (videos display without color)"));
        ASSERT_EQ(shown.size(), plain.size());
        // Shown as "Black", two blanks, "White": it differs from that only by an underline.
        const QRect underline = difference(shown, plain);
        ASSERT_FALSE(underline.isEmpty()) << "no mnemonic is underlined";
        EXPECT_LE(underline.height(), 2) << "more than an underline differs";
        const QFontMetrics metrics(Form7->CheckBox1->font());
        EXPECT_NEAR(underline.width(), metrics.horizontalAdvance(u' '), 1) << "the underline is one blank wide";
        // It lies under the second blank: "Black " further right than an underline under the "B".
        const QRect underB = difference(firstUnderlined, plain);
        ASSERT_FALSE(underB.isEmpty());
        EXPECT_NEAR(underline.left() - underB.left(), metrics.horizontalAdvance(QStringLiteral("Black ")), 1);
        EXPECT_EQ(underline.top(), underB.top());
        Form7->Close();
    });
}

TEST_F(MotionVideoDialogTest, TheAudioCheckBoxLiesAcrossTheFramesTopEdgeAsItsCaption)
{
    show([] {
        QWidget* page = Form7->TabSheet1;
        const QRect box = Form7->CheckBox2->geometry();
        const QRect frame = Form7->GroupBox2->geometry();
        EXPECT_EQ(Form7->CheckBox2->parentControl(), Form7->TabSheet1);
        EXPECT_EQ(Form7->GroupBox2->caption(), QString());
        EXPECT_TRUE(box.top() <= frame.top() && frame.top() <= box.bottom()) << "across the frame's top edge";
        EXPECT_TRUE(frame.left() < box.left() && box.right() < frame.right());
        for (QPoint at : {box.center(), QPoint(box.left() + 2, frame.top()), QPoint(box.right() - 2, frame.top() + 1)})
            EXPECT_EQ(page->childAt(at), Form7->CheckBox2) << at.x() << "," << at.y();
        // Nothing of the frame's edge shows through it.
        const QImage onPage = look(page).copy(box);
        EXPECT_TRUE(onPage == look(Form7->CheckBox2)) << "the frame's edge shows through the check box";
        Form7->Close();
    });
}

TEST_F(MotionVideoDialogTest, TabAndShiftTabRunThroughTheStopsAndWrap)
{
    // CheckBox1's frame comes first by TabOrder, though it is described later.
    const Names stops{"PageControl1", "CheckBox1", "CheckBox2", "RadioButton2", "RadioButton3", "Button1", "Button2"};
    show([&] {
        Names forward(stops.begin() + 1, stops.end());
        forward.push_back(stops.front());
        EXPECT_EQ(walk(int(stops.size())), forward);
        EXPECT_EQ(walk(int(stops.size()), Qt::Key_Backtab, Qt::ShiftModifier), Names(stops.rbegin(), stops.rend()));
        Form7->Close();
    });
}

TEST_F(MotionVideoDialogTest, ArrowKeysFromTheAudioCheckBoxReachTheFramesWithoutAFocusMark)
{
    struct Case {
        Qt::Key key;
        TGroupBox* TForm7::*frame;
    };
    show([] {
        for (const Case& c : {Case{Qt::Key_Down, &TForm7::GroupBox2}, Case{Qt::Key_Up, &TForm7::GroupBox1}}) {
            TGroupBox* frame = Form7->*(c.frame);
            SCOPED_TRACE(frame->name().toStdString());
            Form7->CheckBox2->takeFocus();
            settle();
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
    for (Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up}) {
        SCOPED_TRACE(arrow == Qt::Key_Down ? "GroupBox2" : "GroupBox1");
        show([&] {
            Form7->CheckBox2->takeFocus();
            press(arrow);
            ASSERT_NE(focusedName(), QStringLiteral("CheckBox2"));
            press(Qt::Key_Space);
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
        for (const char* from : {"GroupBox2", "GroupBox1", "PageControl1", "CheckBox2", "RadioButton2", "Button1"}) {
            SCOPED_TRACE(from);
            Form7->findObject(QString::fromLatin1(from))->takeFocus();
            const auto before = state();
            press(Qt::Key_Space, Qt::AltModifier);
            EXPECT_EQ(focusedName().toStdString(), from);
            EXPECT_EQ(state(), before);
            EXPECT_TRUE(showingRuns());
        }
        Form7->Close();
    });
}

TEST_F(MotionVideoDialogTest, InsideEachRadioFrameArrowsPassOnlyBetweenItsTwoButtons)
{
    struct Case {
        TRadioButton* TForm7::*first;
        Names down, up;
    };
    show([] {
        for (const Case& c : {Case{&TForm7::RadioButton1, {"RadioButton2", "RadioButton1", "RadioButton2"}, {"RadioButton1", "RadioButton2"}},
                              Case{&TForm7::RadioButton3, {"RadioButton4", "RadioButton3", "RadioButton4"}, {"RadioButton3", "RadioButton4"}}}) {
            SCOPED_TRACE((Form7->*(c.first))->name().toStdString());
            (Form7->*(c.first))->takeFocus();
            EXPECT_EQ(walk(3, Qt::Key_Down), c.down);
            EXPECT_EQ(walk(2, Qt::Key_Up), c.up);
        }
        Form7->Close();
    });
}

TEST_F(MotionVideoDialogTest, TheChannelAndSamplePairsAreSeparateGroups)
{
    show([] {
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

// --- ending a showing ---

TEST_F(MotionVideoDialogTest, OkAndCancelEndTheShowingWithOneTheCloseBoxWithTwo)
{
    struct Case {
        const char* how;
        std::function<void()> end;
        int result;
    };
    for (const Case& c : {Case{"OK", [] { click(Form7->Button1); }, 1}, Case{"Cancel", [] { click(Form7->Button2); }, 1},
                          Case{"Close()", [] { Form7->Close(); }, 2}, Case{"close request", [] { Form7->close(); }, 2}}) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(show(c.end), c.result);
        EXPECT_FALSE(Form7->isVisible());
        EXPECT_TRUE(Form1->isEnabled());
    }
}

TEST_F(MotionVideoDialogTest, EscapeDoesNothingAndEnterEndsOnlyOnOkOrCancel)
{
    const auto before = state();
    EXPECT_EQ(show([] {
                  for (const char* name : {"PageControl1", "CheckBox1", "CheckBox2", "RadioButton2", "RadioButton3", "GroupBox2"}) {
                      SCOPED_TRACE(name);
                      Form7->findObject(QString::fromLatin1(name))->takeFocus();
                      press(Qt::Key_Return);
                      press(Qt::Key_Enter, Qt::KeypadModifier);
                      press(Qt::Key_Escape);
                      settle();
                      EXPECT_TRUE(showingRuns());
                      EXPECT_EQ(focusedName().toStdString(), name);
                  }
              }),
              -1);
    EXPECT_EQ(state(), before);
    for (TButton* b : {Form7->Button1, Form7->Button2}) {
        SCOPED_TRACE(b->name().toStdString());
        EXPECT_EQ(show([b] {
                      b->takeFocus();
                      press(Qt::Key_Return);
                  }),
                  1);
    }
}

TEST_F(MotionVideoDialogTest, ChangesAndTheFocusSurviveTheCloseBoxAndCancel)
{
    std::map<std::string, std::string> left;
    EXPECT_EQ(show([&] {
                  tick(Form7->CheckBox1);
                  tick(Form7->CheckBox2);
                  tick(Form7->RadioButton1);
                  tick(Form7->RadioButton4);
                  left = state();
                  Form7->close();
              }),
              2);
    EXPECT_EQ(left.at("CheckBox1"), "enabled checked");
    EXPECT_EQ(show([&] {
                  EXPECT_EQ(state(), left);
                  EXPECT_EQ(focusedName(), QStringLiteral("RadioButton4"));
                  tick(Form7->RadioButton2);
                  left = state();
                  click(Form7->Button2);
              }),
              1);
    EXPECT_EQ(show([&] {
                  EXPECT_EQ(state(), left);
                  EXPECT_EQ(focusedName(), QStringLiteral("Button2"));
                  Form7->Close();
              }),
              2);
}

TEST_F(MotionVideoDialogTest, AfterAClickOnOkTheNextShowingOpensOnOkSoEnterEndsIt)
{
    EXPECT_EQ(show([] {
                  tick(Form7->CheckBox1);
                  click(Form7->Button1);
              }),
              1);
    bool focusOnOk = false;
    EXPECT_EQ(show([&] {
                  focusOnOk = focusedName() == QStringLiteral("Button1");
                  press(Qt::Key_Return);
              }),
              1);
    EXPECT_TRUE(focusOnOk);
    EXPECT_TRUE(Form7->CheckBox1->isChecked());
}

TEST_F(MotionVideoDialogTest, Screenshot)
{
    show([] {
        settle();
        EXPECT_EQ(look(Form7).size(), QSize(405, 432));
        saveScreenshot(Form7, QStringLiteral("motion-video"));
        Form7->Close();
    });
}

} // namespace
