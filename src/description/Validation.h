// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "description/DescriptionObject.h"

#include <string_view>

namespace quelt::desc {

// Checks a parsed description against the kind table: the root is a window of
// class `className`; every kind, setting, value, nesting and reference is one
// the model knows; names are unique. Resolves each object's kind and each
// setting's name (regardless of case) to their keys on the way, once.
// Throws DescriptionError at the first fault.
void validateDescription(DescriptionObject& root, std::string_view className);

} // namespace quelt::desc
