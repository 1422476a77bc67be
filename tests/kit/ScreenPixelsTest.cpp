// The base size that makes a stored outer size one of the resize steps Qt
// asks the window manager for on a scaled screen.
#include "kit/workarounds/ScreenPixels.h"

#include <QtMath>

#include <gtest/gtest.h>

using namespace quelt;

namespace {

struct StepCase {
    int size;
    double scaling;
    int base; // -1: no base makes the size a step
};

class StepBase : public testing::TestWithParam<StepCase> {};

TEST_P(StepBase, MakesTheSizeAStepWhereOneCan)
{
    const StepCase c = GetParam();
    const int b = stepBaseFor(QSize(c.size, c.size), c.scaling).width();
    if (c.base < 0) {
        EXPECT_EQ(b, 0);
        return;
    }
    EXPECT_EQ(b, c.base);
    const int step = qRound(c.scaling);
    EXPECT_EQ((c.size - qRound(b * c.scaling)) % step, 0) << "base " << b;
}

INSTANTIATE_TEST_SUITE_P(Sizes, StepBase,
                         testing::Values(StepCase{321, 1.5, 2},  // the main window's width: a base of 3 screen pixels
                                         StepCase{220, 1.5, 0},  // even: Qt's own steps reach it
                                         StepCase{7, 1.75, 3},   // 5 screen pixels of base
                                         StepCase{320, 2.0, 0},  // every step is even
                                         StepCase{321, 2.0, -1}, // none is odd
                                         StepCase{321, 1.25, 0}, // steps of one pixel reach everything
                                         StepCase{321, 1.0, 0}));

TEST(StepBase, EachAxisHasItsOwn)
{
    EXPECT_EQ(stepBaseFor(QSize(321, 220), 1.5), QSize(2, 0));
    EXPECT_EQ(stepBaseFor(QSize(220, 321), 1.5), QSize(0, 2));
}

} // namespace
