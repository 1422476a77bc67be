// The memory card manager: two mirrored pages, one enabled button each that
// does nothing, disabled controls, empty grids, and how a showing ends.
#include "support/Helpers.h"

#include "ui/kinds/TButton.h"
#include "ui/kinds/TEdit.h"
#include "ui/kinds/TGroupBox.h"
#include "ui/kinds/TPageControl.h"
#include "ui/kinds/TStringGrid.h"
#include "ui/kinds/TTabSheet.h"
#include "windows/Unit1.h"
#include "windows/Unit5.h"

#include <QApplication>
#include <QScrollArea>
#include <QTabBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::test;

namespace {

using Names = std::vector<std::string>;

class MemoryCardDialogTest : public testing::Test {
protected:
    void SetUp() override { startProgram(); }
    void TearDown() override { endProgram(); }

    static int show(const std::function<void()>& interaction)
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }));
        return showModal(*Form5, interaction);
    }
    static Names walk(int steps, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Names names;
        for (int i = 0; i < steps; ++i) {
            press(Qt::Key_Tab, mods);
            names.push_back(focusedName().toStdString());
        }
        return names;
    }
};

TEST_F(MemoryCardDialogTest, OpensOnTheSecondSlotWithTheTabsFocused)
{
    EXPECT_EQ(Form5->windowTitle(), QStringLiteral("quelt MemoryCard Manager"));
    EXPECT_EQ(Form5->pos(), QPoint(330, 153));
    EXPECT_EQ(Form5->clientArea()->size(), QSize(358, 493));
    std::string focus;
    EXPECT_EQ(show([&] {
                  focus = focusedName().toStdString();
                  EXPECT_EQ(Form5->PageControl1->activePage(), Form5->TabSheet2);
                  EXPECT_FALSE(Form5->TabSheet1->isVisible());
                  EXPECT_EQ(Form5->PageControl1->tabBar()->tabText(0), QStringLiteral("Card Slot 1"));
                  EXPECT_EQ(Form5->PageControl1->tabBar()->tabText(1), QStringLiteral("Card Slot 2"));
                  saveScreenshot(Form5, QStringLiteral("memory-card-slot-2"));
                  click(Form5->Button1);
              }),
              1);
    EXPECT_EQ(focus, "PageControl1");
}

TEST_F(MemoryCardDialogTest, TheTwoPagesMirrorEachOther)
{
    struct Mirror {
        Control* one;
        Control* two;
    };
    for (const Mirror& m : {Mirror{Form5->Button3, Form5->Button8}, Mirror{Form5->Button4, Form5->Button9},
                            Mirror{Form5->GroupBox1, Form5->GroupBox2}, Mirror{Form5->Edit1, Form5->Edit2},
                            Mirror{Form5->StringGrid1, Form5->StringGrid2}, Mirror{Form5->Button5, Form5->Button10},
                            Mirror{Form5->Button6, Form5->Button11}, Mirror{Form5->Button7, Form5->Button12}}) {
        SCOPED_TRACE(m.one->name().toStdString());
        EXPECT_EQ(m.one->bounds(), m.two->bounds());
        EXPECT_EQ(m.one->enabledSetting(), m.two->enabledSetting());
    }
    for (TButton* b : {Form5->Button3, Form5->Button8})
        EXPECT_EQ(b->text(), QStringLiteral("Load Existing Card..."));
    for (TButton* b : {Form5->Button4, Form5->Button5, Form5->Button6, Form5->Button7, Form5->Button9, Form5->Button10,
                       Form5->Button11, Form5->Button12})
        EXPECT_FALSE(b->isEnabled()) << b->name().toStdString();
    EXPECT_FALSE(Form5->Edit1->isEnabled());
    EXPECT_TRUE(Form5->Edit1->text().isEmpty());
    // A disabled text box is still a box in the window colour.
    const QImage edit = look(Form5->Edit1);
    EXPECT_EQ(edit.pixel(edit.width() / 2, edit.height() / 2), 0xFFFFFFFFu);
    EXPECT_EQ(Form5->StringGrid1->colCount(), 3);
    EXPECT_EQ(Form5->StringGrid1->rowCount(), 5);
    EXPECT_EQ(Form5->StringGrid1->currentCell(), QPoint(0, 0));
}

TEST_F(MemoryCardDialogTest, TabSkipsTheDisabledControlsAndTheHiddenPage)
{
    show([&] {
        EXPECT_EQ(walk(5), (Names{"Button8", "StringGrid2", "Button1", "Button2", "PageControl1"}));
        EXPECT_EQ(walk(2, Qt::ShiftModifier), (Names{"Button2", "Button1"}));
        Form5->Close();
    });
}

TEST_F(MemoryCardDialogTest, LoadExistingCardChangesNothingButTheFocus)
{
    EXPECT_EQ(show([&] {
                  click(Form5->Button8);
                  settle();
                  EXPECT_TRUE(Form5->isVisible());
                  EXPECT_EQ(focusedName(), QStringLiteral("Button8"));
                  press(Qt::Key_Return);
                  settle();
                  EXPECT_TRUE(Form5->inModalShowing()) << "its modal result is 0";
                  press(Qt::Key_Escape);
                  EXPECT_TRUE(Form5->inModalShowing());
                  Form5->Close();
              }),
              2);
}

TEST_F(MemoryCardDialogTest, SwitchingPagesMovesTheFocusToTheNewPagesLoadButton)
{
    show([&] {
        Form5->Button8->setFocus();
        press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Form5->PageControl1->activePage(), Form5->TabSheet1);
        EXPECT_EQ(focusedName(), QStringLiteral("Button3"));
        saveScreenshot(Form5, QStringLiteral("memory-card-slot-1"));
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Form5->PageControl1->activePage(), Form5->TabSheet2);
        Form5->Close();
    });
}

TEST_F(MemoryCardDialogTest, ThePageTheGridsAndTheFocusSurviveADismissal)
{
    show([&] {
        Form5->StringGrid2->setFocus();
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        press(Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(Form5->StringGrid2->currentCell(), QPoint(2, 1));
        Form5->Close(); // the close box: the focus stays where it is
    });
    show([&] {
        EXPECT_EQ(focusedName(), QStringLiteral("StringGrid2"));
        EXPECT_EQ(Form5->StringGrid2->currentCell(), QPoint(2, 1));
        EXPECT_EQ(Form5->StringGrid2->selection(), QRect(QPoint(2, 0), QPoint(2, 1)));
        EXPECT_EQ(Form5->StringGrid2->leftColumn(), 1) << "scrolled one column to show column 2 whole";
        EXPECT_EQ(Form5->StringGrid1->currentCell(), QPoint(0, 0)) << "the other page's grid is untouched";
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
    });
    EXPECT_FALSE(Form5->isVisible());
}

TEST_F(MemoryCardDialogTest, OKAndCancelEndWithOneTheCloseRequestWithTwo)
{
    EXPECT_EQ(show([&] { click(Form5->Button1); }), 1);
    EXPECT_EQ(show([&] { click(Form5->Button2); }), 1);
    EXPECT_EQ(show([&] { Form5->close(); }), 2);
}

} // namespace
