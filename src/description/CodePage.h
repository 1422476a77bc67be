// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quelt::desc {

// A single-byte code page of the C library's iconv (windows-1252, ISO-8859-2,
// KOI8-R ...), for descriptions that the classic tools wrote in one: each
// byte stands for one character, so lines and columns stay where they were.
class CodePage {
public:
    // The code page of that name; nullopt, with the reason in `why`, when
    // iconv does not know it, or it is not single-byte with ASCII as it is.
    static std::optional<CodePage> find(const std::string& name, std::string& why);

    const std::string& name() const { return name_; }
    // The text in UTF-8. Throws DescriptionError naming the line and column
    // of a byte that the code page has no character for.
    std::string toUtf8(std::string_view text) const;

private:
    std::string name_;
    std::array<std::string, 256> characters_; // each byte's character in UTF-8; empty where it has none
};

} // namespace quelt::desc
