// SPDX-License-Identifier: LGPL-2.1-or-later
#include "description/CodePage.h"

#include "description/DescriptionError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iconv.h>

namespace quelt::desc {

namespace {

// The conversion descriptor, closed however the look-up ends.
struct Converter {
    iconv_t cd;
    // iconv_open takes the target first and the source second: this converts from the named page
    // to UTF-8.
    explicit Converter(const std::string& from) : cd(iconv_open("UTF-8", from.c_str())) {}
    ~Converter()
    {
        if (ok())
            iconv_close(cd);
    }
    // A copy would close the same descriptor a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    // iconv_open's failure is (iconv_t)-1.
    bool ok() const { return cd != reinterpret_cast<iconv_t>(-1); } // NOLINT(performance-no-int-to-ptr)
};

// Counts the bytes that are not continuation bytes (binary 10xxxxxx). The two bytes C3 A9 count as
// one character, and an empty string as none.
std::size_t codePoints(const std::string& utf8)
{
    return std::size_t(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

// Converts each of the 256 bytes by itself and keeps the results as a table, so toUtf8 needs no
// iconv. The first byte that breaks the rules rejects the whole page.
std::optional<CodePage> CodePage::find(const std::string& name, std::string& why)
{
    Converter converter(name);
    if (!converter.ok()) {
        why = "iconv knows no code page " + name + " (iconv --list names them)";
        return std::nullopt;
    }
    CodePage page;
    page.name_ = name;
    for (int b = 0; b < 256; ++b) {
        iconv(converter.cd, nullptr, nullptr, nullptr, nullptr); // a fresh state for each byte
        char in = static_cast<char>(b);
        char out[16];
        char* inAt = &in;
        char* outAt = out;
        std::size_t inLeft = 1, outLeft = sizeof out;
        if (iconv(converter.cd, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1)) {
            // EILSEQ leaves the table entry empty, and toUtf8 complains only if a text uses that
            // byte. Another error, such as EINVAL for a byte that merely begins a longer sequence,
            // means that one byte is not one character.
            if (errno == EILSEQ)
                continue; // a byte without a character
            why = name + " is not a single-byte code page";
            return std::nullopt;
        }
        // What a shift state would still hold.
        iconv(converter.cd, nullptr, nullptr, &outAt, &outLeft);
        std::string character(out, std::size_t(outAt - out));
        // Tab, line feed, carriage return and space to tilde must map to themselves, because the
        // description syntax is written in them. Other control bytes need only give one character.
        const bool asciiItself = b == '\t' || b == '\n' || b == '\r' || (b >= ' ' && b <= '~');
        if (codePoints(character) != 1 || (asciiItself && character != std::string(1, in))) {
            why = name + " is not a single-byte code page that keeps ASCII as it is";
            return std::nullopt;
        }
        page.characters_[std::size_t(b)] = std::move(character);
    }
    return page;
}

std::string CodePage::toUtf8(std::string_view text) const
{
    std::string out;
    // An eighth is added for characters that take more than one byte: 800 bytes reserve 900. The
    // string still grows if that is too little.
    out.reserve(text.size() + text.size() / 8);
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::string& character = characters_[byte];
        if (character.empty()) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", unsigned(byte));
            throw DescriptionError({line, int(i - lineStart) + 1},
                                   std::string("the byte ") + code + " has no character in " + name_);
        }
        if (byte == '\n') {
            ++line;
            lineStart = i + 1;
        }
        out += character;
    }
    return out;
}

} // namespace quelt::desc
