// SPDX-License-Identifier: LGPL-2.1-or-later
// Controls that lie under a later sibling: which ones the build finds, and
// that whatever repaints one of them (an update, the focus coming and going,
// a toggle) leaves the window showing what a fresh painting of it shows.
#include "probe/ProbeForm.h"
#include "support/Helpers.h"

#include "kit/model/Overlaps.h"

#include <QScreen>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::test;
using namespace quelt::probe;

namespace {

// Checks two things about overlapping controls: which rectangles are reported as covered by a
// later one, and that the later control stays on top whatever repaints the one beneath. The first
// tests give lists of rectangles to coveredByLater and compare one flag for each rectangle, in the
// same order. The last test builds small forms with overlapping controls and triggers repaints by
// updates, focus changes and the Space key. After each it compares what the screen shows with a
// fresh painting of the form. In both halves the order of the entries decides: later means above.
struct CoverCase {
    const char* what;
    std::vector<QRect> rects;
    std::vector<bool> covered;
};

TEST(CoveredByLater, FindsEachRectangleThatALaterOneIntersects)
{
    // Touching edges do not count: a rectangle at 0 with width 10 ends at pixel 9, and its
    // neighbour starts at 10. In the case of one shared row, the first starts at 96 with height 17
    // and so ends at row 112, where the second begins.
    const std::vector<CoverCase> cases{
        {"none", {}, {}},
        {"one alone", {{0, 0, 10, 10}}, {false}},
        {"side by side, touching", {{0, 0, 10, 10}, {10, 0, 10, 10}, {0, 10, 10, 10}}, {false, false, false}},
        {"one row shared", {{40, 96, 73, 17}, {40, 112, 65, 17}}, {true, false}},
        {"the same place", {{8, 8, 200, 17}, {8, 8, 200, 17}}, {true, false}},
        {"the later one inside", {{0, 0, 300, 200}, {10, 10, 20, 20}}, {true, false}},
        {"the earlier one inside", {{10, 10, 20, 20}, {0, 0, 300, 200}}, {true, false}},
        {"an empty one covers nothing", {{0, 0, 10, 10}, {5, 5, 0, 0}}, {false, false}},
        {"only a later one counts", {{0, 0, 10, 10}, {100, 0, 10, 10}, {5, 5, 10, 10}}, {true, false, false}},
        {"far apart, beyond the cells",
         {{0, 0, 10, 10}, {5000, 5000, 10, 10}, {9990, 9990, 20, 20}, {2, 2, 3, 3}},
         {true, false, false, false}},
        {"a large one over small ones",
         {{0, 0, 10, 10}, {3000, 0, 10, 10}, {-100, -100, 6000, 200}},
         {true, true, false}},
        {"small ones over a large one", {{-100, -100, 6000, 200}, {3000, 0, 10, 10}}, {true, false}},
        {"far from the origin", {{-16000000, 5, 30, 30}, {-15999990, 20, 30, 30}}, {true, false}},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(coveredByLater(c.rects), c.covered);
    }
}

TEST(CoveredByLater, ALatticeWithOneOverlapFindsOnlyIt)
{
    // 10,000 squares that touch but do not overlap, so a single wrong edge comparison would mark
    // many of them.
    std::vector<QRect> rects;
    for (int row = 0; row < 100; ++row)
        for (int column = 0; column < 100; ++column)
            rects.emplace_back(column * 20, row * 20, 20, 20);
    rects.emplace_back(1234, 1234, 4, 4); // inside the cell at row 61, column 61
    std::vector<bool> expected(rects.size(), false);
    // 1234 / 20 is 61 in whole numbers, and that cell spans 1220 to 1239, which holds 1234 to
    // 1237. Its index is 61 * 100 + 61 = 6161. The small rectangle comes last, so nothing can
    // cover it.
    expected[61 * 100 + 61] = true;
    EXPECT_EQ(coveredByLater(rects), expected);
}

// ---------------------------------------------------------------------------

std::string obj(const std::string& name, const std::string& kind, const std::string& body = {})
{
    return "object " + name + ": " + kind + "\n" + body + "end\n";
}

std::string at(int left, int top, int width, int height)
{
    return "Left = " + std::to_string(left) + "\nTop = " + std::to_string(top) + "\nWidth = " + std::to_string(width) +
           "\nHeight = " + std::to_string(height) + "\n";
}

// Reads the pixels really on the screen, where a control painted over its upper sibling would
// show. The fixed format matters because QImage's comparison also takes the format into account.
QImage shown(TForm& form)
{
    return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

struct OverlapCase {
    const char* what;
    std::string body;
    std::vector<std::string> members;
};

TEST(StackingOrder, WhateverRepaintsAControlBeneathLeavesTheSiblingAboveOnTop)
{
    // Given to controls that lie beneath, so that pixels of theirs painted over the sibling above
    // stand out.
    const std::string red = "Color = clRed\n";
    const std::vector<OverlapCase> cases{
        {"a check box under one at the same place",
         obj("Lower", "TCheckBox", at(8, 8, 200, 17) + red + "Caption = 'Beneath'\n") +
             obj("Upper", "TCheckBox", at(8, 8, 200, 17) + "Caption = 'On top'\n"),
         {"Lower", "Upper"}},
        {"a radio button sharing its bottom row with the next",
         obj("Lower", "TRadioButton", at(40, 96, 73, 17) + red + "Caption = 'Mono'\n") +
             obj("Upper", "TRadioButton", at(40, 112, 65, 17) + "Caption = 'Stereo'\n"),
         {"Lower", "Upper"}},
        {"a button under an edit field",
         obj("Lower", "TButton", at(20, 20, 120, 40) + "Caption = 'Beneath'\n") +
             obj("Upper", "TEdit", at(40, 30, 120, 21) + "Text = 'typed'\n"),
         {"Lower", "Upper"}},
        {"a check box in a frame that a later button overlaps",
         obj("Frame", "TGroupBox",
             at(10, 10, 200, 100) + "Caption = 'Frame'\n" +
                 obj("Inner", "TCheckBox", at(20, 30, 170, 17) + red + "Caption = 'Inside'\n")) +
             obj("Upper", "TButton", at(60, 30, 100, 30) + "Caption = 'Over'\n"),
         {"Frame", "Inner", "Upper"}},
        {"a grid under a check box",
         obj("Lower", "TStringGrid", at(10, 10, 200, 120) + "ColCount = 3\nRowCount = 3\n") +
             obj("Upper", "TCheckBox", at(60, 40, 100, 17) + "Caption = 'On the grid'\n"),
         {"Lower", "Upper"}},
        {"a grid's scroll bar under a check box",
         obj("Lower", "TStringGrid", at(10, 10, 200, 120) + "ColCount = 9\nRowCount = 9\n") +
             obj("Upper", "TCheckBox", at(60, 110, 100, 17) + "Caption = 'On the bar'\n"),
         {"Lower", "Upper"}},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.what);
        Descriptions d(app(), {{"TProbe", formHeader("Probe", "TProbe", "  ClientWidth = 300\n  ClientHeight = 200\n") +
                                              c.body + "end\n"}});
        ProbeForm form(&app(), {"TProbe", c.members, {}});
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // Settles first, because the actions before it only ask for a repaint, which is carried
        // out when events are handled.
        const auto expectFresh = [&](const std::string& after) {
            settle();
            EXPECT_EQ(shown(form), look(&form)) << "after " << after;
        };
        expectFresh("the showing");
        for (const std::string& name : c.members) {
            Control* control = form.get(name);
            ASSERT_TRUE(control);
            QWidget* w = control->widget();
            // The control and each part of it, as a grid's cells are its viewport's.
            QList<QWidget*> parts = w->findChildren<QWidget*>();
            // findChildren leaves out the widget itself, so it is added. The search goes down all
            // levels, so for the frame it also finds the check box inside.
            parts.prepend(w);
            for (QWidget* part : parts) {
                part->update();
                expectFresh("an update of " + name + " (" + part->metaObject()->className() + ")");
            }
            // A control that takes no focus is done after the updates; the focus and Space steps
            // do not apply to it.
            if (w->focusPolicy() == Qt::NoFocus)
                continue;
            // Moving the focus here also takes it from the control that had it, so one step can
            // repaint both.
            control->takeFocus();
            expectFresh("the focus on " + name);
            if (control->actsOnSpace()) {
                // Space acts on the control, for example by toggling a check box, which changes
                // its look and so repaints it.
                press(Qt::Key_Space);
                expectFresh("Space on " + name);
            }
        }
        form.Hide();
    }
}

} // namespace
