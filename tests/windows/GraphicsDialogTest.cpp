// SPDX-License-Identifier: LGPL-2.1-or-later
// The graphics settings dialog: its four pages, their texts and first state,
// the keys inside it and the check box that lies hidden under the Advanced
// page's frame; what it shares with the other settings dialogs (its place,
// how a showing ends) runs in the SettingsDialog suite.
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
#include "windows/Unit4.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::test;

namespace {

using GraphicsDialogTest = DialogTest<TForm4, Form4>;

// The rest of where it sits is in the SettingsDialog suite.
TEST_F(GraphicsDialogTest, ThePageControlFillsTheDialogWithOneRowOfFourTabs)
{
    // The checks run in the body handed to show(), and the body closes the dialog as its last
    // step.
    show([] {
        // QRect takes left, top, width and height, so the page control covers x 8 to 400 and y 8
        // to 432.
        EXPECT_EQ(Form4->PageControl1->geometry(), QRect(8, 8, 393, 425));
        EXPECT_EQ(Form4->PageControl1->tabRow()->count(), 4);
        // One row of tabs: all at the same height.
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(Form4->PageControl1->tabRow()->tabRect(i).top(), Form4->PageControl1->tabRow()->tabRect(0).top());
        Form4->Close();
    });
}

// Both radio groups start with one button checked, RadioButton2 in the first and RadioButton3 in
// the second, and the lists start with no item selected.
TEST_F(GraphicsDialogTest, TheFirstShowingOpensFullScreenWithTheFocusOnTheTabs)
{
    show([] {
        EXPECT_EQ(Form4->PageControl1->activePage(), Form4->TabSheet1);
        // The focus is checked twice because the kit and Qt name it differently: focusedName()
        // gives the page control, while the Qt widget that holds the focus is the tab row inside
        // it.
        EXPECT_EQ(focusedName(), QStringLiteral("PageControl1"));
        EXPECT_TRUE(Form4->PageControl1->tabRow()->hasFocus());
        // Two radio buttons can be checked at once because they belong to different groups: 1 and
        // 2 form one, 3 to 5 the other.
        EXPECT_TRUE(Form4->RadioButton2->isChecked());
        EXPECT_TRUE(Form4->RadioButton3->isChecked());
        for (TRadioButton* r : {Form4->RadioButton1, Form4->RadioButton4, Form4->RadioButton5})
            EXPECT_FALSE(r->isChecked()) << r->name().toStdString();
        // The list has six items but none is selected: an index of -1 goes with the empty text.
        EXPECT_EQ(Form4->combo1->currentText(), QString());
        EXPECT_EQ(Form4->combo1->currentIndex(), -1);
        QStringList items;
        for (int i = 0; i < Form4->combo1->count(); ++i)
            items << Form4->combo1->itemText(i);
        // The parentheses around the braced list are needed: without them the preprocessor would
        // split it at its commas and hand EXPECT_EQ too many arguments.
        EXPECT_EQ(items, (QStringList{QStringLiteral("640x480 - 8 bit"), QStringLiteral("640x480 - 16 bit"),
                                      QStringLiteral("800x600 - 8 bit"), QStringLiteral("800x600 - 16 bit"),
                                      QStringLiteral("1024x768 - 8 bit"), QStringLiteral("1024x768 - 16 bit")}));
        // This text comes from no item. The list is empty, so the index has to be -1 although the
        // box shows an adapter name.
        EXPECT_EQ(Form4->combo2->currentText(), QStringLiteral("Primary Direct3D Adapter"));
        EXPECT_EQ(Form4->combo2->count(), 0);
        EXPECT_EQ(Form4->combo2->currentIndex(), -1);
        for (TCheckBox* c : {Form4->CheckBox1, Form4->CheckBox2, Form4->CheckBox3, Form4->CheckBox4, Form4->CheckBox6})
            EXPECT_FALSE(c->isChecked()) << c->name().toStdString();
        Form4->Close();
    });
}

// The texts are read straight from the form's objects without show(), so there is nothing to close
// at the end.
TEST_F(GraphicsDialogTest, EveryTextIsAsInTheDescription)
{
    // The order is the page index: tabText(0) must be "Full Screen" and tabText(3) "Advanced".
    const QStringList tabs{QStringLiteral("Full Screen"), QStringLiteral("Windowed Mode"),
                           QStringLiteral("3D Hardware"), QStringLiteral("Advanced")};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Form4->PageControl1->tabText(i), tabs[i]);
    // The tips repeat from page to page, so each sentence is written once here and paired below
    // with the labels that carry it. "Performance Tips:", for example, belongs to Label31, Label1,
    // Label7 and Label12.
    const QString tips = QStringLiteral("Performance Tips:");
    const QString individually = QStringLiteral("Each of these options can be enabled or disabled individually.");
    const QString quality = QStringLiteral("All of these options affect the quality and appearance of the graphics in");
    const QString ways = QStringLiteral("different ways, but they do not change the operation of the software in any");
    const QString other = QStringLiteral("other way.");
    const QString best = QStringLiteral("For the best performance, use Full Screen mode instead of Windowed mode.");
    // This sentence runs over three labels, one for each line on the page, so a change of wording
    // may move words between selecting, display and involved.
    const QString selecting =
        QStringLiteral("Selecting \"Don't resize the window automatically\", forces quelt to adjust the");
    const QString display =
        QStringLiteral("display to your window size.  This is usually slower due to the extra work");
    const QString involved = QStringLiteral("involved in resizing the graphics, unless you make your window small.");
    // A table rather than single checks: a mismatch prints the label's name, which tells apart
    // labels that share a text, such as Label2 and Label8.
    const std::vector<std::pair<TLabel*, QString>> labels{
        {Form4->Label31, tips},     {Form4->Label30, individually}, {Form4->Label29, quality},
        {Form4->Label28, ways},     {Form4->Label27, other},        {Form4->Label1, tips},
        {Form4->Label2, best},      {Form4->Label3, selecting},     {Form4->Label4, display},
        {Form4->Label5, involved},  {Form4->Label7, tips},          {Form4->Label8, best},
        {Form4->Label9, selecting}, {Form4->Label10, display},      {Form4->Label11, involved},
        {Form4->Label12, tips},     {Form4->Label13, individually}, {Form4->Label14, quality},
        {Form4->Label15, ways},     {Form4->Label16, other}};
    for (const auto& [label, text] : labels)
        EXPECT_EQ(label->caption(), text) << label->name().toStdString();
    // QAbstractButton is the Qt base that radio buttons, check boxes and push buttons have in
    // common, so one table holds them all. The comparison is to the letter, double spaces
    // included.
    const std::vector<std::pair<QAbstractButton*, QString>> buttons{
        {Form4->RadioButton1, QStringLiteral("Always display in full screen")},
        {Form4->RadioButton2, QStringLiteral("Only use full screen when I've switched to it by pressing ALT-ENTER")},
        {Form4->RadioButton3, QStringLiteral("Choose the best diaplay mode automatically")},
        {Form4->RadioButton4, QStringLiteral("If a perfect match exists, use it.  Otherwise, use this display mode")},
        {Form4->RadioButton5, QStringLiteral("Always use this display mode")},
        {Form4->CheckBox3, QStringLiteral("Don't resize the window automatically")},
        {Form4->CheckBox2, QStringLiteral("Remember the size and position of the window when restarting")},
        {Form4->CheckBox1, QStringLiteral("Don't resize the window automatically")},
        {Form4->CheckBox4, QStringLiteral("Limit Maximum Speed (no effect on slow machines)")},
        {Form4->CheckBox6, QStringLiteral("Enable Gouraud Textured Polygons (slower, better quality)")},
        {Form4->Button1, QStringLiteral("OK")},
        {Form4->Button2, QStringLiteral("Cancel")}};
    // QAbstractButton has no name(), so the cast crosses over to the Control side of the same
    // object. It runs only when a comparison fails, since the streamed part of an EXPECT is not
    // evaluated otherwise.
    for (const auto& [button, text] : buttons)
        EXPECT_EQ(button->text(), text) << dynamic_cast<Control*>(button)->name().toStdString();
    EXPECT_EQ(Form4->GroupBox3->caption(), QStringLiteral("Display mode"));
    EXPECT_EQ(Form4->GroupBox1->caption(), QStringLiteral("Display Adapter Selection"));
    EXPECT_EQ(Form4->GroupBox2->caption(), QString());
    EXPECT_EQ(Form4->RadioGroup1->caption(), QString());
    EXPECT_EQ(Form4->RadioGroup2->caption(), QString());
}

