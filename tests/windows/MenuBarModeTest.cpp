// SPDX-License-Identifier: LGPL-2.1-or-later
// The menu bar's keyboard mode: how it starts, how it ends, and that a plain
// letter opens a menu only inside it.
#include "support/Helpers.h"

#include "kit/app/Application.h"
#include "kit/kinds/TMainMenu.h"
#include "kit/kinds/TMenuItem.h"
#include "windows/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace quelt;
using namespace quelt::test;

namespace {

// Drives the real main window with synthetic keys and clicks, then reads the outcome from two
// places: the application's active popup and the action the bar marks as active. The helpers are
// static and reach the window through the global Form1, so the capture-free lambdas in the tests
// can call them.
class MenuBarModeTest : public testing::Test {
protected:
    void SetUp() override { startProgram(); }
    void TearDown() override { endProgram(); }

    static QMenuBar* bar() { return Form1->menuBar(); }
    // The cast gives null for a popup that is not a QMenu as well as for no popup, so a null here
    // means no menu is open, not that nothing is.
    static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    // No other key comes between the press and the release, which is what sets a tap apart from
    // Alt held for a letter.
    static void tapAlt()
    {
        QTest::keyPress(Form1->windowHandle(), Qt::Key_Alt);
        QTest::keyRelease(Form1->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        settle();
    }
    static void clickTitle(TMenuItem* title)
    {
        // actionGeometry() is in the bar's own coordinates, so its centre can be passed on without
        // mapping.
        clickAt(bar(), bar()->actionGeometry(title->action()).center());
        settle();
    }
    // Far right in the display area, outside any open menu.
    static void clickDisplayArea()
    {
        QWidget* area = Form1->clientArea()->viewport();
        clickAt(area, QPoint(area->width() - 10, area->height() - 10));
        settle();
    }
    static void closeAnyMenu()
    {
        // Closing a submenu can leave its parent as the active popup, so this repeats until none
        // remains. It relies on each close() really taking the popup down.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        settle();
    }
};

// The title highlighted on the bar while no menu is open; null when none is.
QAction* highlighted() { return QApplication::activePopupWidget() ? nullptr : Form1->menuBar()->activeAction(); }

// Alt+F opens the menu directly, the first Escape ends only the menu, and the S that follows has
// no modifier, so it can open Settings1 only because the bar is still in its mode.
TEST_F(MenuBarModeTest, EscapeClosesTheMenuAndLeavesItsTitleHighlighted)
{
    press(Qt::Key_F, Qt::AltModifier);
    settle();
    ASSERT_EQ(openMenu(), Form1->File->existingSubMenu());
    press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_EQ(highlighted(), Form1->File->action());
    // Inside the mode a plain letter opens its title's menu.
    press(Qt::Key_S);
    settle();
    EXPECT_EQ(openMenu(), Form1->Settings1->existingSubMenu());
    closeAnyMenu();
}

// All the cases run in one program session, so a case that left the mode on would also disturb the
// next one.
TEST_F(MenuBarModeTest, EveryWayOutOfTheModeLeavesPlainLettersToTheWindow)
{
    struct Case {
        const char* what;
        std::function<void()> steps;
    };
    // Leaves the bar in the mode with File highlighted, the starting point of the first three
    // cases.
    const auto escapeFromMenu = [] {
        press(Qt::Key_F, Qt::AltModifier);
        settle();
        press(Qt::Key_Escape);
        settle();
    };
    for (const Case& c : {
             Case{"a second Escape", [&] { escapeFromMenu(), press(Qt::Key_Escape); }},
             Case{"a tap of Alt after Escape", [&] { escapeFromMenu(), tapAlt(); }},
             Case{"a click elsewhere after Escape", [&] { escapeFromMenu(), clickDisplayArea(); }},
             Case{"two taps of Alt", [] { tapAlt(), tapAlt(); }},
             Case{"a tap of Alt, then Escape", [] { tapAlt(), press(Qt::Key_Escape); }},
             Case{"a tap of Alt, then a click elsewhere", [] { tapAlt(), clickDisplayArea(); }},
             Case{"a click on a title and a click elsewhere",
                  [] { clickTitle(Form1->Settings1), clickDisplayArea(), closeAnyMenu(); }},
             Case{"a click on a title and a click on it again",
                  [] { clickTitle(Form1->Settings1), clickTitle(Form1->Settings1); }},
             Case{"a click on a title and Escape twice",
                  [] { clickTitle(Form1->Settings1), press(Qt::Key_Escape), settle(), press(Qt::Key_Escape); }},
         }) {
        SCOPED_TRACE(c.what);
        c.steps();
        // Some cases end in a bare key press, so the events are settled here before anything is
        // read.
        settle();
        EXPECT_EQ(openMenu(), nullptr);
        // highlighted() also returns null while a popup is open, so this says something only
        // together with the check that no menu is.
        EXPECT_EQ(highlighted(), nullptr) << "no title stays highlighted";
        EXPECT_FALSE(bar()->hasFocus());
        // A menu that opens is closed at once: File, then Exit by its
        // mnemonic, would end the test's process.
        for (Qt::Key key : {Qt::Key_F, Qt::Key_E, Qt::Key_S, Qt::Key_M, Qt::Key_H}) {
            press(key);
            settle();
            EXPECT_EQ(openMenu(), nullptr) << QKeySequence(key).toString().toStdString();
            closeAnyMenu();
        }
        EXPECT_FALSE(app().terminated());
    }
}

TEST_F(MenuBarModeTest, ATapOfAltHighlightsTheFirstTitle)
{
    tapAlt();
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_EQ(highlighted(), Form1->File->action());
    press(Qt::Key_M);
    settle();
    EXPECT_EQ(openMenu(), Form1->Memcards->existingSubMenu());
    closeAnyMenu();
}

// The first row is plain Alt and sets the standard; the others add Shift and must behave the same.
TEST_F(MenuBarModeTest, AltShiftAndATitlesLetterOpensItsMenuAsAltAndTheLetterDoes)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        // A pointer to member lets the table name a title and look it up in Form1 when the row
        // runs.
        TMenuItem* TForm1::*title;
    };
    for (const Case& c : {Case{Qt::Key_S, Qt::AltModifier, &TForm1::Settings1},
                          Case{Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier, &TForm1::Settings1},
                          Case{Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier, &TForm1::File},
                          Case{Qt::Key_M, Qt::AltModifier | Qt::ShiftModifier, &TForm1::Memcards}}) {
        // Modifiers and key are joined into one sequence, so a failure reads like "Alt+Shift+S".
        SCOPED_TRACE(QKeySequence(int(c.mods) | c.key).toString().toStdString());
        press(c.key, c.mods);
        settle();
        QMenu* menu = (Form1->*(c.title))->existingSubMenu();
        // With nothing open, openMenu() is null too, so a missing submenu would pass the
        // comparison below if it were not ruled out here.
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(openMenu(), menu);
        ASSERT_FALSE(menu->actions().isEmpty());
        EXPECT_EQ(menu->activeAction(), menu->actions().first()) << "its first entry selected";
        // The first Escape returns to the highlighted title and the second leaves the mode, so the
        // next row starts from a bar at rest.
        press(Qt::Key_Escape);
        settle();
        EXPECT_EQ(highlighted(), (Form1->*(c.title))->action());
        press(Qt::Key_Escape);
        settle();
        EXPECT_EQ(highlighted(), nullptr);
    }
}

// Qt's assistive bridge holds each key press back until the reader has seen
// it, while the mnemonic opens its menu as a shortcut at once: the press of
// Alt then reaches the open menu, where it would close it (under a busy
// screen reader, the first menu after a dialog). Only a press after a release
// of Alt is a new one.
TEST_F(MenuBarModeTest, ThePressOfTheAltThatOpenedAMenuArrivingLateLeavesItOpen)
{
    QWindow* window = Form1->windowHandle();
    QTest::keyPress(window, Qt::Key_F, Qt::AltModifier);
    settle();
    ASSERT_EQ(openMenu(), Form1->File->existingSubMenu());
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    settle();
    EXPECT_EQ(openMenu(), Form1->File->existingSubMenu());
    QTest::keyRelease(window, Qt::Key_F, Qt::AltModifier);
    settle();
    // A new press of Alt still leaves the menu for the bar, as Qt has it.
    QTest::keyPress(window, Qt::Key_Alt);
    settle();
    EXPECT_EQ(openMenu(), nullptr);
    QTest::keyRelease(window, Qt::Key_Alt, Qt::AltModifier);
    settle();
    closeAnyMenu();
}

} // namespace
