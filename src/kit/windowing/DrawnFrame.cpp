// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/windowing/DrawnFrame.h"

#include "frame/CaptionBar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace quelt {

void useDrawnClassicFrame()
{
#ifdef QUELT_FRAME_PLUGINS_FROM_BINDIR
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // The plugin is made for Qt 6.4's decoration interface, whose layout
    // changes between versions.
    if (!QByteArray(qVersion()).startsWith("6.4."))
        return;
    if (qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION"))
        return;
    // Beside the program in the build, under the library folder once installed.
    const QString here = QCoreApplication::applicationDirPath();
    for (const QString& dir : {here + QStringLiteral("/plugins"),
                               QDir::cleanPath(here + QStringLiteral("/" QUELT_FRAME_PLUGINS_FROM_BINDIR))}) {
        if (QFileInfo(dir + QStringLiteral("/wayland-decoration-client")).isDir()) {
            QCoreApplication::addLibraryPath(dir);
            qputenv("QT_WAYLAND_DECORATION", frame::kDecorationKey);
            return;
        }
    }
#endif
}

} // namespace quelt
