// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/app/StartUp.h"

#include <QList>

#include <string>
#include <vector>

class QScreen;

namespace quelt {

// The scales the windows can be drawn at, in screen pixels per layout pixel,
// whatever gives them (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI,
// the desktop's Xft.dpi, a compositor's scale). Below a half, one-pixel lines
// and the window font's strokes fall between screen pixels; above 16 the main
// window outgrows the largest screens (5264 pixels wide at 16), and sizes in
// screen pixels soon leave the range of whole numbers. Qt takes 0 and
// negative factors too, and shows nothing.
inline constexpr double kSmallestScale = 0.5;
inline constexpr double kLargestScale = 16;

bool drawableScale(double scale);

struct ScreenScale {
    std::string name;
    double scale;
};

// Why the windows cannot be drawn on the screens of `platform`, a paragraph of
// the program's own naming the settings that give the scale; empty when they can.
std::string scaleFault(const std::string& platform, const std::vector<ScreenScale>& screens, const Environment& env);
// The same for the running platform's screens, each at its device pixel ratio.
std::string scaleFault(const QList<QScreen*>& screens, const Environment& env);

} // namespace quelt
