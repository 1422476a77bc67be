// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace quelt::test {

// A pixel as #RRGGBB, for messages.
inline std::string hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper().toStdString();
}

// How many pixels of an area have exactly `colour`.
inline int countOf(const QImage& image, const QRect& area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// The smallest rectangle holding every pixel of `colour` in an area.
inline QRect boxOf(const QImage& image, const QRect& area, QRgb colour)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Counts the pixels of an area that are not `colour`, reporting the first few.
inline int countOther(const QImage& image, const QRect& area, QRgb colour, const char* what)
{
    int wrong = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != colour && ++wrong <= 3)
                ADD_FAILURE() << what << ": pixel " << x << "," << y << " is " << hex(image.pixel(x, y)) << ", not "
                              << hex(colour);
    return wrong;
}

} // namespace quelt::test