// One row of the table below: the text for the trace, the sheet to open, and the names of the
// controls that Tab should reach there.
struct PageStops {
    const char* page;
    // A pointer to member names the sheet without needing the form; Form4->*(p.sheet) looks it up
    // while the dialog is showing.
    TTabSheet* TForm4::*sheet;
    Names stops; // from the tabs on
};

// A radio group counts as one stop, held by its checked button, so the five radio buttons of the
// first page give just RadioButton2 and RadioButton3. OK and Cancel lie outside the pages and
// close the round on all four.
TEST_F(GraphicsDialogTest, TabAndShiftTabRunThroughEachPagesStopsAndWrap)
{
    const std::vector<PageStops> pages{
        {"Full Screen",
         &TForm4::TabSheet1,
         {"PageControl1", "RadioButton2", "RadioButton3", "combo1", "Button1", "Button2"}},
        {"Windowed Mode", &TForm4::TabSheet2, {"PageControl1", "CheckBox3", "CheckBox2", "Button1", "Button2"}},
        {"3D Hardware", &TForm4::TabSheet3, {"PageControl1", "combo2", "Button1", "Button2"}},
        {"Advanced", &TForm4::TabSheet4, {"PageControl1", "CheckBox1", "CheckBox4", "CheckBox6", "Button1", "Button2"}},
    };
    show([&] {
        for (const PageStops& p : pages) {
            SCOPED_TRACE(p.page);
            // Puts the focus on the tabs with this page open, because the stops are listed from
            // PageControl1 on.
            focusTabs(Form4->*(p.sheet));
            expectTabCycle(p.stops);
            // A full round of Tab and Shift+Tab must leave the page open that it started on; only
            // Ctrl+Tab turns pages.
            EXPECT_EQ(Form4->PageControl1->activePage(), Form4->*(p.sheet)) << "Tab never switches the page";
        }
        Form4->Close();
    });
}

