// SPDX-License-Identifier: LGPL-2.1-or-later
// What assistive technology learns of the windows through Qt's accessibility
// interfaces, in process: the end-to-end test reads the same over AT-SPI.
#include "support/Helpers.h"

#include "kit/kinds/TComboBox.h"
#include "kit/kinds/TEdit.h"
#include "kit/kinds/TMainMenu.h"
#include "kit/kinds/TMenuItem.h"
#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TRadioButton.h"
#include "kit/kinds/TStringGrid.h"
#include "kit/kinds/TTabSheet.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"

#include <QAccessible>
#include <QAction>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::test;

namespace {

// The program is started and ended around each test, because tests here disable a window, check
// another radio button and turn pages, and none of that may carry over into the next.
class AccessibleTreeTest : public testing::Test {
protected:
    void SetUp() override { startProgram(); }
    void TearDown() override { endProgram(); }

    // Qt keeps the returned interface in its own cache, so callers must not delete it. The check
    // is an EXPECT because the ASSERT macros return without a value and so cannot be used in a
    // function that returns one.
    static QAccessibleInterface* of(QObject* object)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(iface, nullptr);
        return iface;
    }
    // Reads the name unless another kind of text is asked for, such as the value of a combo box.
    static std::string text(QObject* object, QAccessible::Text t = QAccessible::Name)
    {
        return of(object)->text(t).toStdString();
    }
    // The static texts among the children of `object`'s interface, in their order.
    static std::vector<std::string> texts(QObject* object)
    {
        std::vector<std::string> out;
        QAccessibleInterface* iface = of(object);
        // child() may return null, so each child is checked before its role is read. Children of
        // other roles are passed over.
        for (int i = 0; i < iface->childCount(); ++i)
            if (QAccessibleInterface* child = iface->child(i); child && child->role() == QAccessible::StaticText)
                out.push_back(child->text(QAccessible::Name).toStdString());
        return out;
    }
};

TEST_F(AccessibleTreeTest, MenuEntriesGiveTheirCaptionAndTheirShortcutApart)
{
    struct Case {
        const char* name;
        const char* shortCut;
        // What keyBindingsForAction gives for the entry's first action: the mnemonic key, an empty
        // middle part, then the shortcut.
        std::vector<std::string> keys;
    };
    // File is reached with Alt+F, while entries inside a menu give the bare letter: Reset1 yields
    // "R", "", "Ctrl+R". File has no shortcut and still gives three parts, the last one empty. An
    // entry with neither key, such as Manager1, gives an empty list rather than three empty
    // strings.
    const std::map<std::string, Case> cases{
        {"File", {"File", "", {"Alt+F", "", ""}}},
        {"Reset1", {"Reset", "Ctrl+R", {"R", "", "Ctrl+R"}}},
        {"N6", {"", "", {}}},
        {"Exit1", {"Exit", "Ctrl+F4", {"E", "", "Ctrl+F4"}}},
        {"Manager1", {"Manager...", "", {}}},
        {"HelpTopics1", {"Help Topics", "F1", {"H", "", "F1"}}},
        {"About", {"About Quelt", "Ctrl+F12", {"A", "", "Ctrl+F12"}}},
    };
    // The menu's own items drive the loop, and those without a row in the table are skipped.
    for (TMenuItem* item : Form1->MainMenu1->items()) {
        const auto found = cases.find(item->name().toStdString());
        if (found == cases.end())
            continue;
        SCOPED_TRACE(item->name().toStdString());
        // The interface belongs to the item's QAction, not to the TMenuItem object itself.
        QAccessibleInterface* iface = of(item->action());
        EXPECT_EQ(iface->role(), item->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem);
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), found->second.name);
        EXPECT_EQ(iface->text(QAccessible::Accelerator).toStdString(), found->second.shortCut);
        QAccessibleActionInterface* actions = iface->actionInterface();
        // An ASSERT, because the next line calls through this pointer.
        ASSERT_NE(actions, nullptr);
        const QStringList names = actions->actionNames();
        std::vector<std::string> keys;
        // An entry may offer no action at all. first() must not be called on an empty list, so an
        // empty list of keys takes its place and the comparison below sees no keys.
        for (const QString& k : names.isEmpty() ? QStringList() : actions->keyBindingsForAction(names.first()))
            keys.push_back(k.toStdString());
        EXPECT_EQ(keys, found->second.keys);
    }
}

