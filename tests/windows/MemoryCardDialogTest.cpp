// SPDX-License-Identifier: LGPL-2.1-or-later
// The memory card manager: two mirrored pages, one enabled button each that
// does nothing, disabled controls, empty grids, and how a showing ends.
#include "support/GridKeys.h"
#include "support/Pixels.h"
#include "support/SettingsDialogs.h"

#include "kit/kinds/TButton.h"
#include "kit/kinds/TEdit.h"
#include "kit/kinds/TGroupBox.h"
#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TStringGrid.h"
#include "kit/kinds/TTabSheet.h"
#include "windows/Unit1.h"
#include "windows/Unit5.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::test;

namespace {

constexpr QRgb kNavy = 0xFF000080, kWhite = 0xFFFFFFFF;

using MemoryCardDialogTest = DialogTest<TForm5, Form5>;

// The controls of one page, so that a test can run on either.
struct Slot {
    const char* name;
    TTabSheet* TForm5::*sheet;
    TButton* TForm5::*load;
    TStringGrid* TForm5::*grid;
};

const std::vector<Slot>& slots()
{
    static const std::vector<Slot> s{
        {"Card Slot 1", &TForm5::TabSheet1, &TForm5::Button3, &TForm5::StringGrid1},
        {"Card Slot 2", &TForm5::TabSheet2, &TForm5::Button8, &TForm5::StringGrid2},
    };
    return s;
}

// The disabled controls of a page, in the order they lie on it.
std::vector<QWidget*> disabledOn(TTabSheet* sheet)
{
    if (sheet == Form5->TabSheet1)
        return {Form5->Button4, Form5->Edit1, Form5->Button5, Form5->Button6, Form5->Button7};
    return {Form5->Button9, Form5->Edit2, Form5->Button10, Form5->Button11, Form5->Button12};
}

// A point in the middle of a grid's cell, in the grid's own coordinates.
QPoint cellCentre(TStringGrid* grid, int col, int row)
{
    return grid->cellAreaRect().topLeft() +
           QPoint(grid->columnViewportPosition(col) + 50, grid->rowViewportPosition(row) + 7);
}

void clickTab(int index)
{
    PageTabRow* bar = Form5->PageControl1->tabRow();
    clickAt(bar, bar->tabRect(index).center());
}

TEST_F(MemoryCardDialogTest, OpensOnTheSecondSlotWithTheTabsFocusedAndTheTopLeftCellSelected)
{
    EXPECT_EQ(Form5->windowTitle(), QStringLiteral("quelt MemoryCard Manager"));
    EXPECT_EQ(Form5->pos(), QPoint(330, 153));
    EXPECT_EQ(Form5->clientArea()->size(), QSize(358, 493));
    const Qt::WindowFlags flags = Form5->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowContextHelpButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Form5->minimumSize(), Form5->maximumSize()) << "fixed size";
    std::string focus;
    EXPECT_EQ(show([&] {
                  focus = focusedName().toStdString();
                  EXPECT_EQ(Form5->PageControl1->activePage(), Form5->TabSheet2);
                  EXPECT_FALSE(Form5->TabSheet1->isVisible());
                  EXPECT_EQ(Form5->PageControl1->tabRow()->tabText(0), QStringLiteral("Card Slot 1"));
                  EXPECT_EQ(Form5->PageControl1->tabRow()->tabText(1), QStringLiteral("Card Slot 2"));
                  TStringGrid* grid = Form5->StringGrid2;
                  const QImage image = look(grid);
                  const QRect area = grid->cellAreaRect();
                  EXPECT_EQ(area.size(), QSize(253, 269));
                  EXPECT_EQ(boxOf(image, area, kNavy), QRect(area.topLeft(), QSize(100, 15)));
                  EXPECT_EQ(countOf(image, area, kNavy), 100 * 15);
                  EXPECT_EQ(countOf(image, area, kWhite), 253 * 269 - 100 * 15) << "no lines, no text";
                  saveScreenshot(Form5, QStringLiteral("memory-card-slot-2"));
                  clickTab(0);
                  settle();
                  saveScreenshot(Form5, QStringLiteral("memory-card-slot-1"));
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
    for (TTabSheet* sheet : {Form5->TabSheet1, Form5->TabSheet2})
        for (QWidget* w : disabledOn(sheet))
            EXPECT_FALSE(w->isEnabled()) << dynamic_cast<Control*>(w)->name().toStdString();
    EXPECT_TRUE(Form5->Edit1->text().isEmpty());
    // A disabled text box is still a box in the window colour.
    const QImage edit = look(Form5->Edit1);
    EXPECT_EQ(edit.pixel(edit.width() / 2, edit.height() / 2), kWhite);
    for (TStringGrid* grid : {Form5->StringGrid1, Form5->StringGrid2}) {
        EXPECT_EQ(grid->colCount(), 3);
        EXPECT_EQ(grid->rowCount(), 5);
        EXPECT_EQ(grid->fixedCols(), 0);
        EXPECT_EQ(grid->fixedRows(), 0);
        EXPECT_EQ(grid->currentCell(), QPoint(0, 0));
        EXPECT_EQ(grid->selection(), QRect(0, 0, 1, 1));
    }
}

TEST_F(MemoryCardDialogTest, TabCyclesThroughTheOpenPagesStopsOnly)
{
    show([&] {
        for (const Slot& s : slots()) {
            SCOPED_TRACE(s.name);
            focusTabs(Form5->*(s.sheet));
            const QString load = (Form5->*(s.load))->name(), grid = (Form5->*(s.grid))->name();
            expectTabCycle({"PageControl1", load.toStdString(), grid.toStdString(), "Button1", "Button2"});
            EXPECT_EQ(Form5->PageControl1->activePage(), Form5->*(s.sheet)) << "Tab never switches the page";
        }
        Form5->Close();
    });
}

TEST_F(MemoryCardDialogTest, PagesSwitchByMouseArrowsAndCtrlTabWithTheFocusRule)
{
    struct Case {
        const char* how;
        std::function<void()> prepare; // on "Card Slot 2"
        std::function<void()> act;
        TTabSheet* TForm5::*page;
        const char* focus;
    };
    const auto onTabs = [] { Form5->PageControl1->takeFocus(); };
    const auto onLoad = [] { Form5->Button8->takeFocus(); };
    const auto onGrid = [] { Form5->StringGrid2->takeFocus(); };
    const auto onOk = [] { Form5->Button1->takeFocus(); };
    const std::vector<Case> cases{
        {"Left on the tabs", onTabs, [] { press(Qt::Key_Left); }, &TForm5::TabSheet1, "PageControl1"},
        {"Left, Right on the tabs", onTabs,
         [] {
             press(Qt::Key_Left);
             press(Qt::Key_Right);
         },
         &TForm5::TabSheet2, "PageControl1"},
        {"Right on the last tab stays", onTabs, [] { press(Qt::Key_Right); }, &TForm5::TabSheet2, "PageControl1"},
        // A press on a tab focuses the tabs before the page changes.
        {"a click on the first tab from the load button", onLoad, [] { clickTab(0); }, &TForm5::TabSheet1,
         "PageControl1"},
        {"a click on the first tab from OK", onOk, [] { clickTab(0); }, &TForm5::TabSheet1, "PageControl1"},
        {"a click on the open tab", onGrid, [] { clickTab(1); }, &TForm5::TabSheet2, "PageControl1"},
        {"Ctrl+Tab from the grid wraps", onGrid, [] { press(Qt::Key_Tab, Qt::ControlModifier); }, &TForm5::TabSheet1,
         "Button3"},
        {"Ctrl+Shift+Tab from the load button", onLoad,
         [] { press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }, &TForm5::TabSheet1, "Button3"},
        {"Ctrl+Tab on the tabs", onTabs, [] { press(Qt::Key_Tab, Qt::ControlModifier); }, &TForm5::TabSheet1,
         "PageControl1"},
        {"Ctrl+Tab from OK", onOk, [] { press(Qt::Key_Tab, Qt::ControlModifier); }, &TForm5::TabSheet1, "Button1"},
        {"Ctrl+Tab twice from the grid", onGrid,
         [] {
             press(Qt::Key_Tab, Qt::ControlModifier);
             press(Qt::Key_Tab, Qt::ControlModifier);
         },
         &TForm5::TabSheet2, "Button8"},
    };
    show([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.how);
            openPage(Form5->TabSheet2);
            c.prepare();
            c.act();
            settle();
            EXPECT_EQ(Form5->PageControl1->activePage(), Form5->*(c.page));
            EXPECT_TRUE((Form5->*(c.page))->isVisible());
            EXPECT_EQ(focusedName().toStdString(), c.focus);
        }
        Form5->Close();
    });
}

TEST_F(MemoryCardDialogTest, KeysMoveTheCurrentCellWithinTheThreeByFiveCells)
{
    using K = Keys::value_type;
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    // Every row starts from Ctrl+Home, and no row may scroll a row: all five show.
    const std::vector<GridKeys> cases{
        {"Right", {{Qt::Key_Right, none}}, {1, 0}, {1, 0, 1, 1}, 0, 0},
        {"Right into column 2 scrolls one column",
         std::vector<K>(2, {Qt::Key_Right, none}),
         {2, 0},
         {2, 0, 1, 1},
         1,
         0},
        {"Right stops at column 2", std::vector<K>(5, {Qt::Key_Right, none}), {2, 0}, {2, 0, 1, 1}, 1, 0},
        {"back to column 1 keeps the scroll", {{Qt::Key_End, none}, {Qt::Key_Left, none}}, {1, 0}, {1, 0, 1, 1}, 1, 0},
        {"back to column 0 scrolls back",
         {{Qt::Key_End, none}, {Qt::Key_Left, none}, {Qt::Key_Left, none}},
         {0, 0},
         {0, 0, 1, 1},
         0,
         0},
        {"Left and Up stop at the first cell", {{Qt::Key_Left, none}, {Qt::Key_Up, none}}, {0, 0}, {0, 0, 1, 1}, 0, 0},
        {"Down stops at row 4", std::vector<K>(7, {Qt::Key_Down, none}), {0, 4}, {0, 4, 1, 1}, 0, 0},
        {"End, Home", {{Qt::Key_End, none}, {Qt::Key_Home, none}}, {0, 0}, {0, 0, 1, 1}, 0, 0},
        {"Page Down reaches the last row", {{Qt::Key_PageDown, none}}, {0, 4}, {0, 4, 1, 1}, 0, 0},
        {"Page Down, Page Up", {{Qt::Key_PageDown, none}, {Qt::Key_PageUp, none}}, {0, 0}, {0, 0, 1, 1}, 0, 0},
        {"Ctrl+End", {{Qt::Key_End, ctrl}}, {2, 4}, {2, 4, 1, 1}, 1, 0},
        {"Shift+Right, Shift+Down", {{Qt::Key_Right, shift}, {Qt::Key_Down, shift}}, {1, 1}, {0, 0, 2, 2}, 0, 0},
        {"Shift+Ctrl+End selects every cell", {{Qt::Key_End, ctrl | shift}}, {2, 4}, {0, 0, 3, 5}, 1, 0},
        {"typing, Enter and F2 do not edit",
         {{Qt::Key_A, none}, {Qt::Key_Return, none}, {Qt::Key_F2, none}, {Qt::Key_1, none}},
         {0, 0},
         {0, 0, 1, 1},
         0,
         0},
    };
    show([&] {
        TStringGrid* grid = Form5->StringGrid2;
        for (const GridKeys& c : cases) {
            grid->takeFocus();
            press(Qt::Key_Home, ctrl);
            ASSERT_EQ(grid->currentCell(), QPoint(0, 0));
            expectGridKeys(grid, c);
            EXPECT_TRUE(grid->findChildren<QLineEdit*>().isEmpty()) << c.name << ": an editor opened";
            EXPECT_TRUE(showingRuns()) << c.name << ": Enter is not a default button's";
        }
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 5; ++row)
                EXPECT_TRUE(grid->cell(col, row).isEmpty());
        Form5->Close();
    });
}

