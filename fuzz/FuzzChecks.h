// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quelt::fuzz {

namespace detail {
// Reads `word` and then a whole number from 1 up at `at`; false if not there.
inline bool readCounted(std::string_view text, std::size_t& at, std::string_view word)
{
    if (text.substr(at, word.size()) != word)
        return false;
    at += word.size();
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    return at > start && text[start] != '0';
}
} // namespace detail

// A broken description must say where it is broken: every failure message
// names a line and a column, both counted from 1, followed by what is wrong.
// Anything else is a fault, and the fuzzer reports it as a crash.
inline void requireLineAndColumn(std::string_view message)
{
    for (std::size_t from = message.find("line "); from != std::string_view::npos;
         from = message.find("line ", from + 1)) {
        std::size_t at = from;
        if (detail::readCounted(message, at, "line ") && detail::readCounted(message, at, ", column ") &&
            message.substr(at, 2) == ": " && message.size() > at + 2)
            return;
    }
    std::fprintf(stderr, "a description failure without line and column: %.*s\n", int(message.size()), message.data());
    std::abort();
}

} // namespace quelt::fuzz
