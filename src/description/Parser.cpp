#include "description/Parser.h"

#include "description/DescriptionError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace quelt::desc {

namespace {

// Deeper nesting than any window needs; the limit keeps hostile input from exhausting the stack.
constexpr int kMaxDepth = 64;

// Identifiers are ASCII letters, digits and underscores, whatever the user's locale.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isIdentChar(char c) { return isIdentStart(c) || isDigit(c); }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isPrintableAscii(char c) { return c >= ' ' && c <= '~'; }

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    DescriptionObject parseRoot()
    {
        skipSpace();
        DescriptionObject root = parseObject(0);
        skipSpace();
        if (!atEnd())
            fail("unexpected text after the end of the window's description");
        return root;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
    std::size_t lineStart_ = 0;

    bool atEnd() const { return at_ >= text_.size(); }
    char peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }
    SourcePos pos() const { return {line_, static_cast<int>(at_ - lineStart_) + 1}; }

    [[noreturn]] void fail(const std::string& what) const { throw DescriptionError(pos(), what); }
    [[noreturn]] static void failAt(SourcePos p, const std::string& what) { throw DescriptionError(p, what); }

    void advance()
    {
        if (text_[at_] == '\n') {
            ++line_;
            lineStart_ = at_ + 1;
        }
        ++at_;
    }