TEST_F(MemoryCardDialogTest, ClicksAndDragsInTheGrid)
{
    show([&] {
        TStringGrid* grid = Form5->StringGrid2;
        clickAt(grid, cellCentre(grid, 1, 2));
        EXPECT_EQ(focusedName(), QStringLiteral("StringGrid2"));
        EXPECT_EQ(grid->currentCell(), QPoint(1, 2));
        EXPECT_EQ(grid->selection(), QRect(1, 2, 1, 1));

        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          cellCentre(grid, 0, 4) - grid->viewport()->pos());
        EXPECT_EQ(grid->currentCell(), QPoint(0, 4));
        EXPECT_EQ(grid->selection(), QRect(QPoint(0, 2), QPoint(1, 4))) << "Shift+click selects a block";

        Form5->Button8->takeFocus();
        const QPoint below = grid->cellAreaRect().topLeft() + QPoint(50, 5 * 15 + 40);
        clickAt(grid, below);
        EXPECT_EQ(focusedName(), QStringLiteral("StringGrid2")) << "a click below the rows focuses";
        EXPECT_EQ(grid->currentCell(), QPoint(0, 4)) << "and moves nothing";

        // A drag from cell (0, 0) to cell (1, 3).
        QWidget* vp = grid->viewport();
        const QPoint from = cellCentre(grid, 0, 0) - vp->pos(), to = cellCentre(grid, 1, 3) - vp->pos();
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), vp->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, to);
        EXPECT_EQ(grid->currentCell(), QPoint(1, 3));
        EXPECT_EQ(grid->selection(), QRect(QPoint(0, 0), QPoint(1, 3)));

        // Column 2 shows only 53 pixels: a click there makes it current and scrolls it whole.
        clickAt(grid, grid->cellAreaRect().topLeft() + QPoint(220, 20));
        EXPECT_EQ(grid->currentCell(), QPoint(2, 1));
        EXPECT_EQ(grid->leftColumn(), 1);
        Form5->Close();
    });
}

