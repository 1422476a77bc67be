// Icon data read by the program's own reader: the same images as Qt's
// reader gives, and Qt's reader for what the program's does not read.
#include "kit/workarounds/IconData.h"
#include "kit/model/DescriptionSource.h"

#include "description/Parser.h"
#include "description/Validation.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

#include <set>

using namespace quelt;

namespace {

std::vector<QImage> readByQt(const std::vector<std::uint8_t>& data)
{
    QByteArray raw(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
    QBuffer buffer(&raw);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ICO");
    std::vector<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (i > 0) {
            EXPECT_TRUE(reader.jumpToImage(i));
        }
        images.push_back(reader.read());
    }
    return images;
}

void expectSameAsQt(const std::vector<std::uint8_t>& data)
{
    const auto mine = readPaletteIcon(data);
    ASSERT_TRUE(mine.has_value());
    const std::vector<QImage> qt = readByQt(data);
    ASSERT_EQ(mine->size(), qt.size());
    for (std::size_t i = 0; i < qt.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        ASSERT_FALSE(qt[i].isNull());
        EXPECT_EQ((*mine)[i].size(), qt[i].size());
        EXPECT_EQ((*mine)[i].format(), qt[i].format());
        EXPECT_EQ((*mine)[i].convertToFormat(QImage::Format_ARGB32), qt[i].convertToFormat(QImage::Format_ARGB32));
    }
}

void put16(std::vector<std::uint8_t>& d, std::uint32_t v)
{
    d.push_back(std::uint8_t(v));
    d.push_back(std::uint8_t(v >> 8));
}
void put32(std::vector<std::uint8_t>& d, std::uint32_t v)
{
    put16(d, v & 0xFFFF);
    put16(d, v >> 16);
}

// An icon of one bitmap image: `bits` per pixel, pixel (x, y) of colour
// (x + 2y) modulo the palette, transparent where x + y is divisible by 3.
std::vector<std::uint8_t> oneImageIcon(int width, int height, std::uint32_t bits, std::uint32_t colours)
{
    std::vector<std::uint8_t> image;
    put32(image, 40);
    put32(image, std::uint32_t(width));
    put32(image, std::uint32_t(2 * height));
    put16(image, 1);
    put16(image, bits);
    for (int i = 0; i < 6; ++i)
        put32(image, i == 4 ? colours : 0);
    for (std::uint32_t c = 0; c < colours; ++c)
        put32(image, (c * 0x3B5D1Fu + 0x102030u) & 0xFFFFFF);
    const std::size_t colourRow = (std::size_t(width) * bits + 31) / 32 * 4,
                      maskRow = (std::size_t(width) + 31) / 32 * 4;
    std::vector<std::uint8_t> colour(colourRow * std::size_t(height)), mask(maskRow * std::size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t row = std::size_t(height - 1 - y);
            if (bits <= 8) {
                const std::size_t bit = std::size_t(x) * bits;
                colour[row * colourRow + bit / 8] |= std::uint8_t(((x + 2 * y) % colours) << (8 - bits - bit % 8));
            } else {
                for (std::uint32_t k = 0; k < bits / 8; ++k)
                    colour[row * colourRow + std::size_t(x) * bits / 8 + k] =
                        std::uint8_t(40 * x + 7 * y + 90 * k + 255 * (k == 3));
            }
            if ((x + y) % 3 == 0)
                mask[row * maskRow + std::size_t(x) / 8] |= std::uint8_t(0x80 >> (x % 8));
        }
    image.insert(image.end(), colour.begin(), colour.end());
    image.insert(image.end(), mask.begin(), mask.end());

    std::vector<std::uint8_t> icon;
    put16(icon, 0);
    put16(icon, 1);
    put16(icon, 1);
    icon.push_back(std::uint8_t(width));
    icon.push_back(std::uint8_t(height));
    icon.push_back(std::uint8_t(bits <= 8 ? colours : 0));
    icon.push_back(0);
    put16(icon, 1);
    put16(icon, bits);
    put32(icon, std::uint32_t(image.size()));
    put32(icon, 22);
    icon.insert(icon.end(), image.begin(), image.end());
    return icon;
}

} // namespace

TEST(IconData, EveryWindowsIconReadsAsQtsReaderReadsIt)
{
    const ResourceDescriptionSource source;
    std::set<std::vector<std::uint8_t>> icons;
    for (int n = 1; n <= 8; ++n) {
        const auto text = source.find("TForm" + std::to_string(n));
        ASSERT_TRUE(text.has_value());
        desc::DescriptionObject root = desc::parseDescription(*text);
        desc::validateDescription(root, "TForm" + std::to_string(n));
        if (const desc::Setting* icon = root.find(desc::SettingId::IconData))
            icons.insert(icon->value.asBinary());
    }
    ASSERT_FALSE(icons.empty());
    for (const auto& data : icons)
        expectSameAsQt(data);
}

TEST(IconData, PaletteBitmapsOfEveryDepthAndOddWidthsReadAsQtReadsThem)
{
    struct Case {
        int width, height;
        std::uint32_t bits, colours;
    };
    for (const Case& c :
         {Case{5, 3, 1, 2}, Case{7, 4, 4, 16}, Case{3, 2, 4, 5}, Case{9, 5, 8, 256}, Case{33, 2, 8, 40}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " + std::to_string(c.bits) +
                     " bits");
        expectSameAsQt(oneImageIcon(c.width, c.height, c.bits, c.colours));
    }
}

TEST(IconData, WhatItDoesNotReadIsLeftToQtsReader)
{
    std::vector<std::uint8_t> truncated = oneImageIcon(4, 4, 4, 16);
    truncated.resize(truncated.size() - 1);
    std::vector<std::uint8_t> beyondPalette = oneImageIcon(4, 4, 4, 16);
    beyondPalette[22 + 32] = 3; // the palette of 3 colours, pixels of up to 16
    for (const auto& data : {oneImageIcon(4, 4, 32, 0), oneImageIcon(4, 4, 24, 0), truncated, beyondPalette,
                             std::vector<std::uint8_t>{0, 0, 1, 0, 0, 0}, std::vector<std::uint8_t>{}})
        EXPECT_FALSE(readPaletteIcon(data).has_value());
    // True colour is Qt's to read: the icon still has its image.
    const QIcon icon = iconFromData(oneImageIcon(4, 4, 32, 0));
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(4, 4)});
}
