#pragma once

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

namespace quelt::fuzz {

// A broken description must say where it is broken: every failure message
// names a line and a column, both counted from 1. Anything else is a fault,
// and the fuzzer reports it as a crash.
inline void requireLineAndColumn(const std::string& message)
{
    static const std::regex where(R"(line [1-9][0-9]*, column [1-9][0-9]*: .+)");
    if (!std::regex_search(message, where)) {
        std::fprintf(stderr, "a description failure without line and column: %s\n", message.c_str());
        std::abort();
    }
}

} // namespace quelt::fuzz
