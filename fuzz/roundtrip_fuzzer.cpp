// SPDX-License-Identifier: LGPL-2.1-or-later
// Parses any bytes; whatever parses is formatted (also with UTF-8 text), and the formatted text must
// parse again into the same tree and format into the same text. Whatever
// parses is also validated, so this target covers what the parser target
// does. A failure must name line and column.
#include "FuzzChecks.h"

#include "description/DescriptionError.h"
#include "description/Formatter.h"
#include "description/Parser.h"
#include "description/Validation.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void broken(const char* what, const std::string& text)
{
    std::fprintf(stderr, "round trip: %s; the formatted text:\n%s\n", what, text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    quelt::desc::DescriptionObject first;
    try {
        first = quelt::desc::parseDescription(text);
    } catch (const quelt::desc::DescriptionError& e) {
        quelt::fuzz::requireLineAndColumn(e.what());
        return 0;
    }
    // The one layout, and the one with UTF-8 text: each reads back as the same tree.
    for (const bool utf8 : {false, true}) {
        const std::string formatted = quelt::desc::formatDescription(first, {utf8});
        try {
            const quelt::desc::DescriptionObject second = quelt::desc::parseDescription(formatted);
            if (!quelt::desc::sameContent(first, second))
                broken("the formatted text reads as another tree", formatted);
            if (quelt::desc::formatDescription(second, {utf8}) != formatted)
                broken("formatting the formatted text changes it", formatted);
        } catch (const quelt::desc::DescriptionError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            broken("the formatted text does not parse", formatted);
        }
    }
    try {
        quelt::desc::validateDescription(first, first.kind);
    } catch (const quelt::desc::DescriptionError& e) {
        quelt::fuzz::requireLineAndColumn(e.what());
    }
    return 0;
}
