// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QIcon>
#include <QImage>

#include <cstdint>
#include <optional>
#include <vector>

namespace quelt::workarounds {

// The images of icon data in the .ico format, as Qt's reader gives them, for
// the images kept as palette bitmaps (1, 4 or 8 bits) with a transparency
// mask: opaque colours and fully transparent pixels, premultiplied. Empty
// when the data holds anything else (compressed images, true colour, PNG).
std::optional<std::vector<QImage>> readPaletteIcon(const std::vector<std::uint8_t>& data);

// One image a size of `images`: the one with the most colours, or on a screen
// without colour the black-and-white one where the size has one. Sizes keep
// their first place.
std::vector<QImage> iconImagesForScreen(const std::vector<QImage>& images, bool colourScreen);

// The icon of icon data: read here where it can be, by Qt's reader otherwise,
// holding the images iconImagesForScreen picks for the primary screen.
QIcon iconFromData(const std::vector<std::uint8_t>& data);

} // namespace quelt::workarounds
