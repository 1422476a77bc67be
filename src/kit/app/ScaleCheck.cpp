// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/app/ScaleCheck.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdio>

namespace quelt {

// Both limits are themselves allowed.
bool drawableScale(double scale) { return std::isfinite(scale) && scale >= kSmallestScale && scale <= kLargestScale; }

// An empty result means the windows can be drawn; otherwise the first screen that fails gives the
// message.
std::string scaleFault(const std::string& platform, const std::vector<ScreenScale>& screens, const Environment& env)
{
    // Tested first, since the loop below would find nothing wrong with an empty list.
    if (screens.empty())
        return "the platform \"" + platform +
               "\" offers no screen to show the windows on; Qt's messages above say why.\nSet QT_QPA_PLATFORM "
               "to a platform that can start here, or unset it.";
    for (const ScreenScale& screen : screens) {
        if (drawableScale(screen.scale))
            continue;
        // Lists the variables that are set, to show where the scale may come from:
        // "QT_SCALE_FACTOR=3, QT_FONT_DPI=96", then " or " before the desktop's own setting.
        std::string settings;
        for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
            if (const char* value = env(name))
                settings += std::string(settings.empty() ? "" : ", ") + name + "=" + value;
        // A long screen name or setting cuts the message off at 511 characters rather than
        // overrunning the buffer.
        char text[512];
        std::snprintf(text, sizeof text,
                      "the screen \"%s\" would draw a layout pixel as %g screen pixels: the windows can be drawn "
                      "at %g to %g.\nThe scale comes from %s%sthe desktop's font resolution (Xft.dpi); set it "
                      "within that range.",
                      screen.name.c_str(), screen.scale, kSmallestScale, kLargestScale, settings.c_str(),
                      settings.empty() ? "" : " or ");
        return text;
    }
    return {};
}

// Gathers plain values from Qt for the overload above, so the application object must already
// exist.
std::string scaleFault(const QList<QScreen*>& screens, const Environment& env)
{
    std::vector<ScreenScale> scales;
    for (const QScreen* screen : screens)
        scales.push_back({screen->name().toStdString(), screen->devicePixelRatio()});
    return scaleFault(QGuiApplication::platformName().toStdString(), scales, env);
}

} // namespace quelt