TEST_F(MemoryCardDialogTest, DisabledControlsNeitherTakeTheFocusNorAnswerClicks)
{
    show([&] {
        for (const Slot& s : slots()) {
            SCOPED_TRACE(s.name);
            focusTabs(Form5->*(s.sheet));
            for (QWidget* w : disabledOn(Form5->*(s.sheet))) {
                SCOPED_TRACE(dynamic_cast<Control*>(w)->name().toStdString());
                click(w);
                settle();
                EXPECT_EQ(focusedName(), QStringLiteral("PageControl1"));
                EXPECT_TRUE(showingRuns());
            }
        }
        Form5->Close();
    });
}

TEST_F(MemoryCardDialogTest, AClickOnWhatCannotTakeTheFocusLeavesTheFocusWhereItWas)
{
    // Qt hands such a click on to the nearest container that takes the
    // focus, the page control: the focus starts anywhere else.
    struct Target {
        std::string what;
        QWidget* widget;
        QPoint at;
    };
    show([&] {
        for (const Slot& s : slots()) {
            TTabSheet* sheet = Form5->*(s.sheet);
            TGroupBox* frame = sheet == Form5->TabSheet1 ? Form5->GroupBox1 : Form5->GroupBox2;
            std::vector<Target> targets;
            for (QWidget* w : disabledOn(sheet))
                targets.push_back({dynamic_cast<Control*>(w)->name().toStdString(), w, w->rect().center()});
            targets.push_back({"the frame", frame, QPoint(3, frame->height() - 4)});
            targets.push_back({"the empty page", sheet, QPoint(sheet->width() - 4, sheet->height() - 4)});
            for (Control* start : std::initializer_list<Control*>{Form5->Button1, Form5->*(s.grid), Form5->*(s.load),
                                                                  Form5->PageControl1}) {
                for (const Target& t : targets) {
                    SCOPED_TRACE(std::string(s.name) + ": from " + start->name().toStdString() + ", a click on " +
                                 t.what);
                    openPage(sheet);
                    start->takeFocus();
                    ASSERT_EQ(focusedName(), start->name());
                    ASSERT_EQ(t.widget->childAt(t.at), nullptr) << "the point lies on nothing else";
                    const State before = state();
                    clickAt(t.widget, t.at);
                    settle();
                    EXPECT_EQ(focusedName(), start->name());
                    EXPECT_EQ(state(), before);
                    EXPECT_TRUE(showingRuns());
                }
            }
        }
        Form5->Close();
    });
}

