// SPDX-License-Identifier: LGPL-2.1-or-later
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

// Holds the program's palette icon reader to the images Qt's ICO reader gives for the same bytes.
// The bytes come either from the window descriptions, through windowIcons, or from oneImageIcon,
// which builds an icon in memory with put16 and put32. expectSameAsQt sends them through both
// readers and compares the results image by image. The remaining tests cover which images are
// chosen for a colour or colourless screen, and data that readPaletteIcon declines, for which
// iconFromData can still give an icon.
std::vector<QImage> readByQt(const std::vector<std::uint8_t>& data)
{
    QByteArray raw(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
    QBuffer buffer(&raw);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ICO");
    std::vector<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        // A new reader already stands on image 0, so only the later images need a jump.
        if (i > 0) {
            EXPECT_TRUE(reader.jumpToImage(i));
        }
        images.push_back(reader.read());
    }
    return images;
}

// A failed ASSERT leaves only this function, so a caller's loop goes on to its next icon. The
// count must be checked before the loop, which indexes both lists by Qt's count.
void expectSameAsQt(const std::vector<std::uint8_t>& data)
{
    const auto mine = workarounds::readPaletteIcon(data);
    ASSERT_TRUE(mine.has_value());
    const std::vector<QImage> qt = readByQt(data);
    ASSERT_EQ(mine->size(), qt.size());
    for (std::size_t i = 0; i < qt.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        ASSERT_FALSE(qt[i].isNull());
        EXPECT_EQ((*mine)[i].size(), qt[i].size());
        EXPECT_EQ((*mine)[i].format(), qt[i].format());
        // Converting both sides compares colours with their alpha rather than palette indices; the
        // formats themselves were compared just before.
        EXPECT_EQ((*mine)[i].convertToFormat(QImage::Format_ARGB32), qt[i].convertToFormat(QImage::Format_ARGB32));
    }
}

// Low byte first, as the ICO format stores its numbers: 0x1234 becomes 34 12. Higher bits are
// dropped by the casts.
void put16(std::vector<std::uint8_t>& d, std::uint32_t v)
{
    d.push_back(std::uint8_t(v));
    d.push_back(std::uint8_t(v >> 8));
}
// The low half goes first, so 40 becomes 28 00 00 00.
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
    // The header's own size: three 4-byte fields, two 2-byte fields and the six 4-byte fields of
    // the loop make 40.
    put32(image, 40);
    put32(image, std::uint32_t(width));
    // In an icon this height counts the colour rows and the mask rows together, so an image 3
    // pixels high says 6.
    put32(image, std::uint32_t(2 * height));
    put16(image, 1);
    put16(image, bits);
    for (int i = 0; i < 6; ++i)
        put32(image, i == 4 ? colours : 0);
    // Entries are blue, green, red and a zero byte, which the 24-bit mask ensures. Entry 0 is
    // 0x102030, stored as 30 20 10 00.
    for (std::uint32_t c = 0; c < colours; ++c)
        put32(image, (c * 0x3B5D1Fu + 0x102030u) & 0xFFFFFF);
    // Rows are padded to whole 4-byte units. A width of 33 at 8 bits gives (264 + 31) / 32 * 4 =
    // 36 bytes of colour and (33 + 31) / 32 * 4 = 8 of mask.
    const std::size_t colourRow = (std::size_t(width) * bits + 31) / 32 * 4,
                      maskRow = (std::size_t(width) + 31) / 32 * 4;
    // Both buffers start as zeros, which the |= below relies on to set single pixels.
    std::vector<std::uint8_t> colour(colourRow * std::size_t(height)), mask(maskRow * std::size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Bitmap rows are stored bottom first, so y = 0 lands in the last row.
            const std::size_t row = std::size_t(height - 1 - y);
            // Up to 8 bits the pixel is a palette index and colours must not be 0, as it is the
            // divisor. The 24 and 32 bit callers pass 0 and get no palette.
            if (bits <= 8) {
                const std::size_t bit = std::size_t(x) * bits;
                // The leftmost pixel takes the highest bits of its byte: at 4 bits, x = 0 is
                // shifted by 4 and x = 1 by 0.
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
    // The field is one byte, so 256 colours are written as 0.
    icon.push_back(std::uint8_t(bits <= 8 ? colours : 0));
    icon.push_back(0);
    put16(icon, 1);
    put16(icon, bits);
    put32(icon, std::uint32_t(image.size()));
    // Where the image starts: 6 bytes of file header and one directory entry of 16.
    put32(icon, 22);
    icon.insert(icon.end(), image.begin(), image.end());
    return icon;
}

// The icon data of every window that has one.
std::set<std::vector<std::uint8_t>> windowIcons()
{
    const ResourceDescriptionSource source;
    // Windows with equal icon data share one entry, so the size counts different icons.
    std::set<std::vector<std::uint8_t>> icons;
    for (int n = 1; n <= 8; ++n) {
        const auto text = source.find("TForm" + std::to_string(n));
        // ASSERT cannot be used in a function that returns a value, hence the EXPECT followed by a
        // check that skips the window.
        EXPECT_TRUE(text.has_value());
        if (!text)
            continue;
        desc::DescriptionObject root = desc::parseDescription(*text);
        desc::validateDescription(root, "TForm" + std::to_string(n));
        if (const desc::Setting* icon = root.find(desc::SettingId::IconData))
            icons.insert(icon->value.asBinary());
    }
    return icons;
}

QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

} // namespace

