#include "kit/workarounds/IconData.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <utility>

namespace quelt {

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

QIcon readByQt(const std::vector<std::uint8_t>& data)
{
    QByteArray raw(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
    QBuffer buffer(&raw);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ICO");
    QIcon icon;
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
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

QIcon iconFromData(const std::vector<std::uint8_t>& data)
{
    // Every window carries the same icon data; it is decoded once.
    static std::vector<std::pair<std::vector<std::uint8_t>, QIcon>> decoded;
    for (const auto& [bytes, icon] : decoded)
        if (bytes == data)
            return icon;
    QIcon icon;
    // Qt's reader would do the same with a palette image, a mask and
    // conversions, at several times the cost, at every start.
    if (const auto images = readPaletteIcon(data))
        for (const QImage& image : *images)
            icon.addPixmap(QPixmap::fromImage(image));
    else
        icon = readByQt(data);
    decoded.emplace_back(data, icon);
    return icon;
}

} // namespace quelt