TEST_F(MemoryCardDialogTest, LoadExistingCardChangesNothingButTheFocus)
{
    const State before = state();
    EXPECT_EQ(show([&] {
                  for (const Slot& s : slots()) {
                      SCOPED_TRACE(s.name);
                      TButton* load = Form5->*(s.load);
                      focusTabs(Form5->*(s.sheet));
                      click(load);
                      settle();
                      EXPECT_EQ(focusedName(), load->name());
                      EXPECT_TRUE(Form5->inModalShowing()) << "its modal result is 0";
                      press(Qt::Key_Return);
                      press(Qt::Key_Space);
                      settle();
                      EXPECT_TRUE(Form5->inModalShowing());
                      EXPECT_EQ(focusedName(), load->name());
                  }
                  openPage(Form5->TabSheet2);
                  Form5->Close();
              }),
              2);
    EXPECT_EQ(state(), before);
}

TEST_F(MemoryCardDialogTest, OKAndCancelEndWithOneTheCloseRequestWithTwoEscapeWithNothing)
{
    EXPECT_EQ(show([&] { click(Form5->Button1); }), 1);
    EXPECT_EQ(show([&] { click(Form5->Button2); }), 1);
    EXPECT_EQ(show([&] {
                  Form5->Button2->takeFocus();
                  press(Qt::Key_Return);
              }),
              1);
    EXPECT_EQ(show([&] {
                  for (const char* name : {"PageControl1", "Button8", "StringGrid2", "Button1", "Button2"}) {
                      Form5->findObject(QString::fromLatin1(name))->takeFocus();
                      press(Qt::Key_Escape);
                      settle();
                      EXPECT_TRUE(showingRuns()) << name;
                  }
                  Form5->close();
              }),
              2);
    EXPECT_TRUE(Form1->isEnabled());
}

TEST_F(MemoryCardDialogTest, ThePageTheGridsAndTheFocusSurviveADismissal)
{
    show([&] {
        Form5->StringGrid2->takeFocus();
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
        // The other page: its grid too keeps what is done to it.
        press(Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(focusedName(), QStringLiteral("Button3"));
        press(Qt::Key_Tab);
        press(Qt::Key_Down);
        press(Qt::Key_Tab);
        ASSERT_EQ(focusedName(), QStringLiteral("Button1"));
        press(Qt::Key_Return);
    });
    EXPECT_FALSE(Form5->isVisible());
    show([&] {
        EXPECT_EQ(Form5->PageControl1->activePage(), Form5->TabSheet1);
        EXPECT_EQ(focusedName(), QStringLiteral("Button1"));
        EXPECT_EQ(Form5->StringGrid1->currentCell(), QPoint(0, 1));
        EXPECT_EQ(Form5->StringGrid2->currentCell(), QPoint(2, 1));
        EXPECT_EQ(Form5->StringGrid2->leftColumn(), 1);
        Form5->Close();
    });
}

} // namespace
