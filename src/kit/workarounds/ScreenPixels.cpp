#include "kit/workarounds/ScreenPixels.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

namespace quelt {

double qtScaling(const QScreen* screen)
{
    if (!screen)
        return 1.0;
    const QPlatformScreen* platform = screen->handle();
    return platform ? screen->devicePixelRatio() / platform->devicePixelRatio() : screen->devicePixelRatio();
}

QSize stepBaseFor(QSize size, double scaling)
{
    const int step = qRound(scaling);
    if (step <= 1)
        return QSize(0, 0);
    auto base = [&](int target) {
        for (int b = 0; b <= 2 * step; ++b)
            if ((target - qRound(b * scaling)) % step == 0)
                return b;
        return 0;
    };
    return QSize(base(size.width()), base(size.height()));
}

void placeInScreenPixels(QWidget& window, QPoint framePosition, std::optional<QSize> size, bool resizable)
{
    QPlatformWindow* native = window.windowHandle() ? window.windowHandle()->handle() : nullptr;
    if (!native)
        return;
    if (size && resizable)
        window.setBaseSize(stepBaseFor(*size, qtScaling(window.screen())));
    native->setGeometry(QRect(framePosition, size.value_or(native->geometry().size())));
}

} // namespace quelt
