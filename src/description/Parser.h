// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "description/DescriptionObject.h"

#include <string_view>

namespace quelt::desc {

// Reads the text form of a window description (form-file syntax:
// "object Name: TKind" ... "end", "Name = value"). Throws DescriptionError.
DescriptionObject parseDescription(std::string_view text);

} // namespace quelt::desc
