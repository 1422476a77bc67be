// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "description/DescriptionObject.h"

#include <string>

namespace quelt::desc {

// Writes a description in one layout: two spaces of indent a level, one
// setting a line, settings before children, strings quoted as the classic
// tools quote them (printable ASCII between quotes, every other character as
// its code), binary data in lines of 32 bytes. Reading the text back gives
// the same tree (sameContent).
struct FormatOptions {
    // Text beyond ASCII as UTF-8 characters between the quotes, not as codes;
    // controls and invisible line breaks stay codes either way.
    bool utf8 = false;
};
std::string formatDescription(const DescriptionObject& root, FormatOptions options = {});

} // namespace quelt::desc