// Follows from the group being one stop: when the check moves from RadioButton2 to RadioButton1
// and from RadioButton3 to RadioButton4, the stops move with it.
TEST_F(GraphicsDialogTest, TheCheckedRadioButtonTakesItsGroupsPlaceInTheTabOrder)
{
    show([] {
        tick(Form4->RadioButton1);
        tick(Form4->RadioButton4);
        // The focus goes back to the tabs after the ticking, so that the walk starts from a known
        // place.
        focusTabs(Form4->TabSheet1);
        // Five steps reach the five other stops, and the sixth wraps round to PageControl1.
        EXPECT_EQ(walk(6), (Names{"RadioButton1", "RadioButton4", "combo1", "Button1", "Button2", "PageControl1"}));
        Form4->Close();
    });
}

// The checked pair goes from (2, 3) to (1, 3) and then to (1, 5). All five buttons are looked at
// after both steps, so a tick that reaches into the other group is noticed.
TEST_F(GraphicsDialogTest, TheTwoRadioGroupsAreIndependent)
{
    show([] {
        tick(Form4->RadioButton1);
        EXPECT_TRUE(Form4->RadioButton1->isChecked());
        EXPECT_FALSE(Form4->RadioButton2->isChecked());
        EXPECT_TRUE(Form4->RadioButton3->isChecked()) << "the display mode group is left as it was";
        EXPECT_FALSE(Form4->RadioButton4->isChecked());
        EXPECT_FALSE(Form4->RadioButton5->isChecked());

        // Now the second group changes: RadioButton5 takes the check from RadioButton3, and
        // RadioButton1 has to keep the one it got above.
        tick(Form4->RadioButton5);
        EXPECT_TRUE(Form4->RadioButton5->isChecked());
        EXPECT_FALSE(Form4->RadioButton3->isChecked());
        EXPECT_FALSE(Form4->RadioButton4->isChecked());
        EXPECT_TRUE(Form4->RadioButton1->isChecked()) << "the full screen group is left as it was";
        EXPECT_FALSE(Form4->RadioButton2->isChecked());
        Form4->Close();
    });
}

