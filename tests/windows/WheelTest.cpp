// SPDX-License-Identifier: LGPL-2.1-or-later
// The wheel: it acts on the focused combo box only, stepping through its list
// as Up and Down do; over any other control, the tabs and the grids included,
// it does nothing.
#include "support/SettingsDialogs.h"

#include "kit/kinds/TCheckBox.h"
#include "kit/kinds/TComboBox.h"
#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TStringGrid.h"
#include "kit/kinds/TTabSheet.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"

#include <QLineEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>

using namespace quelt;
using namespace quelt::test;

namespace {

// One notch of an ordinary wheel in Qt's unit, eighths of a degree: 120 / 8 = 15 degrees. Negative
// y is a turn down.
constexpr int kStep = 120;

using WheelTest = ProgramTest;

// What a wheel could change in the sound dialog.
struct RateBox {
    QString text;
    // -1 when no item of the list is chosen, as with a stored text.
    int index;
    bool operator==(const RateBox&) const = default;
};
RateBox rateBox() { return {Form6->ComboBox1->currentText(), Form6->ComboBox1->currentIndex()}; }
// The index goes first, since choosing an item also writes its text into the field; the other way
// round the given text would be lost.
void setRateBox(int index, const QString& text)
{
    Form6->ComboBox1->setCurrentIndex(index);
    Form6->ComboBox1->setEditText(text);
}
// Over the field, or over the button that opens the list.
void turnOverRateBox(QPoint angle, bool overButton = false)
{
    // The field is a child widget with its own events, so it is the target itself there; the
    // button is reached through the box, 5 pixels in from the right edge.
    TComboBox* box = Form6->ComboBox1;
    if (overButton)
        wheelAt(box, QPoint(box->width() - 5, box->height() / 2), angle);
    else
        wheelAt(box->lineEdit(), box->lineEdit()->rect().center(), angle);
    settle();
}

// Up, down and down again, over the field and over the arrow button.
void turnEveryWayOverRateBox()
{
    // Six turns in all. At each place they add up to one step, so a box that took them would not
    // come back to a start in mid-list: from index 2 it would go 3, 2, 1 and then 2, 1, 0.
    for (bool overButton : {false, true})
        for (QPoint turn : {QPoint(0, -kStep), QPoint(0, kStep), QPoint(0, kStep)})
            turnOverRateBox(turn, overButton);
}

TEST_F(WheelTest, OverTheFocusedComboBoxItStepsThroughTheListAsUpAndDownDo)
{
    struct Case {
        const char* what;
        int index; // before
        std::vector<QPoint> turns;
        std::vector<Qt::Key> keys; // that do the same
    };
    const QPoint down(0, -kStep), up(0, kStep);
    // No expected item is written down: the keys supply it. Two turns of 60 add up to one step of
    // 120, a single turn of 60 stays below it, and a case without keys expects the starting state.
    for (const Case& c :
         {Case{"one step down from the stored text", -1, {down}, {Qt::Key_Down}},
          Case{"one step down", 1, {down}, {Qt::Key_Down}}, Case{"two steps up", 3, {up, up}, {Qt::Key_Up, Qt::Key_Up}},
          Case{"two half steps make one", 2, {down / 2, down / 2}, {Qt::Key_Down}},
          Case{"half a step does nothing", 2, {up / 2}, {}}, Case{"past the last item", 4, {down}, {Qt::Key_Down}},
          Case{"a sideways turn does nothing", 2, {QPoint(kStep, 0), QPoint(-kStep, 0)}, {}}}) {
        SCOPED_TRACE(c.what);
        show(*Form6, [&] {
            Form6->ComboBox1->takeFocus();
            setRateBox(c.index, QStringLiteral("my rate"));
            // The keys go first and their result is kept as the expectation for the turns.
            for (Qt::Key key : c.keys)
                press(key);
            const RateBox byKeys = rateBox();
            // Back to the same start; otherwise the turns would go on from where the keys ended.
            setRateBox(c.index, QStringLiteral("my rate"));
            bool overButton = false;
            for (QPoint turn : c.turns) {
                turnOverRateBox(turn, overButton);
                // The places alternate, beginning with the field. For the two half steps this
                // means that the half turned over the field has to count towards the one over the
                // button.
                overButton = !overButton;
            }
            EXPECT_EQ(rateBox().text, byKeys.text);
            EXPECT_EQ(rateBox().index, byKeys.index);
            EXPECT_EQ(focusedName(), QStringLiteral("ComboBox1"));
            Form6->Close();
        });
    }
}

TEST_F(WheelTest, OverAComboBoxWithoutTheFocusItKeepsTheTypedText)
{
    show(*Form6, [] {
        click(Form6->ComboBox1->lineEdit());
        // Selects the whole text, so that the typing replaces it instead of adding to it.
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("my rate"));
        // The focus leaves before the state is noted, so whatever leaving the field does to the
        // box is already part of before.
        Form6->CheckBox1->takeFocus();
        const RateBox before = rateBox();
        // Without the typed text in the box the comparison below would prove nothing about keeping
        // it.
        ASSERT_EQ(before.text, QStringLiteral("my rate"));
        turnEveryWayOverRateBox();
        EXPECT_EQ(rateBox(), before);
        EXPECT_EQ(focusedName(), QStringLiteral("CheckBox1"));
        Form6->Close();
    });
}

