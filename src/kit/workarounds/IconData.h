#pragma once

#include <QIcon>
#include <QImage>

#include <cstdint>
#include <optional>
#include <vector>

namespace quelt {

// The images of icon data in the .ico format, as Qt's reader gives them, for
// the images kept as palette bitmaps (1, 4 or 8 bits) with a transparency
// mask: opaque colours and fully transparent pixels, premultiplied. Empty
// when the data holds anything else (compressed images, true colour, PNG).
std::optional<std::vector<QImage>> readPaletteIcon(const std::vector<std::uint8_t>& data);

// The icon of icon data: read here where it can be, by Qt's reader otherwise.
QIcon iconFromData(const std::vector<std::uint8_t>& data);

} // namespace quelt