TEST_F(GraphicsDialogTest, TheDisplayModeListStaysUsableWithAnyRadioSelection)
{
    show([] {
        // Runs through the whole display mode group, including RadioButton3, which chooses the
        // mode automatically and yet must not disable the list.
        for (TRadioButton* r : {Form4->RadioButton3, Form4->RadioButton4, Form4->RadioButton5}) {
            SCOPED_TRACE(r->name().toStdString());
            tick(r);
            // An ASSERT, because what follows says nothing about this selection unless the button
            // really is checked.
            ASSERT_TRUE(r->isChecked());
            EXPECT_TRUE(Form4->combo1->isEnabled());
            EXPECT_TRUE(Form4->combo1->canTakeFocus());
            // The click lands on the edit field inside the combo box, yet the focus must be
            // reported under the name of the combo box.
            click(Form4->combo1->lineEdit());
            EXPECT_EQ(focusedName(), QStringLiteral("combo1"));
            // From the second round on the field still holds the "800x600" of the round before, so
            // it is emptied before typing.
            Form4->combo1->lineEdit()->clear();
            type(QStringLiteral("800x600"));
            // "800x600" is only the start of two items, "800x600 - 8 bit" and "800x600 - 16 bit".
            // The text must stay as typed and not be completed to one of them.
            EXPECT_EQ(Form4->combo1->currentText(), QStringLiteral("800x600"));
        }
        Form4->Close();
    });
}

// --- the Advanced page: CheckBox1 lies under RadioGroup2 and CheckBox6 ---

TEST_F(GraphicsDialogTest, AClickAtTheUpperCheckBoxsPlaceTogglesCheckBox6NeverCheckBox1)
{
    show([] {
        openPage(Form4->TabSheet4);
        // Both boxes start at (24, 24) and are 17 high. CheckBox1 ends at x 240 and CheckBox6 at x
        // 344, so CheckBox6 covers CheckBox1 completely.
        EXPECT_EQ(Form4->CheckBox1->geometry(), QRect(24, 24, 217, 17));
        EXPECT_EQ(Form4->CheckBox6->geometry(), QRect(24, 24, 321, 17));
        // The check square and the middle of the upper check box's place.
        for (QPoint at : {QPoint(30, 32), QPoint(120, 32)}) {
            // Both points lie inside both boxes, so only the stacking order decides which of them
            // gets the click.
            SCOPED_TRACE(std::to_string(at.x()));
            // Read anew in each round, because the second click undoes the first: the box goes on
            // at x 30 and off again at x 120.
            const bool before6 = Form4->CheckBox6->isChecked();
            clickAt(Form4->TabSheet4, at);
            EXPECT_NE(Form4->CheckBox6->isChecked(), before6);
            EXPECT_FALSE(Form4->CheckBox1->isChecked());
        }
        Form4->Close();
    });
}

TEST_F(GraphicsDialogTest, CheckBox1NeverShows)
{
    show([] {
        // With the focus on the tabs, no control of the page holds it while the pictures are
        // taken.
        focusTabs(Form4->TabSheet4);
        QWidget* page = Form4->TabSheet4;
        // Every point of CheckBox1's place belongs to a control lying above it.
        const QRect place = Form4->CheckBox1->geometry();
        // QRect's bottom() and right() are the last row and column inside it, hence <=. That makes
        // 17 rows of 217 points, y 24 to 40 and x 24 to 240.
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x) {
                // childAt() gives the innermost visible child, which may be a part inside
                // CheckBox6 or RadioGroup2, so the check below accepts their descendants too.
                QWidget* top = page->childAt(x, y);
                // An ASSERT stops at the first wrong point; an EXPECT could report thousands of
                // them.
                ASSERT_TRUE(top == Form4->CheckBox6 || top == Form4->RadioGroup2 ||
                            (top && (Form4->CheckBox6->isAncestorOf(top) || Form4->RadioGroup2->isAncestorOf(top))))
                    << x << "," << y << " shows " << (top ? top->metaObject()->className() : "nothing");
            }
        EXPECT_EQ(page->childAt(place.center()), Form4->CheckBox6);
        // The page looks the same with CheckBox1 left out, checked or not.
        const QImage shown = look(page);
        // The first picture is the reference for both comparisons: one with CheckBox1 hidden, one
        // with it checked.
        Form4->CheckBox1->hide();
        const QImage without = look(page);
        // It must be back before the next picture: a hidden box would draw no check mark in any
        // case, and the comparison would prove nothing.
        Form4->CheckBox1->show();
        EXPECT_TRUE(shown == without) << "CheckBox1 shows through";
        Form4->CheckBox1->setChecked(true);
        EXPECT_TRUE(look(page) == shown) << "CheckBox1's check mark shows through";
        Form4->CheckBox1->setChecked(false);
        Form4->Close();
    });
}

