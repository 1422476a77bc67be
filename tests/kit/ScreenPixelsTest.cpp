// SPDX-License-Identifier: LGPL-2.1-or-later
// The base size that makes a stored outer size one of the resize steps Qt
// asks the window manager for on a scaled screen.
#include "kit/workarounds/ScreenPixels.h"

#include <QtMath>

#include <cmath>
#include <cstdint>
#include <limits>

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
    const int b = workarounds::stepBaseFor(QSize(c.size, c.size), c.scaling).width();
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

// Absurd factors (another part of the program refuses them at start-up)
// still give a well formed base, at once: never negative, and no search
// that runs with the factor or overflows (UndefinedBehaviorSanitizer runs
// these).
TEST(StepBase, IsWellFormedAndQuickAtAnyFactor)
{
    const double factors[] = {1e6,
                              5e8,
                              2147483647.0,
                              1e12,
                              1e300,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(),
                              -2.0,
                              0.0,
                              1.49,
                              1.5,
                              2.0,
                              3.0,
                              7.5};
    const int sizes[] = {0, 1, 321, 32767, std::numeric_limits<int>::max(), -1, std::numeric_limits<int>::min()};
    for (double f : factors)
        for (int size : sizes) {
            const QSize base = workarounds::stepBaseFor(QSize(size, size), f);
            EXPECT_GE(base.width(), 0) << f << " " << size;
            EXPECT_GE(base.height(), 0) << f << " " << size;
            if (base.width() > 0 && std::isfinite(f)) {
                const auto step = std::int64_t(std::floor(f + 0.5));
                const auto pixels = std::int64_t(std::floor(base.width() * f + 0.5));
                EXPECT_LE(pixels, size);
                EXPECT_EQ((size - pixels) % step, 0) << f << " " << size;
            }
        }
}

TEST(StepBase, AStepLargerThanTheWindowLeavesNoBase)
{
    // 321 screen pixels are no whole number of steps of a million from any base but 321 itself.
    EXPECT_EQ(workarounds::stepBaseFor(QSize(321, 220), 1e6), QSize(0, 0));
    // Steps of 1001 pixels: 2001 is one from none but a base of two layout pixels, the window itself.
    EXPECT_EQ(workarounds::stepBaseFor(QSize(2001, 2002), 1000.5), QSize(2, 0));
}

TEST(StepBase, EachAxisHasItsOwn)
{
    EXPECT_EQ(workarounds::stepBaseFor(QSize(321, 220), 1.5), QSize(2, 0));
    EXPECT_EQ(workarounds::stepBaseFor(QSize(220, 321), 1.5), QSize(0, 2));
}

} // namespace