TEST_F(AccessibleTreeTest, TheDisabledEntryAndTheEntriesOfADisabledWindowReadAsDisabled)
{
    // Controllers1 is disabled on its own while the window is still enabled. Reset1 next to it
    // shows that the state is not simply reported for the whole menu.
    EXPECT_TRUE(of(Form1->Controllers1->action())->state().disabled);
    EXPECT_FALSE(of(Form1->Reset1->action())->state().disabled);
    Form1->setEnabled(false);
    // File itself is not touched. It has to read as disabled because its window is.
    EXPECT_TRUE(of(Form1->File->action())->state().disabled);
    Form1->setEnabled(true);
}

TEST_F(AccessibleTreeTest, FieldsAreNamedByTheFrameTheySitInOrByWhatTheyHold)
{
    // A child of its frame, and siblings lying over their frames.
    EXPECT_EQ(text(Form4->combo1), "Display mode");
    // The caption of the frame serves as the name even though the box is only a sibling placed
    // over that frame.
    EXPECT_EQ(text(Form4->combo2), "Display Adapter Selection");
    EXPECT_EQ(text(Form6->ComboBox1), "Rate");
    // The combo box's text is its value, not its name.
    EXPECT_EQ(text(Form4->combo2, QAccessible::Value), "Primary Direct3D Adapter");
    EXPECT_EQ(of(Form4->combo1)->role(), QAccessible::ComboBox);
    // Frames without a caption.
    EXPECT_EQ(text(Form5->Edit1), "Memory card file");
    EXPECT_EQ(text(Form5->StringGrid2), "Saves on the memory card");
}

TEST_F(AccessibleTreeTest, RadioButtonsReadAsRadioButtonsWithTheirCheckedState)
{
    // The interface is fetched once and asked again after the click. state() is worked out on each
    // call, so the same pointer shows the change.
    QAccessibleInterface* iface = of(Form4->RadioButton2);
    EXPECT_EQ(iface->role(), QAccessible::RadioButton);
    EXPECT_TRUE(iface->state().checked);
    EXPECT_FALSE(of(Form4->RadioButton1)->state().checked);
    // Clicking one button has to clear the other, so both are checked afterwards.
    Form4->RadioButton1->performClick();
    EXPECT_TRUE(of(Form4->RadioButton1)->state().checked);
    EXPECT_FALSE(iface->state().checked);
}

TEST_F(AccessibleTreeTest, TheOpenPagesTabIsTheSelectedOne)
{
    QAccessibleInterface* tabs = of(Form4->PageControl1->tabRow());
    ASSERT_EQ(tabs->role(), QAccessible::PageTabList);
    // An ASSERT, because the checks at the end reach for child 2.
    ASSERT_EQ(tabs->childCount(), 4);
    // Collects each selected tab instead of stopping at the first. Comparing the whole list
    // therefore also fails if the old tab stays selected beside the new one.
    const auto selected = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < tabs->childCount(); ++i)
            if (tabs->child(i)->state().selected)
                out.push_back(tabs->child(i)->text(QAccessible::Name).toStdString());
        return out;
    };
    EXPECT_EQ(selected(), std::vector<std::string>{"Full Screen"});
    Form4->PageControl1->setActivePage(Form4->TabSheet3);
    EXPECT_EQ(selected(), std::vector<std::string>{"3D Hardware"});
    EXPECT_EQ(tabs->child(2)->role(), QAccessible::PageTab);
    // Going from index to child and back must give the same index, so child 2 has to report 2.
    EXPECT_EQ(tabs->indexOfChild(tabs->child(2)), 2);
}

// Each expected list holds a single string, so the test fails both when the joined wording differs
// and when a line is still offered as a text of its own. Lines are joined with one space between
// them, whatever blanks they end in.
TEST_F(AccessibleTreeTest, TheLinesOfABlockOfTextReadAsOneText)
{
    // Stacked at one left edge with less than a blank line between them.
    EXPECT_EQ(
        texts(Form2->GroupBox1),
        std::vector<std::string>{"Version 1.00 April 19, 1999 Copyright \u00a9 2026 The quelt developers quelt is a "
                                 "trademark of the quelt project All rights reserved worldwide. "
                                 "http://www.quelt.example/"});
    // The tips, heading and all, as one text; the trailing blanks of its lines left out.
    EXPECT_EQ(texts(Form7->TabSheet1),
              (std::vector<std::string>{
                  "Performance Tips: Full motion video requires the most processing power out of all the emulation "
                  "functions that quelt performs If your full motion video stutters, appears sluggish or is out of "
                  "sync with the audio, try changing the Video Setting above, one at a time to improve the "
                  "performance. Using 8-Bit Samples and choosing Mono can improve performance greatly."}));
}

} // namespace
