// SPDX-License-Identifier: LGPL-2.1-or-later
// A window's stored place on a screen it may not fit.
#include "kit/windowing/ScreenFit.h"

#include <gtest/gtest.h>

using namespace quelt;

namespace {

const QRect kSmall(0, 0, 320, 240);

TEST(ScreenFit, AWindowOnTheScreenKeepsItsStoredPlace)
{
    EXPECT_EQ(fitOnScreen(QRect(10, 20, 100, 50), kSmall), QPoint(10, 20));
    EXPECT_EQ(fitOnScreen(QRect(0, 0, 320, 240), kSmall), QPoint(0, 0));
}

TEST(ScreenFit, AWindowOffTheScreenMovesOnlyAsFarAsItMust)
{
    // The CD-ROM prompt's stored place, past the right and the bottom.
    EXPECT_EQ(fitOnScreen(QRect(415, 335, 193, 84), kSmall), QPoint(127, 156));
    // Only the axis that is off moves.
    EXPECT_EQ(fitOnScreen(QRect(300, 20, 100, 50), kSmall), QPoint(220, 20));
    EXPECT_EQ(fitOnScreen(QRect(-30, 100, 100, 50), kSmall), QPoint(0, 100));
    EXPECT_EQ(fitOnScreen(QRect(30, -5, 100, 50), kSmall), QPoint(30, 0));
}

TEST(ScreenFit, AWindowLargerThanTheScreenHasItsCaptionOnIt)
{
    // Taller: the top edge at the top, the width still fitted.
    EXPECT_EQ(fitOnScreen(QRect(200, 172, 100, 427), kSmall), QPoint(200, 0));
    // Wider and taller: the corner at the corner.
    EXPECT_EQ(fitOnScreen(QRect(346, 235, 329, 248), kSmall), QPoint(0, 0));
}

TEST(ScreenFit, TheFreeAreaIsWhatCounts)
{
    // A panel along the top takes 30 pixels.
    EXPECT_EQ(fitOnScreen(QRect(10, 10, 100, 50), QRect(0, 30, 320, 210)), QPoint(10, 30));
    EXPECT_EQ(fitOnScreen(QRect(10, 10, 100, 400), QRect(0, 30, 320, 210)), QPoint(10, 30));
}

TEST(ScreenFit, NoAreaLeavesThePlaceAlone)
{
    EXPECT_EQ(fitOnScreen(QRect(415, 335, 193, 84), QRect()), QPoint(415, 335));
}

} // namespace