TEST(IconData, EveryWindowsIconReadsAsQtsReaderReadsIt)
{
    const auto icons = windowIcons();
    // Without this an empty set would pass with nothing compared.
    ASSERT_FALSE(icons.empty());
    for (const auto& data : icons)
        expectSameAsQt(data);
}

// The program's icon holds a 16-colour and a black-and-white image of 32 by
// 32 pixels and a 16-colour one of 16 by 16: the window manager gets every
// image of the QIcon, and Qt picks the last added of a size.
TEST(IconData, TheWindowIconHoldsTheColourImageOfEachSizeAlone)
{
    const auto icons = windowIcons();
    ASSERT_EQ(icons.size(), 1u);
    const std::vector<std::uint8_t>& data = *icons.begin();
    const auto images = workarounds::readPaletteIcon(data);
    ASSERT_TRUE(images.has_value());
    ASSERT_EQ(images->size(), 3u);
    ASSERT_EQ((*images)[0].size(), QSize(32, 32));
    ASSERT_EQ((*images)[1].size(), QSize(32, 32));

    const QIcon icon = workarounds::iconFromData(data);
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
    EXPECT_EQ(argb(icon.pixmap(QSize(32, 32)).toImage()), argb((*images)[0]));
    EXPECT_EQ(argb(icon.pixmap(QSize(16, 16)).toImage()), argb((*images)[2]));
    // The two 32 by 32 images must differ, or the pixmap comparison above could not tell which one
    // the icon took.
    EXPECT_NE(argb((*images)[0]), argb((*images)[1]));
}

TEST(IconData, AScreenWithoutColourTakesTheBlackAndWhiteImageWhereASizeHasOne)
{
    QImage colour(8, 8, QImage::Format_ARGB32), grey(8, 8, QImage::Format_ARGB32), mono(8, 8, QImage::Format_ARGB32),
        small(4, 4, QImage::Format_ARGB32);
    colour.fill(qRgb(200, 0, 0));
    // This pixel gives the image two colours against the one of grey, which decides the rows where
    // those two compete.
    colour.setPixel(1, 1, qRgb(0, 0, 200));
    grey.fill(qRgb(128, 128, 128));
    mono.fill(Qt::white);
    mono.setPixel(2, 2, qRgb(0, 0, 0));
    mono.setPixel(3, 3, 0); // transparent
    small.fill(qRgb(0, 200, 0));
    struct Case {
        const char* what;
        std::vector<QImage> images;
        bool colourScreen;
        std::vector<QImage> expected;
    };
    for (const Case& c : {
             Case{"colour screen, monochrome first", {mono, colour, small}, true, {colour, small}},
             Case{"colour screen, monochrome last", {colour, small, mono}, true, {colour, small}},
             Case{"colour screen, the most colours", {grey, colour}, true, {colour}},
             Case{"no colour, monochrome last", {colour, mono, small}, false, {mono, small}},
             Case{"no colour, monochrome first", {mono, grey, colour}, false, {mono}},
             Case{"no colour, no monochrome image", {grey, colour}, false, {colour}},
         }) {
        SCOPED_TRACE(c.what);
        // Each size yields one image, and expected lists the sizes in the order in which they
        // first appear: mono, colour, small gives the 8 by 8 choice, then small.
        const std::vector<QImage> chosen = workarounds::iconImagesForScreen(c.images, c.colourScreen);
        ASSERT_EQ(chosen.size(), c.expected.size());
        for (std::size_t i = 0; i < chosen.size(); ++i)
            EXPECT_EQ(chosen[i], c.expected[i]) << "image " << i;
    }
}

TEST(IconData, PaletteBitmapsOfEveryDepthAndOddWidthsReadAsQtReadsThem)
{
    struct Case {
        int width, height;
        std::uint32_t bits, colours;
    };
    // The sizes reach the padding and the short palettes: 5 pixels at 1 bit fill part of a byte,
    // 33 pixels need a second mask unit, and 5 or 40 colours leave the depth's palette incomplete.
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
    // The missing byte is the last of the mask, so complete colour data alone is not enough.
    truncated.resize(truncated.size() - 1);
    std::vector<std::uint8_t> beyondPalette = oneImageIcon(4, 4, 4, 16);
    // Byte 32 of the image header is the low byte of the colour count: 16 bytes of fields, then
    // four of the six 4-byte fields. The 22 skips the directory.
    beyondPalette[22 + 32] = 3; // the palette of 3 colours, pixels of up to 16
    for (const auto& data : {oneImageIcon(4, 4, 32, 0), oneImageIcon(4, 4, 24, 0), truncated, beyondPalette,
                             std::vector<std::uint8_t>{0, 0, 1, 0, 0, 0}, std::vector<std::uint8_t>{}})
        EXPECT_FALSE(workarounds::readPaletteIcon(data).has_value());
    // True colour is Qt's to read: the icon still has its image.
    const QIcon icon = workarounds::iconFromData(oneImageIcon(4, 4, 32, 0));
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(4, 4)});
}
