// SPDX-License-Identifier: LGPL-2.1-or-later
// Feeds any bytes to the description parser and validator: they must end in
// a description or a DescriptionError naming line and column, never in a
// crash or a hang.
#include "FuzzChecks.h"

#include "description/DescriptionError.h"
#include "description/Parser.h"
#include "description/Validation.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto root = quelt::desc::parseDescription(text);
        quelt::desc::validateDescription(root, root.kind);
    } catch (const quelt::desc::DescriptionError& e) {
        quelt::fuzz::requireLineAndColumn(e.what());
    }
    return 0;
}
