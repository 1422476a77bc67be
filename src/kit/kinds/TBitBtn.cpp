// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TBitBtn.h"

#include "kit/model/Exception.h"

#include <QBitmap>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

namespace quelt {

TBitBtn::TBitBtn(const desc::KindInfo& kind, QWidget* parent) : TButton(kind, parent) {}

void TBitBtn::applySetting(desc::SettingId id, const desc::Value& v)
{
    using S = desc::SettingId;
    switch (id) {
    case S::GlyphData: {
        // A 4-byte little-endian length, then a bitmap file of that length.
        const auto& bytes = v.asBinary();
        if (bytes.size() < 4)
            throw Exception(std::string("the picture data is too short"));
        const std::uint32_t length = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                                     std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
        if (length > bytes.size() - 4)
            throw Exception(std::string("the picture data is shorter than its stated length"));
        // Read as the bitmap it must be: guessing the format would load every image plugin.
        QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data() + 4), qsizetype(length));
        QBuffer buffer(&data);
        QImageReader reader(&buffer, "bmp");
        reader.setAutoDetectImageFormat(false);
        QImage picture;
        if (!reader.read(&picture))
            throw Exception(std::string("the picture data is not a bitmap"));
        picture_ = picture;
        return;
    }
    case S::NumGlyphs: numGlyphs_ = int(v.asInteger()); return;
    // bkCustom behaves as a plain button; the style never changes the drawing; the
    // glyph stands left of the caption, both centred, or alone centred.
    case S::Kind:
    case S::Style:
    case S::Layout:
    case S::Margin:
    case S::Spacing: return;
    default: TButton::applySetting(id, v);
    }
}

void TBitBtn::realise(const BuildScale& scale)
{
    TButton::realise(scale);
    if (picture_.isNull())
        return;
    // With several images side by side, the first is the button's normal look.
    const int width = picture_.width() / std::max(1, numGlyphs_);
    QImage first = picture_.copy(0, 0, width, picture_.height()).convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = first.pixel(0, first.height() - 1);
    for (int y = 0; y < first.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(first.scanLine(y));
        for (int x = 0; x < first.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (transparent & 0xFFFFFF))
                line[x] = 0;
    }
    glyph_ = QPixmap::fromImage(first);
    setIcon(QIcon(glyph_));
    setIconSize(glyph_.size());
}

} // namespace quelt
