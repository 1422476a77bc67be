// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/workarounds/ScreenPixels.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quelt::workarounds {

double qtScaling(const QScreen* screen)
{
    if (!screen)
        return 1.0;
    const QPlatformScreen* platform = screen->handle();
    return platform ? screen->devicePixelRatio() / platform->devicePixelRatio() : screen->devicePixelRatio();
}

namespace {

// Qt asks for steps of qRound(scaling) screen pixels; past this it has no
// whole number of them to ask for.
constexpr double kLargestStep = 1 << 30;

// The base for one axis: the smallest b >= 0 whose size in screen pixels,
// qRound(b * scaling), is at most `target` and leaves a whole number of
// steps to it; 0 where none does. b stays below both twice the step and
// target / scaling + 1, so the search is short whatever the scaling, and
// every product fits in 64 bits.
int axisBase(int target, double scaling, std::int64_t step)
{
    if (target <= 0)
        return 0;
    const std::int64_t last = std::min<std::int64_t>(2 * step, std::int64_t(target / scaling) + 1);
    for (std::int64_t b = 0; b <= last; ++b) {
        // qRound, as Qt scales a size, without its conversion to int.
        const auto pixels = std::int64_t(std::floor(double(b) * scaling + 0.5));
        if (pixels > target)
            break;
        if ((target - pixels) % step == 0)
            return int(b);
    }
    return 0;
}

} // namespace

QSize stepBaseFor(QSize size, double scaling)
{
    // NaN, infinite and absurd factors have no steps to meet.
    if (!(scaling >= 1.5 && scaling < kLargestStep))
        return QSize(0, 0);
    const auto step = std::int64_t(std::floor(scaling + 0.5));
    return QSize(axisBase(size.width(), scaling, step), axisBase(size.height(), scaling, step));
}

void placeInScreenPixels(QWidget& window, QPoint framePosition, std::optional<QSize> size, bool resizable)
{
    QPlatformWindow* native = window.windowHandle() ? window.windowHandle()->handle() : nullptr;
    if (!native)
        return;
    // Qt sends a base size with its steps, its own unset one (-1 by -1)
    // scaled where none was given: every window gets one.
    const QSize base = size && resizable ? stepBaseFor(*size, qtScaling(window.screen())) : QSize(0, 0);
    window.setBaseSize(base);
    window.windowHandle()->setBaseSize(base);
    native->setGeometry(QRect(framePosition, size.value_or(native->geometry().size())));
}

QRect nativeAvailableGeometry(QPoint at, const QScreen* fallback)
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (const QPlatformScreen* platform = screen->handle(); platform && platform->geometry().contains(at))
            return platform->availableGeometry();
    const QPlatformScreen* platform = fallback ? fallback->handle() : nullptr;
    return platform ? platform->availableGeometry() : QRect();
}

QMargins nativeFrameMargins(const QWidget& window)
{
    const QPlatformWindow* native = window.windowHandle() ? window.windowHandle()->handle() : nullptr;
    return native ? native->frameMargins() : QMargins();
}

} // namespace quelt::workarounds
