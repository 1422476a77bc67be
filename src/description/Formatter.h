#pragma once

#include "description/DescriptionObject.h"

#include <string>

namespace quelt::desc {

// Writes a description in one layout: two spaces of indent a level, one
// setting a line, settings before children, strings quoted as the classic
// tools quote them (printable ASCII between quotes, every other character as
// its code), binary data in lines of 32 bytes. Reading the text back gives
// the same tree (sameContent).
std::string formatDescription(const DescriptionObject& root);

} // namespace quelt::desc
