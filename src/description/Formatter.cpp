// SPDX-License-Identifier: LGPL-2.1-or-later
#include "description/Formatter.h"

namespace quelt::desc {

namespace {

constexpr std::size_t kBytesPerLine = 32;

// The next code point of UTF-8 text; a byte that is not UTF-8 (the parser
// never lets one in) stands for the replacement character.
char32_t nextCodePoint(const std::string& s, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    // The lead byte gives the length; 0 marks a continuation byte where a character should begin.
    std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    // A malformed or cut-off sequence advances by one byte only, so the caller's loop still moves
    // on and reading can resume at the next valid character.
    if (n == 0 || i + n > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask strips the length bits from the lead byte. For C3 A9, n is 2 and the mask 0x1F,
    // leaving 3; the loop then shifts in 0x29 and gives 0xE9.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += n;
    return cp;
}

// With UTF-8 asked for, what stands as itself between quotes beyond ASCII:
// not the controls, nor what an editor would show as a line break or nothing.
bool writtenAsItself(char32_t cp) { return cp >= 0xA0 && cp != 0x2028 && cp != 0x2029 && cp != 0xFEFF && cp != 0xFFFD; }

// Switches between quoted runs and codes, with open telling whether a quote is pending. The text
// It's followed by a line feed becomes 'It''s'#10: the apostrophe is doubled, and the run is
// closed before the code.
void appendQuoted(std::string& out, const std::string& text, bool utf8)
{
    // The loop would write nothing for an empty text and leave the setting without a value.
    if (text.empty()) {
        out += "''";
        return;
    }
    bool open = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t from = i;
        const char32_t cp = nextCodePoint(text, i);
        if ((cp >= ' ' && cp <= '~') || (utf8 && writtenAsItself(cp))) {
            if (!open)
                out += '\'';
            open = true;
            out.append(text, from, i - from);
            if (cp == '\'')
                out += '\'';
            continue;
        }
        if (open)
            out += '\'';
        open = false;
        // Characters beyond the first plane as the two halves of a surrogate pair, as the classic tools write them.
        if (cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600; its upper ten bits give 55357 and its lower ten
            // 56832, written #55357#56832.
            out += '#' + std::to_string(0xD800 + ((cp - 0x10000) >> 10));
            out += '#' + std::to_string(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += '#' + std::to_string(std::uint32_t(cp));
        }
    }
    if (open)
        out += '\'';
}

// Appends everything to the one string out. object recurses through the children, and settings and
// value call each other for collections, each passing on the indent of its own level.
class Formatter {
public:
    explicit Formatter(FormatOptions options) : options_(options) {}
    std::string out;

    void object(const DescriptionObject& o, int indent)
    {
        pad(indent);
        out += o.form == ObjectForm::Inherited ? "inherited " : o.form == ObjectForm::Inline ? "inline " : "object ";
        if (!o.name.empty())
            out += o.name + ": ";
        out += o.kind;
        if (o.childIndex)
            out += " [" + std::to_string(*o.childIndex) + "]";
        out += '\n';
        // Settings and children both stand one level inside the object, while the closing end
        // returns to the object's own indent.
        settings(o.settings, indent + 2);
        for (const auto& child : o.children)
            object(child, indent + 2);
        pad(indent);
        out += "end\n";
    }

private:
    FormatOptions options_;

    void pad(int indent) { out.append(std::size_t(indent), ' '); }

    void settings(const std::vector<Setting>& list, int indent)
    {
        for (const Setting& s : list) {
            pad(indent);
            out += s.name + " = ";
            // value gets the setting's own indent and ends without a line break, which is added
            // here.
            value(s.value, indent);
            out += '\n';
        }
    }

    // A value that takes lines of its own has them one level deeper than its setting.
    void value(const Value& v, int indent)
    {
        using T = Value::Type;
        switch (v.type()) {
        case T::Integer: out += std::to_string(v.asInteger()); return;
        case T::Identifier: out += v.asIdentifier(); return;
        case T::String: appendQuoted(out, v.asString(), options_.utf8); return;
        case T::Boolean: out += v.asBoolean() ? "True" : "False"; return;
        case T::Real: out += realText(v.asReal()); return;
        // An empty set comes out as [] because the separator is written only before the second and
        // later names.
        case T::Set: {
            out += '[';
            for (std::size_t i = 0; i < v.asSet().size(); ++i)
                out += (i ? ", " : "") + v.asSet()[i];
            out += ']';
            return;
        }
        case T::StringList: {
            out += '(';
            // Each item begins with its line break, so the closing bracket follows the last item
            // directly and an empty list is just ().
            for (const auto& item : v.asStringList()) {
                out += '\n';
                pad(indent + 2);
                appendQuoted(out, item, options_.utf8);
            }
            out += ')';
            return;
        }
        case T::List: {
            out += '(';
            for (const auto& item : v.asList()) {
                out += '\n';
                pad(indent + 2);
                // The deeper indent goes along, so a list or collection inside this one indents
                // from its own line.
                value(item, indent + 2);
            }
            out += ')';
            return;
        }
        case T::Binary: {
            static const char digits[] = "0123456789ABCDEF";
            const auto& bytes = v.asBinary();
            out += '{';
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                // Breaks the line before bytes 0, 32, 64 and so on: 40 bytes give one line of 32
                // and one of 8, and no bytes give {}.
                if (i % kBytesPerLine == 0) {
                    out += '\n';
                    pad(indent + 2);
                }
                // High half first: the byte 0xA5 is written A5.
                out += digits[bytes[i] >> 4];
                out += digits[bytes[i] & 15];
            }
            out += '}';
            return;
        }
        case T::Collection: {
            out += '<';
            for (const CollectionItem& item : v.asCollection()) {
                out += '\n';
                pad(indent + 2);
                out += "item";
                if (item.index)
                    out += " [" + std::to_string(*item.index) + "]";
                out += '\n';
                // The item and its end stand one level below the setting that holds the
                // collection, and the item's settings two levels below.
                settings(item.settings, indent + 4);
                pad(indent + 2);
                out += "end";
            }
            out += '>';
            return;
        }
        }
    }
};

} // namespace

std::string formatDescription(const DescriptionObject& root, FormatOptions options)
{
    Formatter f(options);
    f.object(root, 0);
    // A member is not moved implicitly on return, so without std::move the whole text would be
    // copied.
    return std::move(f.out);
}

} // namespace quelt::desc
