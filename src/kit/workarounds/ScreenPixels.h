// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QScreen;
class QWidget;

namespace quelt::workarounds {

// Qt scales a whole window by QT_SCALE_FACTOR or a desktop's font resolution,
// its place and size included, and reaches only the screen pixels that whole
// layout pixels land on. Places and stored outer sizes that are the screen's
// own pixels are set on the platform window instead.

// How many of the platform's own pixels Qt makes of one layout pixel; a
// density the platform scales by itself (Wayland) is not in it.
double qtScaling(const QScreen* screen);

// Puts the frame's corner of the created, not yet shown `window` at
// `framePosition` and, if given, its size to `size`, both in screen pixels.
// For a resizable window the window manager's resize steps, which Qt asks for
// in whole layout pixels (2 screen pixels at 1.5), are counted from a base
// size that makes `size` a step where one exists; every other window gets a
// base size of 0 (Qt would send its unset one, -1 by -1, scaled).
void placeInScreenPixels(QWidget& window, QPoint framePosition, std::optional<QSize> size, bool resizable);

// The base size for those steps: the smallest whose own size in screen pixels
// leaves a whole number of steps to `size`, per axis; 0 where none does, and
// at factors below 1.5 (steps of one pixel), NaN, infinite or past 2^30.
// Never negative; the search is bounded by the size, whatever the factor.
QSize stepBaseFor(QSize size, double scaling);

// The free area (without panels) of the screen that holds the screen point
// `at`, or of `fallback` where none does, in the screen's own pixels; empty
// where the platform tells none.
QRect nativeAvailableGeometry(QPoint at, const QScreen* fallback);

// The frame the window manager draws around the created `window`, in the
// screen's own pixels, as far as it has told it (none before it is shown).
QMargins nativeFrameMargins(const QWidget& window);

} // namespace quelt::workarounds