// The keyboard still reaches what the mouse cannot: CheckBox1 keeps its place in the Tab order
// under CheckBox6 and answers to Space.
TEST_F(GraphicsDialogTest, TabReachesTheHiddenCheckBox1AndSpaceTogglesItUnseen)
{
    show([] {
        focusTabs(Form4->TabSheet4);
        // Taken while the focus is still on the tabs. The later pictures must equal it, first with
        // the focus on CheckBox1, then with CheckBox1 checked as well.
        const QImage before = look(Form4->TabSheet4);
        press(Qt::Key_Tab);
        ASSERT_EQ(focusedName(), QStringLiteral("CheckBox1"));
        EXPECT_TRUE(look(Form4->TabSheet4) == before) << "a focus mark shows";
        press(Qt::Key_Space);
        EXPECT_TRUE(Form4->CheckBox1->isChecked());
        EXPECT_FALSE(Form4->CheckBox6->isChecked());
        EXPECT_FALSE(Form4->CheckBox4->isChecked());
        EXPECT_TRUE(look(Form4->TabSheet4) == before) << "the toggle shows";
        // The walk goes on from where the focus is, so reaching CheckBox4 first also shows that
        // Space left the focus on CheckBox1.
        EXPECT_EQ(walk(2), (Names{"CheckBox4", "CheckBox6"}));
        Form4->Close();
    });
}

// The control that had the focus goes away with its page, so the focus moves to the first stop of
// the new one, which is the covered CheckBox1 and not CheckBox6 above it.
TEST_F(GraphicsDialogTest, CtrlTabFromTheAdapterListToAdvancedFocusesCheckBox1)
{
    show([] {
        openPage(Form4->TabSheet3);
        Form4->combo2->takeFocus();
        ASSERT_EQ(focusedName(), QStringLiteral("combo2"));
        press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Form4->PageControl1->activePage(), Form4->TabSheet4);
        EXPECT_EQ(focusedName(), QStringLiteral("CheckBox1"));
        Form4->Close();
    });
}

// Qt opens no list for a combo box without items; this one opens one empty row.
TEST_F(GraphicsDialogTest, TheEmptyAdapterListOpensAsOneEmptyRowAndOffersNothing)
{
    // The three keys that close the list, each tried in a showing of its own. They are held as int
    // so that SCOPED_TRACE can print them, and turned back into Qt::Key for the press.
    for (int key : {int(Qt::Key_F4), int(Qt::Key_Escape), int(Qt::Key_Return)}) {
        SCOPED_TRACE(key);
        show([key] {
            openPage(Form4->TabSheet3);
            Form4->combo2->takeFocus();
            // No popup may be open beforehand, or the one found after F4 might not be this list.
            ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
            press(Qt::Key_F4);
            QWidget* list = QApplication::activePopupWidget();
            ASSERT_NE(list, nullptr) << "no list opened";
            EXPECT_TRUE(list->isVisible());
            EXPECT_EQ(list->width(), Form4->combo2->width());
            // The expected height is worked out from the font in use: a font 13 pixels high gives
            // 18.
            EXPECT_EQ(list->height(), Form4->combo2->fontMetrics().height() + 5) << "one row";
            // The list hangs directly below the box: its upper left corner is the point one box
            // height below the box's own.
            EXPECT_EQ(list->mapToGlobal(QPoint(0, 0)), Form4->combo2->mapToGlobal(QPoint(0, Form4->combo2->height())));
            press(Qt::Key(key)); // each closes the list
            // Waits, since the popup need not be gone by the time press() returns.
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
            // The empty row is no item: even Return on it must leave both the text and the index
            // of -1 as they were.
            EXPECT_EQ(Form4->combo2->currentText(), QStringLiteral("Primary Direct3D Adapter"));
            EXPECT_EQ(Form4->combo2->currentIndex(), -1);
            // Escape and Return commonly end a dialog, so this tells whether the key stopped at
            // the list.
            EXPECT_TRUE(Form4->inModalShowing()) << "closing the list ends nothing";
            Form4->Close();
        });
    }
}

