// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "description/DescriptionError.h"

#include <string>

namespace quelt::desc {

// FILE:LINE:COLUMN: message, as compilers write it, so that editors jump there.
inline std::string fileMessage(const std::string& file, const DescriptionError& e)
{
    const std::string what = e.what();
    const std::string prefix = atPosition(e.pos(), "");
    const std::string message = what.rfind(prefix, 0) == 0 ? what.substr(prefix.size()) : what;
    return file + ':' + std::to_string(e.pos().line) + ':' + std::to_string(e.pos().column) + ": " + message;
}

} // namespace quelt::desc