TEST_F(WheelTest, OverAComboBoxWithoutTheFocusItKeepsThePickedItem)
{
    show(*Form6, [] {
        Form6->CheckBox1->takeFocus();
        // The first, a middle and the last item. At the ends one direction has nowhere to go, so
        // an unchanged box says less there than at index 2.
        for (int index : {0, 2, 4}) {
            SCOPED_TRACE(index);
            Form6->ComboBox1->setCurrentIndex(index);
            const RateBox before = rateBox();
            turnEveryWayOverRateBox();
            EXPECT_EQ(rateBox(), before);
            EXPECT_EQ(focusedName(), QStringLiteral("CheckBox1"));
        }
        Form6->Close();
    });
}

TEST_F(WheelTest, TheTabsAndTheGridsIgnoreIt)
{
    struct Case {
        const char* what;
        // A function, not a pointer, so that Form5 is read only when the case runs, inside show.
        std::function<Control*()> focus;
        bool overGrid; // else over the tab row
        QPoint angle;
    };
    const QPoint down(0, -kStep), up(0, kStep), right(kStep, 0), left(-kStep, 0);
    const auto ok = [] { return static_cast<Control*>(Form5->Button1); };
    const auto tabs = [] { return static_cast<Control*>(Form5->PageControl1); };
    const auto grid = [] { return static_cast<Control*>(Form5->StringGrid2); };
    std::vector<Case> cases;
    // Four directions by four pairings of focus and place make 16 cases. Focus and place vary
    // separately, since the combo box does react once it has the focus.
    for (QPoint angle : {down, up, right, left}) {
        cases.push_back({"over the tabs from OK", ok, false, angle});
        cases.push_back({"over the focused tabs", tabs, false, angle});
        cases.push_back({"over the focused grid", grid, true, angle});
        cases.push_back({"over the grid from OK", ok, true, angle});
    }
    show(*Form5, [&] {
        TStringGrid* grid = Form5->StringGrid2;
        PageTabRow* tabRow = Form5->PageControl1->tabRow();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.angle.x()) + "," + std::to_string(c.angle.y()));
            // Each case starts from the same page, whatever the one before it did.
            openPage(Form5->TabSheet2);
            c.focus()->takeFocus();
            const QString focus = focusedName();
            const QPoint cell = grid->currentCell();
            // Both scroll positions packed into one point, x for the horizontal bar and y for the
            // vertical, to be compared in one go.
            const QPoint scrolled(grid->horizontalScrollBar()->value(), grid->verticalScrollBar()->value());
            if (c.overGrid)
                wheelAt(grid, grid->cellAreaRect().center(), c.angle);
            else
                wheelAt(tabRow, tabRow->tabRect(0).center(), c.angle);
            settle();
            // Page, cell, scroll position and focus are checked in every case, so a turn over the
            // tabs that moved the grid would show as well.
            EXPECT_EQ(Form5->PageControl1->activePage(), Form5->TabSheet2);
            EXPECT_EQ(grid->currentCell(), cell);
            EXPECT_EQ(QPoint(grid->horizontalScrollBar()->value(), grid->verticalScrollBar()->value()), scrolled);
            EXPECT_EQ(focusedName(), focus);
        }
        Form5->Close();
    });
}

} // namespace
