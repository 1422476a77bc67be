// SPDX-License-Identifier: LGPL-2.1-or-later
// The sound settings dialog: its first state, Tab order, the radio buttons
// and empty frames, and the rate field; what it shares with the other
// settings dialogs (its place, how a showing ends) runs in the SettingsDialog suite.
#include "support/SettingsDialogs.h"

#include "kit/kinds/TButton.h"
#include "kit/kinds/TCheckBox.h"
#include "kit/kinds/TComboBox.h"
#include "kit/kinds/TGroupBox.h"
#include "kit/kinds/TLabel.h"
#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TRadioButton.h"
#include "kit/kinds/TRadioGroup.h"
#include "kit/kinds/TTabSheet.h"
#include "windows/Unit6.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::test;

namespace {

// Looked up through Form6 at each call, so the lambdas below can use it without capturing
// anything.
QLineEdit* field() { return Form6->ComboBox1->lineEdit(); }
// Empties the rate field with the focus in it.
void clearField()
{
    // The click brings the focus into the field; without it Ctrl+A and Delete would go to
    // whichever control has the focus. Selecting everything first makes one Delete enough for text
    // of any length.
    click(field());
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    // A failed ASSERT returns from this helper only: the failure is recorded, but the calling test
    // goes on with its next line.
    ASSERT_EQ(field()->text(), QString());
}
QAbstractItemView* list() { return Form6->ComboBox1->view(); }
void waitListShown()
{
    // Events are handled while waiting, so the list may appear some time after the key press that
    // opens it. As in clearField(), a timeout here does not stop the calling test.
    ASSERT_TRUE(QTest::qWaitFor([] { return list()->isVisible(); }));
}

using SoundDialogTest = DialogTest<TForm6, Form6>;

TEST_F(SoundDialogTest, TheFirstShowingHasTheFocusOnTheTabAndTheStoredSettings)
{
    show([] {
        EXPECT_EQ(focusedName(), QStringLiteral("PageControl1"));
        // focusedName() gives the control, while the keyboard focus itself is on the row of tabs
        // inside it, so both are checked.
        EXPECT_TRUE(Form6->PageControl1->tabRow()->hasFocus());
        EXPECT_EQ(Form6->CheckBox1->text(), QStringLiteral("Enable Sound effects and music"));
        EXPECT_EQ(Form6->CheckBox2->text(), QStringLiteral("Enable CD music (redbook audio)"));
        EXPECT_TRUE(Form6->CheckBox1->isChecked());
        EXPECT_TRUE(Form6->CheckBox2->isChecked());
        // The four buttons form two pairs with one button checked in each, Stereo and 8-Bit
        // Samples. Later tests start from these two.
        const std::vector<std::tuple<TRadioButton*, QString, bool>> radios{
            {Form6->RadioButton1, QStringLiteral("Mono"), false},
            {Form6->RadioButton2, QStringLiteral("Stereo"), true},
            {Form6->RadioButton3, QStringLiteral("8-Bit Samples"), true},
            {Form6->RadioButton4, QStringLiteral("16-Bit Samples"), false}};
        for (const auto& [radio, text, checked] : radios) {
            EXPECT_EQ(radio->text(), text);
            EXPECT_EQ(radio->isChecked(), checked) << text.toStdString();
        }
        EXPECT_EQ(Form6->ComboBox1->currentText(), QStringLiteral("11025 Hz"));
        // The text equals the item at index 1, yet the index is -1. Text and selected item are
        // separate state, which is why the tests below read both.
        EXPECT_EQ(Form6->ComboBox1->currentIndex(), -1) << "the stored text selects no item";
        QStringList items;
        for (int i = 0; i < Form6->ComboBox1->count(); ++i)
            items << Form6->ComboBox1->itemText(i);
        // The order matters as well as the texts: the picking test takes row 4 as "44100 Hz".
        EXPECT_EQ(items, (QStringList{QStringLiteral("8000 Hz"), QStringLiteral("11025 Hz"), QStringLiteral("16000 Hz"),
                                      QStringLiteral("22050 Hz"), QStringLiteral("44100 Hz")}));
        EXPECT_EQ(Form6->RadioGroup1->caption(), QStringLiteral("Quality"));
        EXPECT_EQ(Form6->RadioGroup4->caption(), QStringLiteral("Rate"));
        EXPECT_EQ(Form6->Label1->caption(), QStringLiteral("Performance Tips:"));
        EXPECT_EQ(Form6->Label5->caption(),
                  QStringLiteral("overall speed of emulation, and usually has little or no perceived difference"));
        Form6->Close();
    });
}

TEST_F(SoundDialogTest, TabAndShiftTabRunThroughTheStopsAndWrap)
{
    // A pair of radio buttons is one stop, at its checked button, so RadioButton1 and RadioButton4
    // are absent. The names therefore hold only while Stereo and 8-Bit Samples are checked. The
    // RadioGroup frames are no stops either, though arrow keys can reach them.
    const Names stops{"PageControl1", "CheckBox1",    "CheckBox2", "RadioButton2",
                      "ComboBox1",    "RadioButton3", "Button1",   "Button2"};
    show([&] {
        expectTabCycle(stops);
        Form6->Close();
    });
}

TEST_F(SoundDialogTest, TheTwoRadioPairsAreSeparateGroupsAndTheEmptyFramesGroupNothing)
{
    show([] {
        for (TRadioGroup* frame : {Form6->RadioGroup1, Form6->RadioGroup2, Form6->RadioGroup4})
            EXPECT_TRUE(frame->buttons().empty()) << frame->name().toStdString();
        // The pairs have different parents, the tab sheet and the group box. The ticks below go
        // through one pair and then the other, to show that neither clears a button of its
        // neighbour.
        EXPECT_EQ(Form6->RadioButton1->parentControl(), Form6->TabSheet1);
        EXPECT_EQ(Form6->RadioButton3->parentControl(), Form6->GroupBox1);
        tick(Form6->RadioButton1);
        EXPECT_TRUE(Form6->RadioButton1->isChecked());
        EXPECT_FALSE(Form6->RadioButton2->isChecked());
        EXPECT_TRUE(Form6->RadioButton3->isChecked()) << "the sample pair is left as it was";
        // Now the other direction: the channel pair must keep what the first tick gave it,
        // RadioButton1 on and RadioButton2 off, not its state at the start.
        tick(Form6->RadioButton4);
        EXPECT_TRUE(Form6->RadioButton4->isChecked());
        EXPECT_FALSE(Form6->RadioButton3->isChecked());
        EXPECT_TRUE(Form6->RadioButton1->isChecked()) << "the channel pair is left as it was";
        EXPECT_FALSE(Form6->RadioButton2->isChecked());
        Form6->Close();
    });
}

TEST_F(SoundDialogTest, ArrowKeysFromTheChannelButtonsReachTheFramesAroundThem)
{
    show([] {
        Form6->RadioButton2->takeFocus();
        press(Qt::Key_Down);
        EXPECT_EQ(focusedName(), QStringLiteral("RadioGroup4"));
        // The arrow went to a frame and not to another radio button, so no check moves. Inside the
        // sample frame the same key does move it.
        EXPECT_TRUE(Form6->RadioButton2->isChecked());
        // RadioButton1 is unchecked and so is no Tab stop; the focus is put on it directly to have
        // the arrow start there.
        Form6->RadioButton1->takeFocus();
        press(Qt::Key_Up);
        EXPECT_EQ(focusedName(), QStringLiteral("RadioGroup2"));
        EXPECT_FALSE(Form6->RadioButton1->isChecked()) << "taking the focus alone checks no radio button";
        EXPECT_TRUE(Form6->RadioButton2->isChecked());
        Form6->Close();
    });
}

TEST_F(SoundDialogTest, InsideTheSampleFrameArrowsPassOnlyBetweenItsTwoButtons)
{
    show([] {
        Form6->RadioButton3->takeFocus();
        // Four steps between two buttons pass the end twice, which shows the wrap: from
        // RadioButton3 to 4, 3, 4 and 3 again. Each walk starts where the one before it stopped,
        // so the order of these lines matters.
        EXPECT_EQ(walk(4, Qt::Key_Down), (Names{"RadioButton4", "RadioButton3", "RadioButton4", "RadioButton3"}));
        EXPECT_EQ(walk(2, Qt::Key_Up), (Names{"RadioButton4", "RadioButton3"}));
        EXPECT_EQ(walk(1, Qt::Key_Right), (Names{"RadioButton4"}));
        EXPECT_TRUE(Form6->RadioButton4->isChecked()) << "the button the arrows reach is checked";
        EXPECT_FALSE(Form6->RadioButton3->isChecked());
        EXPECT_EQ(walk(1, Qt::Key_Left), (Names{"RadioButton3"}));
        EXPECT_TRUE(Form6->RadioButton2->isChecked()) << "the channel pair is left as it was";
        Form6->Close();
    });
}

TEST_F(SoundDialogTest, TurningTheSoundOffLeavesEverythingElseEnabledAndUnchanged)
{
    show([] {
        auto before = state();
        tick(Form6->CheckBox1);
        EXPECT_FALSE(Form6->CheckBox1->isChecked());
        auto after = state();
        // The box's own entry has to differ after the tick; it is taken out of both maps so that
        // the comparison covers the other controls alone.
        before.erase("CheckBox1");
        after.erase("CheckBox1");
        EXPECT_EQ(after, before);
        // Equal maps would also result if a control had been disabled all along, so the state is
        // checked by itself too. With position 0, rfind can match only at the start: "enabled
        // '22050 hz' #-1" gives 0, and text that starts otherwise gives npos.
        for (const auto& [name, value] : after)
            EXPECT_EQ(value.rfind("enabled", 0), 0u) << name;
        Form6->Close();
    });
}

// --- the rate field ---

struct Pick {
    const char* how;
    // A std::function rather than a function pointer, because the click variant captures lastRow.
    std::function<void()> choose; // with the list open
};

TEST_F(SoundDialogTest, PickingAnItemFromTheListReplacesTheFieldsText)
{
    // A lambda, so that the row's rectangle is asked for at the moment of the click, when the list
    // is open and laid out. Row 4 is the fifth and last item.
    const auto lastRow = [] { return list()->visualRect(Form6->ComboBox1->model()->index(4, 0)).center(); };
    for (const Pick& p : {Pick{"keyboard",
                               [] {
                                   press(Qt::Key_End);
                                   press(Qt::Key_Return);
                               }},
                          Pick{"click", [&] { clickAt(list()->viewport(), lastRow()); }}}) {
        SCOPED_TRACE(p.how);
        show([&] {
            click(field());
            press(Qt::Key_F4);
            waitListShown();
            p.choose();
            // The pick is read only after the list has gone, since closing may take further
            // events.
            ASSERT_TRUE(QTest::qWaitFor([] { return !list()->isVisible(); }));
            EXPECT_EQ(Form6->ComboBox1->currentText(), QStringLiteral("44100 Hz"));
            // Unlike typed text, a pick sets the index along with the text.
            EXPECT_EQ(Form6->ComboBox1->currentIndex(), 4);
            EXPECT_EQ(focusedName(), QStringLiteral("ComboBox1"));
            EXPECT_TRUE(showingRuns()) << "a pick ends nothing";
            Form6->Close();
        });
    }
}

TEST_F(SoundDialogTest, TheOpenListShowsAllFiveItems)
{
    show([] {
        // The first number is the most rows the list may show, the second the rows it does show:
        // five items stay under the limit of eight, so no scroll bar is needed.
        EXPECT_EQ(Form6->ComboBox1->dropDownCount(), 8);
        EXPECT_EQ(Form6->ComboBox1->visibleRows(), 5);
        click(field());
        press(Qt::Key_Down, Qt::AltModifier);
        waitListShown();
        // contains() on a rectangle asks for the whole of it, so a last row cut off at the bottom
        // edge fails.
        const QRect inside = list()->viewport()->rect();
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(inside.contains(list()->visualRect(Form6->ComboBox1->model()->index(i, 0)))) << "item " << i;
        EXPECT_FALSE(list()->verticalScrollBar()->isVisible());
        press(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([] { return !list()->isVisible(); }));
        EXPECT_EQ(Form6->ComboBox1->currentText(), QStringLiteral("11025 Hz"))
            << "a list closed without a pick changes nothing";
        EXPECT_TRUE(showingRuns()) << "Escape in the list closes only the list";
        Form6->Close();
    });
}

TEST_F(SoundDialogTest, DownWithShiftOrCtrlFromTheCdMusicBoxReachesTheQualityFrameAsDownDoes)
{
    show([] {
        // Alt+Down is the exception among the four: the focus stays on the box.
        for (auto [mods, focus] :
             std::vector<std::pair<Qt::KeyboardModifiers, const char*>>{{Qt::NoModifier, "RadioGroup1"},
                                                                        {Qt::ShiftModifier, "RadioGroup1"},
                                                                        {Qt::ControlModifier, "RadioGroup1"},
                                                                        {Qt::AltModifier, "CheckBox2"}}) {
            SCOPED_TRACE(QKeySequence(int(mods) | Qt::Key_Down).toString().toStdString());
            // Every case starts from the box again, because the one before may have moved the
            // focus to RadioGroup1.
            Form6->CheckBox2->takeFocus();
            press(Qt::Key_Down, mods);
            EXPECT_EQ(focusedName().toStdString(), focus);
        }
        Form6->Close();
    });
}

TEST_F(SoundDialogTest, TheOpenListLeavesTabTypedCharactersAndAltF4ToTheWindow)
{
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        // Null for a key that ends the showing itself; the body then neither reads the focus nor
        // calls Close().
        const char* focus; // afterwards, while the showing goes on
        QString text;      // in the field afterwards
    };
    const QString stored = QStringLiteral("11025 Hz");
    // Tab and Shift+Tab land on the neighbours of ComboBox1 in the Tab order, just as with the
    // list closed. A typed character closes the list and goes on into the field, giving "11025
    // Hzx" for the letter.
    for (const Case& c : {Case{"Tab", Qt::Key_Tab, Qt::NoModifier, "RadioButton3", stored},
                          Case{"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "RadioButton2", stored},
                          Case{"a typed letter", Qt::Key_X, Qt::NoModifier, "ComboBox1", stored + u'x'},
                          Case{"a typed digit", Qt::Key_5, Qt::NoModifier, "ComboBox1", stored + u'5'},
                          Case{"Alt+F4", Qt::Key_F4, Qt::AltModifier, nullptr, stored}}) {
        SCOPED_TRACE(c.what);
        const int result = show([&] {
            Form6->ComboBox1->takeFocus();
            field()->setText(stored);
            // Puts the caret at the end with nothing selected, so a typed character is appended
            // and does not replace selected text.
            field()->end(false);
            press(Qt::Key_Down, Qt::AltModifier);
            waitListShown();
            press(c.key, c.mods);
            settle();
            EXPECT_FALSE(list()->isVisible());
            EXPECT_EQ(field()->text(), c.text);
            if (c.focus) {
                EXPECT_EQ(focusedName().toStdString(), c.focus);
                EXPECT_TRUE(showingRuns());
                Form6->Close();
            }
        });
        // Close() and Alt+F4 must give the same result, so one check after the showing serves all
        // the cases.
        EXPECT_EQ(result, 2) << "the close request ends the showing";
        // Undoes what a case typed, so that "11025 Hzx" does not stay in the field after it.
        Form6->ComboBox1->setEditText(stored);
    }
}

TEST_F(SoundDialogTest, TypedTextStaysExactlyAsTyped)
{
    // Prefixes of items too: nothing completes them.
    for (const char* text : {"44100 hz", "44100 HZ", "12345 Hz", "8000hz", " 8000 Hz", "4", "2205", "11025 h"}) {
        SCOPED_TRACE(text);
        show([&] {
            clearField();
            type(QString::fromLatin1(text));
            EXPECT_EQ(field()->text(), QString::fromLatin1(text));
            // Leaving the field is a moment when a Qt combo box may match its text to an item, so
            // text and index are read again afterwards. "44100 hz" differs from an item only in
            // case, " 8000 Hz" only by a space.
            press(Qt::Key_Tab);
            ASSERT_EQ(focusedName(), QStringLiteral("RadioButton3")) << "the focus left the field";
            EXPECT_EQ(Form6->ComboBox1->currentText(), QString::fromLatin1(text));
            EXPECT_EQ(Form6->ComboBox1->currentIndex(), -1) << "no item is selected";
            Form6->Close();
        });
    }
}

TEST_F(SoundDialogTest, TheFieldTakesAtMost255Characters)
{
    // An argument of 0 stands for no limit of its own and still gives 255.
    EXPECT_EQ(TComboBox::lengthLimit(0), 255);
    show([] {
        clearField();
        QString text;
        // Five characters more than fit. The repeating alphabet shows which ones are lost:
        // positions 255 to 259 are "vwxyz", and the text kept ends in "u". A field that dropped
        // characters elsewhere would not match.
        for (int i = 0; i < 260; ++i)
            text += QChar(u'a' + i % 26);
        type(text);
        EXPECT_EQ(field()->text(), text.left(255));
        Form6->Close();
    });
}

TEST_F(SoundDialogTest, EnterInTheFieldAddsNoItemAndEndsNothing)
{
    show([] {
        clearField();
        type(QStringLiteral("32000 Hz"));
        press(Qt::Key_Return);
        // The keypad's Enter is a different key code in Qt from Return, so it is tried separately.
        press(Qt::Key_Enter, Qt::KeypadModifier);
        settle();
        EXPECT_TRUE(showingRuns());
        // An editable QComboBox by default adds its text to the list on Return; here the five
        // items must remain as they were.
        EXPECT_EQ(Form6->ComboBox1->count(), 5);
        EXPECT_EQ(Form6->ComboBox1->currentText(), QStringLiteral("32000 Hz"));
        EXPECT_EQ(Form6->ComboBox1->currentIndex(), -1);
        EXPECT_EQ(focusedName(), QStringLiteral("ComboBox1"));
        Form6->Close();
    });
}

// --- for the SettingsDialog suite ---

struct Sound {
    static TForm6& form() { return *Form6; }
    static QString title() { return QStringLiteral("quelt Sound Settings"); }
    static constexpr QPoint place{304, 172};
    static constexpr QSize size{407, 401};
    static QStringList tabs() { return {QStringLiteral("General")}; }
    static QStringList screenshots() { return {QStringLiteral("sound")}; }
    static Names inert() { return {"PageControl1", "CheckBox1", "CheckBox2", "RadioButton2", "RadioButton3"}; }
    // Needs the dialog showing, since clearField() clicks and types. It ends with the focus in the
    // rate field, which is the control leftOn() names.
    static void change()
    {
        tick(Form6->CheckBox1);
        tick(Form6->RadioButton1);
        tick(Form6->RadioButton4);
        clearField();
        type(QStringLiteral("22050 hz"));
    }
    // Has to agree with the text change() types. The lower-case "hz" matches no item exactly,
    // hence the index -1 at the end.
    static inline const std::pair<std::string, std::string> changed{"ComboBox1", "enabled '22050 hz' #-1"};
    static Control* leftOn() { return Form6->ComboBox1; }
    static void changeAgain() { tick(Form6->CheckBox2); }
    // Moves the channel pair back to Stereo after change() has set it to Mono.
    static void changeOnceMore() { tick(Form6->RadioButton2); }
    // change() leaves this box alone, while changeAgain() ticks it.
    static TCheckBox* kept() { return Form6->CheckBox2; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Sound, SettingsDialog, Sound);

} // namespace
