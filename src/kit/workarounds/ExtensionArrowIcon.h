// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QIcon>

namespace quelt::workarounds {

// The arrow of a menu bar's extension button, which every menu bar makes at
// once. Qt's common style adds its images by file name, and telling their
// format loads every image plugin installed (GIF, ICO, JPEG) at start-up;
// here the same images are read as what they are, PNG, without plugins.
QIcon extensionArrowIcon(bool rightToLeft);

} // namespace quelt::workarounds
