// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "description/DescriptionObject.h"

#include <stdexcept>
#include <string>

namespace quelt::desc {

// "line 3, column 7: what": the form every failure of a description takes.
inline std::string atPosition(SourcePos pos, const std::string& what)
{
    return "line " + std::to_string(pos.line) + ", column " + std::to_string(pos.column) + ": " + what;
}

// A description that cannot be read or does not fit the kind table.
// The message names the line and column where the fault lies.
class DescriptionError : public std::runtime_error {
public:
    DescriptionError(SourcePos pos, const std::string& what) : std::runtime_error(atPosition(pos, what)), pos_(pos) {}
    SourcePos pos() const { return pos_; }

private:
    SourcePos pos_;
};

} // namespace quelt::desc
