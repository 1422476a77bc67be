// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/workarounds/IconData.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace quelt::workarounds {

namespace {

// Little-endian fields of the icon directory and the bitmap headers.
struct Bytes {
    const std::vector<std::uint8_t>& data;

    bool has(std::size_t at, std::size_t n) const { return at <= data.size() && n <= data.size() - at; }
    std::uint32_t u16(std::size_t at) const { return std::uint32_t(data[at]) | std::uint32_t(data[at + 1]) << 8; }
    std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
};

// One image of the directory: a BITMAPINFOHEADER, its palette, the colour
// bitmap and the mask, rows bottom-up, each padded to four bytes.
std::optional<QImage> readPaletteImage(const Bytes& b, std::size_t at, std::size_t length)
{
    if (!b.has(at, length) || length < 40 || b.u32(at) != 40)
        return std::nullopt;
    const auto width = std::int32_t(b.u32(at + 4)), height = std::int32_t(b.u32(at + 8)) / 2;
    const std::uint32_t bits = b.u16(at + 14), compression = b.u32(at + 16), used = b.u32(at + 32);
    if (width <= 0 || width > 256 || height <= 0 || height > 256 || compression != 0 ||
        (bits != 1 && bits != 4 && bits != 8))
        return std::nullopt;
    const std::uint32_t colours = used ? used : 1u << bits;
    if (colours > 1u << bits)
        return std::nullopt;
    const std::size_t palette = at + 40;
    const std::size_t colourRow = (std::size_t(width) * bits + 31) / 32 * 4,
                      maskRow = (std::size_t(width) + 31) / 32 * 4;
    const std::size_t colourBits = palette + 4 * std::size_t(colours),
                      maskBits = colourBits + colourRow * std::size_t(height);
    if (maskBits + maskRow * std::size_t(height) > at + length)
        return std::nullopt;

    QRgb table[256] = {};
    for (std::uint32_t i = 0; i < colours; ++i) {
        const std::size_t c = palette + 4 * std::size_t(i);
        table[i] = qRgb(b.data[c + 2], b.data[c + 1], b.data[c]);
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    const std::uint32_t pixelMask = (1u << bits) - 1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* colourLine = b.data.data() + colourBits + colourRow * std::size_t(height - 1 - y);
        const std::uint8_t* maskLine = b.data.data() + maskBits + maskRow * std::size_t(height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::size_t bit = std::size_t(x) * bits;
            const std::uint32_t index = (colourLine[bit / 8] >> (8 - bits - bit % 8)) & pixelMask;
            const bool transparent = (maskLine[x / 8] >> (7 - x % 8)) & 1;
            if (index >= colours)
                return std::nullopt; // left to Qt's reader
            out[x] = transparent ? 0 : table[index];
        }
    }
    return image;
}

std::vector<QImage> readByQt(const std::vector<std::uint8_t>& data)
{
    QByteArray raw(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
    QBuffer buffer(&raw);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ICO");
    std::vector<QImage> images;
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage image = reader.read();
        if (!image.isNull())
            images.push_back(std::move(image));
    }
    return images;
}

// How many colours an image shows, and whether they are black and white alone.
struct Colours {
    std::size_t count = 0;
    bool blackAndWhite = true;
};

Colours coloursOf(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<QRgb> seen;
    Colours colours;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            const QRgb rgb = line[x] & RGB_MASK;
            colours.blackAndWhite = colours.blackAndWhite && (rgb == 0 || rgb == RGB_MASK);
            seen.push_back(rgb);
        }
    }
    std::sort(seen.begin(), seen.end());
    colours.count = std::size_t(std::unique(seen.begin(), seen.end()) - seen.begin());
    return colours;
}

bool screenHasColour()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return !screen || screen->depth() > 1;
}

} // namespace

std::optional<std::vector<QImage>> readPaletteIcon(const std::vector<std::uint8_t>& data)
{
    const Bytes b{data};
    if (!b.has(0, 6) || b.u16(0) != 0 || b.u16(2) != 1)
        return std::nullopt;
    const std::uint32_t count = b.u16(4);
    if (count == 0 || !b.has(6, 16 * std::size_t(count)))
        return std::nullopt;
    std::vector<QImage> images;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * std::size_t(i);
        std::optional<QImage> image = readPaletteImage(b, b.u32(entry + 12), b.u32(entry + 8));
        if (!image)
            return std::nullopt;
        images.push_back(std::move(*image));
    }
    return images;
}

std::vector<QImage> iconImagesForScreen(const std::vector<QImage>& images, bool colourScreen)
{
    // Qt hands the window manager every image a QIcon holds, and of two of one
    // size the one added last: each size goes in once, the right one.
    std::vector<QImage> chosen;
    std::vector<Colours> chosenColours;
    // A colour screen takes a colour image first, one without colour a
    // black-and-white one; then the one with the most colours.
    const auto rank = [colourScreen](const Colours& c) { return std::pair(colourScreen != c.blackAndWhite, c.count); };
    for (const QImage& image : images) {
        const Colours colours = coloursOf(image);
        const auto same = std::find_if(chosen.begin(), chosen.end(),
                                       [&](const QImage& other) { return other.size() == image.size(); });
        if (same == chosen.end()) {
            chosen.push_back(image);
            chosenColours.push_back(colours);
            continue;
        }
        Colours& held = chosenColours[std::size_t(same - chosen.begin())];
        if (rank(colours) > rank(held)) {
            *same = image;
            held = colours;
        }
    }
    return chosen;
}

QIcon iconFromData(const std::vector<std::uint8_t>& data)
{
    // Every window carries the same icon data; it is decoded once.
    static std::vector<std::pair<std::vector<std::uint8_t>, QIcon>> decoded;
    for (const auto& [bytes, icon] : decoded)
        if (bytes == data)
            return icon;
    // Qt's reader would do the same with a palette image, a mask and
    // conversions, at several times the cost, at every start.
    const std::optional<std::vector<QImage>> own = readPaletteIcon(data);
    QIcon icon;
    for (const QImage& image : iconImagesForScreen(own ? *own : readByQt(data), screenHasColour()))
        icon.addPixmap(QPixmap::fromImage(image));
    decoded.emplace_back(data, icon);
    return icon;
}

} // namespace quelt::workarounds