// CheckBox3 on the Windowed Mode page and CheckBox1 on the Advanced page share a caption, but
// neither may follow the other.
TEST_F(GraphicsDialogTest, TheTwoCheckBoxesWithTheSameCaptionAreSeparate)
{
    show([] {
        openPage(Form4->TabSheet2);
        tick(Form4->CheckBox3);
        EXPECT_TRUE(Form4->CheckBox3->isChecked());
        EXPECT_FALSE(Form4->CheckBox1->isChecked());
        // CheckBox1 has to be reached by keyboard, because a click at its place goes to CheckBox6.
        focusTabs(Form4->TabSheet4);
        press(Qt::Key_Tab);
        ASSERT_EQ(focusedName(), QStringLiteral("CheckBox1"));
        // Twice, on and off again: CheckBox1 ends unchecked, and CheckBox3 must not have followed
        // it there.
        press(Qt::Key_Space);
        press(Qt::Key_Space);
        EXPECT_FALSE(Form4->CheckBox1->isChecked());
        EXPECT_TRUE(Form4->CheckBox3->isChecked());
        Form4->Close();
    });
}

TEST_F(GraphicsDialogTest, ArrowKeysReachTheFramesWithoutAFocusMarkAndPassOn)
{
    // The page and the check box to start on, the arrow key to press, and the name of the control
    // that should then have the focus.
    struct Case {
        TTabSheet* TForm4::*page;
        TCheckBox* TForm4::*from;
        Qt::Key key;
        const char* to;
    };
    show([] {
        // Arrows go round the controls of a page and include the frames, which are no Tab stops.
        // On the Windowed Mode page, Up from CheckBox3 and Down from CheckBox2 both end on
        // RadioGroup1, so it closes the ring between them.
        for (const Case& c : {Case{&TForm4::TabSheet2, &TForm4::CheckBox3, Qt::Key_Up, "RadioGroup1"},
                              Case{&TForm4::TabSheet2, &TForm4::CheckBox2, Qt::Key_Down, "RadioGroup1"},
                              Case{&TForm4::TabSheet4, &TForm4::CheckBox6, Qt::Key_Down, "CheckBox1"},
                              Case{&TForm4::TabSheet4, &TForm4::CheckBox4, Qt::Key_Up, "RadioGroup2"}}) {
            TCheckBox* from = Form4->*(c.from);
            SCOPED_TRACE(from->name().toStdString());
            openPage(Form4->*(c.page));
            from->takeFocus();
            press(c.key);
            EXPECT_EQ(focusedName().toStdString(), c.to);
            EXPECT_FALSE(from->isChecked()) << "an arrow key checks no check box";
        }
        // The frame looks the same with and without the focus.
        openPage(Form4->TabSheet2);
        Form4->CheckBox2->takeFocus();
        // Taken while CheckBox2 has the focus; the Down that follows moves it onto the frame for
        // the second picture.
        const QImage unfocused = look(Form4->RadioGroup1);
        press(Qt::Key_Down);
        ASSERT_EQ(focusedName(), QStringLiteral("RadioGroup1"));
        EXPECT_TRUE(look(Form4->RadioGroup1) == unfocused) << "a focus mark shows on the frame";
        press(Qt::Key_Down);
        EXPECT_EQ(focusedName(), QStringLiteral("CheckBox3")) << "arrows pass on from the frame";
        Form4->Close();
    });
}

