// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "description/KindTable.h"

#include <memory>

namespace quelt {

class Control;

// Creates the realisation of a kind as a child of `parent`, with nothing set
// yet; null for a kind that has no realisation.
std::unique_ptr<Control> createControl(const desc::KindInfo& kind, Control& parent);

} // namespace quelt