    void skipSpace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\r' || peek() == '\n'))
            advance();
    }

    std::string describeNext() const
    {
        if (atEnd())
            return "the end of the text";
        const char c = peek();
        if (isPrintableAscii(c))
            return std::string("'") + c + "'";
        return "a character with code " + std::to_string(static_cast<unsigned char>(c));
    }

    void expect(char c, const char* what)
    {
        skipSpace();
        if (peek() != c)
            fail(std::string("expected ") + what + ", found " + describeNext());
        advance();
    }

    // Plain word: letters, digits, underscore.
    std::string readWord()
    {
        std::size_t start = at_;
        while (!atEnd() && isIdentChar(peek()))
            advance();
        return std::string(text_.substr(start, at_ - start));
    }

    // Word with dotted parts: Font.Height, Items.Strings.
    std::string readDottedName()
    {
        std::string name = readWord();
        while (peek() == '.' && isIdentStart(peek(1))) {
            advance();
            name += '.';
            name += readWord();
        }
        return name;
    }

    std::string expectName(const char* what, bool dotted)
    {
        skipSpace();
        if (!isIdentStart(peek()))
            fail(std::string("expected ") + what + ", found " + describeNext());
        return dotted ? readDottedName() : readWord();
    }

    bool nextWordIs(std::string_view word) const
    {
        if (at_ + word.size() > text_.size())
            return false;
        if (!sameIdentifier(text_.substr(at_, word.size()), word))
            return false;
        return !isIdentChar(peek(word.size()));
    }

    DescriptionObject parseObject(int depth)
    {
        if (depth >= kMaxDepth)
            fail("objects are nested too deeply");
        skipSpace();
        DescriptionObject object;
        object.settings.reserve(16); // most objects hold fewer: one allocation, no moves
        object.pos = pos();
        if (nextWordIs("inherited") || nextWordIs("inline"))
            fail("only 'object' entries are supported");
        if (!nextWordIs("object"))
            fail("expected 'object', found " + describeNext());
        at_ += 6;
        object.name = expectName("the object's name", false);
        expect(':', "':' after the object's name");
        object.kind = expectName("the object's kind", false);

        for (;;) {
            skipSpace();
            if (atEnd())
                fail("missing 'end' of object '" + object.name + "'");
            if (nextWordIs("end")) {
                at_ += 3;
                return object;
            }
            if (nextWordIs("object")) {
                object.children.push_back(parseObject(depth + 1));
                continue;
            }
            if (!isIdentStart(peek()))
                fail("expected a setting, 'object' or 'end', found " + describeNext());
            Setting setting;
            setting.pos = pos();
            setting.name = readDottedName();
            expect('=', "'=' after the setting's name");
            setting.value = parseValue();
            object.settings.push_back(std::move(setting));
        }
    }

    Value parseValue()
    {
        skipSpace();
        const char c = peek();
        if (c == '-' || c == '$' || isDigit(c))
            return Value::integer(parseInteger());
        if (c == '\'' || c == '#')
            return Value::string(parseConcatenatedString());
        if (c == '[')
            return parseSet();
        if (c == '(')
            return parseStringList();
        if (c == '{')
            return parseBinary();
        if (c == '<')
            fail("collections are not supported");
        if (isIdentStart(c)) {
            std::string word = readDottedName();
            if (sameIdentifier(word, "True"))
                return Value::boolean(true);
            if (sameIdentifier(word, "False"))
                return Value::boolean(false);
            return Value::identifier(std::move(word));
        }
        fail("expected a value, found " + describeNext());
    }

    std::int64_t parseInteger()
    {
        const SourcePos start = pos();
        bool negative = false;
        if (peek() == '-') {
            negative = true;
            advance();
            skipSpace();
        }
        int base = 10;
        if (peek() == '$') {
            base = 16;
            advance();
        }
        std::size_t digitsStart = at_;
        while (!atEnd() && (base == 16 ? isHexDigit(peek()) : isDigit(peek())))
            advance();
        if (at_ == digitsStart)
            failAt(start, "expected a whole number");
        if (peek() == '.' || peek() == 'e' || peek() == 'E')
            fail("only whole numbers are supported");
        std::uint64_t magnitude = 0;
        auto digits = text_.substr(digitsStart, at_ - digitsStart);
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
        const std::uint64_t limit =
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
        if (ec != std::errc() || ptr != digits.data() + digits.size() || magnitude > limit)
            failAt(start, "number out of range");
        if (negative)
            return magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                                      : -static_cast<std::int64_t>(magnitude);
        return static_cast<std::int64_t>(magnitude);
    }

    // 'text''s'#13#10'more' with optional + continuations.
    std::string parseConcatenatedString()
    {
        std::string out = parseStringPieces();
        for (;;) {
            std::size_t save = at_;
            int saveLine = line_;
            std::size_t saveLineStart = lineStart_;
            skipSpace();
            if (peek() != '+') {
                at_ = save;
                line_ = saveLine;
                lineStart_ = saveLineStart;
                return out;
            }
            advance();
            skipSpace();
            if (peek() != '\'' && peek() != '#')
                fail("expected a string after '+', found " + describeNext());
            out += parseStringPieces();
        }
    }

    std::string parseStringPieces()
    {
        std::string out;
        char32_t pendingHigh = 0;
        SourcePos pendingPos;
        auto flushHigh = [&] {
            if (pendingHigh)
                failAt(pendingPos, "character code is half of a surrogate pair");
        };
        bool any = false;
        for (;;) {
            if (peek() == '\'') {
                flushHigh();
                any = true;
                advance();
                for (;;) {
                    if (atEnd() || peek() == '\n' || peek() == '\r')
                        fail("unterminated string");
                    if (peek() == '\'') {
                        if (peek(1) == '\'') {
                            out += '\'';
                            advance();
                            advance();
                            continue;
                        }
                        advance();
                        break;
                    }
                    out += peek();
                    advance();
                }
            } else if (peek() == '#') {
                any = true;
                const SourcePos codePos = pos();
                advance();
                std::size_t start = at_;
                while (isDigit(peek()))
                    advance();
                if (at_ == start)
                    fail("expected a character code after '#'");
                auto digits = text_.substr(start, at_ - start);
                std::uint32_t code = 0;
                auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
                if (ec != std::errc() || code > 0x10FFFF)
                    failAt(codePos, "character code out of range");
                if (code >= 0xD800 && code <= 0xDBFF) {
                    flushHigh();
                    pendingHigh = code;
                    pendingPos = codePos;
                    continue;
                }
                if (code >= 0xDC00 && code <= 0xDFFF) {
                    if (!pendingHigh)
                        failAt(codePos, "character code is half of a surrogate pair");
                    code = 0x10000 + ((pendingHigh - 0xD800) << 10) + (code - 0xDC00);
                    pendingHigh = 0;
                }
                flushHigh();
                appendUtf8(out, code);
            } else {
                break;
            }
        }
        flushHigh();
        if (!any)
            fail("expected a string");
        return out;
    }

    Value parseSet()
    {
        advance(); // [
        std::vector<std::string> members;
        skipSpace();
        if (peek() == ']') {
            advance();
            return Value::set({});
        }
        for (;;) {
            members.push_back(expectName("a set member", false));
            skipSpace();
            if (peek() == ',') {
                advance();
                continue;
            }
            if (peek() == ']') {
                advance();
                return Value::set(std::move(members));
            }
            fail("expected ',' or ']' in a set, found " + describeNext());
        }
    }

    Value parseStringList()
    {
        advance(); // (
        std::vector<std::string> items;
        for (;;) {
            skipSpace();
            if (peek() == ')') {
                advance();
                return Value::stringList(std::move(items));
            }
            if (peek() != '\'' && peek() != '#')
                fail("expected a string or ')' in a string list, found " + describeNext());
            items.push_back(parseConcatenatedString());
        }
    }

    // What each character is inside binary data: a digit's value, or one of these.
    static constexpr std::int8_t kSpace = -1, kNewLine = -2, kOther = -3;
    static const std::array<std::int8_t, 256>& binaryClasses()
    {
        static const std::array<std::int8_t, 256> classes = [] {
            std::array<std::int8_t, 256> c{};
            c.fill(kOther);
            for (int d = 0; d < 10; ++d)
                c[std::size_t('0' + d)] = std::int8_t(d);
            for (int d = 0; d < 6; ++d)
                c[std::size_t('A' + d)] = c[std::size_t('a' + d)] = std::int8_t(10 + d);
            c[' '] = c['\t'] = c['\r'] = kSpace;
            c['\n'] = kNewLine;
            return c;
        }();
        return classes;
    }

    Value parseBinary()
    {
        advance(); // {
        // Every window carries its icon as some thousands of digits: they are
        // read in one pass over local copies of the position, which writing
        // the bytes would otherwise force back to memory at every digit.
        const char* const begin = text_.data();
        const char* const end = begin + text_.size();
        const char* p = begin + at_;
        const char* close = std::find(p, end, '}');
        std::vector<std::uint8_t> bytes(std::size_t(close - p) / 2);
        std::uint8_t* out = bytes.data();
        int line = line_;
        std::size_t lineStart = lineStart_;
        const std::array<std::int8_t, 256>& classes = binaryClasses();
        int pending = -1;
        for (; p < end; ++p) {
            // Digits come in pairs within a line: a whole byte at a time.
            while (pending < 0 && end - p >= 2) {
                const std::int8_t high = classes[static_cast<unsigned char>(p[0])];
                const std::int8_t low = classes[static_cast<unsigned char>(p[1])];
                if (high < 0 || low < 0)
                    break;
                *out++ = static_cast<std::uint8_t>(high * 16 + low);
                p += 2;
            }
            if (p == end)
                break;
            const std::int8_t k = classes[static_cast<unsigned char>(*p)];
            if (k >= 0) {
                if (pending < 0) {
                    pending = k;
                } else {
                    *out++ = static_cast<std::uint8_t>(pending * 16 + k);
                    pending = -1;
                }
            } else if (k == kNewLine) {
                ++line;
                lineStart = std::size_t(p - begin) + 1;
            } else if (k == kOther) {
                break;
            }
        }
        at_ = std::size_t(p - begin);
        line_ = line;
        lineStart_ = lineStart;
        bytes.resize(std::size_t(out - bytes.data()));
        if (atEnd())
            fail("missing '}' of binary data");
        if (peek() != '}')
            fail("expected a hexadecimal digit in binary data, found " + describeNext());
        if (pending >= 0)
            fail("binary data has an odd number of hexadecimal digits");
        advance();
        return Value::binary(std::move(bytes));
    }
};

} // namespace

DescriptionObject parseDescription(std::string_view text) { return Parser(text).parseRoot(); }

} // namespace quelt::desc