TEST_F(GraphicsDialogTest, CtrlTabSwitchesPagesFromAnywhereAndWraps)
{
    // One starting point and four presses. pages and focusAfter are read with the same index, so
    // they must be equally long.
    struct Case {
        const char* focus; // the control to start on, on the first page
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::vector<int> pages; // the page after each press
        Names focusAfter;       // the focus after each press
    };
    // Qt reports Shift+Tab as Key_Backtab, so the backward cases use that key together with both
    // modifiers.
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Focus on the tabs or on Cancel stays put, as those lie outside the pages. Focus inside a
    // page moves to the new page's first stop. Starting on RadioButton3, the fourth press returns
    // to the first page but lands on RadioButton2, not where it began.
    for (const Case& c :
         {Case{"PageControl1",
               Qt::Key_Tab,
               ctrl,
               {1, 2, 3, 0},
               {"PageControl1", "PageControl1", "PageControl1", "PageControl1"}},
          Case{"PageControl1",
               Qt::Key_Backtab,
               ctrlShift,
               {3, 2, 1, 0},
               {"PageControl1", "PageControl1", "PageControl1", "PageControl1"}},
          Case{"Button2", Qt::Key_Tab, ctrl, {1, 2, 3, 0}, {"Button2", "Button2", "Button2", "Button2"}},
          Case{"RadioButton3", Qt::Key_Tab, ctrl, {1, 2, 3, 0}, {"CheckBox3", "combo2", "CheckBox1", "RadioButton2"}},
          Case{"combo1",
               Qt::Key_Backtab,
               ctrlShift,
               {3, 2, 1, 0},
               {"CheckBox1", "combo2", "CheckBox3", "RadioButton2"}}}) {
        SCOPED_TRACE(std::string(c.focus) + (c.mods == ctrl ? " Ctrl+Tab" : " Ctrl+Shift+Tab"));
        show([&] {
            // The lists of pages count from index 0, so the first page is opened whatever page was
            // left open before.
            openPage(Form4->TabSheet1);
            // The result is used without a check, so the name in the table must be that of an
            // object on the form.
            Form4->findObject(QString::fromLatin1(c.focus))->takeFocus();
            for (std::size_t i = 0; i < c.pages.size(); ++i) {
                press(c.key, c.mods);
                EXPECT_EQ(Form4->PageControl1->currentIndex(), c.pages[i]) << "press " << i + 1;
                EXPECT_EQ(focusedName().toStdString(), c.focusAfter[i]) << "press " << i + 1;
            }
            Form4->Close();
        });
    }
}

// --- for the SettingsDialog suite ---

struct Graphics {
    // Looks Form4 up at the time of the call, so the form must exist by then, not when the tests
    // are registered.
    static TForm4& form() { return *Form4; }
    static QString title() { return QStringLiteral("quelt Graphics Settings"); }
    static constexpr QPoint place{308, 165};
    static constexpr QSize size{406, 468};
    static QStringList tabs()
    {
        return {QStringLiteral("Full Screen"), QStringLiteral("Windowed Mode"), QStringLiteral("3D Hardware"),
                QStringLiteral("Advanced")};
    }
    static QStringList screenshots()
    {
        // One name for each page, in the same order as tabs().
        return {QStringLiteral("graphics-full-screen"), QStringLiteral("graphics-windowed-mode"),
                QStringLiteral("graphics-3d-hardware"), QStringLiteral("graphics-advanced")};
    }
    static Names inert()
    {
        // Takes in all four pages: the tabs and three controls of the first, CheckBox3 of the
        // second, combo2 of the third, and the two boxes that share a place on the fourth.
        return {"PageControl1", "RadioButton2", "RadioButton3", "combo1",
                "CheckBox3",    "combo2",       "CheckBox1",    "CheckBox6"};
    }
    // Something on every page, and the last by the keyboard.
    static void change()
    {
        tick(Form4->RadioButton1);
        tick(Form4->RadioButton4);
        // The field is not emptied first, so the typed text is the whole text only if combo1 was
        // empty before, as it is at the first showing.
        click(Form4->combo1->lineEdit());
        type(QStringLiteral("1024"));
        openPage(Form4->TabSheet2);
        tick(Form4->CheckBox2);
        openPage(Form4->TabSheet4);
        tick(Form4->CheckBox6);
        // The last step is made by Space and leaves the focus on CheckBox4, which leftOn() has to
        // name.
        Form4->CheckBox4->takeFocus();
        press(Qt::Key_Space);
    }
    // What change() leaves in combo1: "1024" is typed text and picks no item, so the index stays
    // at -1.
    static inline const std::pair<std::string, std::string> changed{"combo1", "enabled '1024' #-1"};
    static Control* leftOn() { return Form4->CheckBox4; }
    static void changeAgain()
    {
        // Uses the 3D Hardware page, the one that change() leaves alone.
        openPage(Form4->TabSheet3);
        click(Form4->combo2->lineEdit());
        type(QStringLiteral("x"));
    }
    static void changeOnceMore()
    {
        openPage(Form4->TabSheet1);
        // In the same group as the RadioButton4 that change() ticks, so this takes the check away
        // from it.
        tick(Form4->RadioButton5);
    }
    // None of the three change functions touches this box; keep it so when adding steps to them.
    static TCheckBox* kept() { return Form4->CheckBox3; }
};

// The first Graphics is the prefix in the test names, the last is the struct above, with which the
// SettingsDialog tests are run.
INSTANTIATE_TYPED_TEST_SUITE_P(Graphics, SettingsDialog, Graphics);

} // namespace
