// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/workarounds/ExtensionArrowIcon.h"

#include <QImageReader>
#include <QPixmap>

namespace quelt::workarounds {

// Gathers the arrow's images for one text direction into an icon, skipping each that cannot be
// read; if none can, the icon is null.
QIcon extensionArrowIcon(bool rightToLeft)
{
    const QString stem = QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-") +
                         (rightToLeft ? QStringLiteral("rtl-") : QString());
    QIcon icon;
    for (int size : {8, 16, 32}) {
        QImageReader reader(stem + QString::number(size) + QStringLiteral(".png"), "png");
        // Keeps the reader to the format named above; with detection on, it could go on to probe
        // other handlers.
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace quelt::workarounds
