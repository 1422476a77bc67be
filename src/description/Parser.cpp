// SPDX-License-Identifier: LGPL-2.1-or-later
#include "description/Parser.h"

#include "description/DescriptionError.h"
#include "description/Limits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

namespace quelt::desc {

namespace {

// Deeper nesting than any window needs; the limit keeps hostile input from exhausting the stack.
constexpr int kMaxDepth = Limits::kDepth;
// Of a word named in a message, at most this many letters.
constexpr std::size_t kWordShown = 40;

// Identifiers are ASCII letters, digits and underscores, whatever the user's locale.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isPrintableAscii(char c) { return c >= ' ' && c <= '~'; }

// Appends one code point as one to four bytes, each byte after the first holding six bits. #169 is
// 0xA9 and becomes 0xC2 0xA9; #8364 is 0x20AC and becomes 0xE2 0x82 0xAC. Surrogates and codes
// above 0x10FFFF are not checked here: the caller must have ruled them out.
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

// What a byte is, for the scanner's inner loops.
enum : std::uint8_t { kIdentStart = 1, kIdentChar = 2, kSpaceChar = 4 };
// Digits get kIdentChar without kIdentStart, so a name may hold a digit but not begin with one.
// Bytes from 0x80 up and the null byte keep 0, so they end a word or a run of space.
constexpr std::array<std::uint8_t, 256> kByteClasses = [] {
    std::array<std::uint8_t, 256> c{};
    for (int b = 0; b < 256; ++b) {
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b == '_')
            c[std::size_t(b)] = kIdentStart | kIdentChar;
        else if (b >= '0' && b <= '9')
            c[std::size_t(b)] = kIdentChar;
        else if (b == ' ' || b == '\t' || b == '\r' || b == '\n')
            c[std::size_t(b)] = kSpaceChar;
    }
    return c;
}();
// The cast matters where char is signed: a byte such as 0xC3 would otherwise be a negative index.
bool is(char c, std::uint8_t what) { return (kByteClasses[static_cast<unsigned char>(c)] & what) != 0; }

// The length of the well-formed UTF-8 sequence at `p`, or 0: no overlong
// forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8Length(const unsigned char* p, const unsigned char* end)
{
    // Read unchecked, so the caller must have at least one byte left.
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    std::size_t n = 0;
    // The range of the second byte, narrowed below for four lead bytes. 0xE0 0x80 is refused
    // because the character would fit in fewer bytes, 0xED 0xA0 because it begins a surrogate.
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            low = 0xA0;
        if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            low = 0x90;
        if (c == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off by the end of the text is never read past
    // it.
    if (std::size_t(end - p) < n || p[1] < low || p[1] > high)
        return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    return n;
}

// parseObject steps over a keyword by the length of this text, so each string must be the keyword
// just as a description spells it, not a friendlier wording for messages.
const char* formName(ObjectForm form)
{
    switch (form) {
    case ObjectForm::Object: return "object";
    case ObjectForm::Inherited: return "inherited";
    case ObjectForm::Inline: return "inline";
    }
    return "object";
}

// About as many objects as the text can hold: lines that start with an
// object's keyword, and never more than the shortest object ("object A end")
// would fill. Making room for them at once, the open objects never move, and
// a long description never holds its objects twice.
// Below this size growing costs less than counting, and holds little.
constexpr std::size_t kCountObjectsFrom = std::size_t(32) * 1024;
std::size_t objectsAtMost(std::string_view text)
{
    std::size_t lines = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        // Only a line whose first letter is o or i is looked at twice.
        if (p < end && ((*p | 0x20) == 'o' || (*p | 0x20) == 'i')) {
            const std::string_view rest(p, std::size_t(std::min<std::ptrdiff_t>(end - p, 9)));
            lines += sameIdentifier(rest.substr(0, 6), "object") || sameIdentifier(rest.substr(0, 6), "inline") ||
                     sameIdentifier(rest, "inherited");
        }
        p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        if (!p)
            break;
        ++p;
    }
    return std::min(lines, text.size() / 12);
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text)
    {
        // Room for what a window keeps open at once, without growing on the way.
        openSettings_.reserve(16);
        // Only a reservation: a poor estimate costs moves or memory and never changes the result.
        openChildren_.reserve(text_.size() < kCountObjectsFrom ? 8 : std::max<std::size_t>(8, objectsAtMost(text_)));
        // A byte-order mark says UTF-8, which the text is anyway; columns count after it.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF")
            at_ = lineStart_ = 3;
    }

    // Reads one object with everything in it, then allows nothing but space up to the end. Any of
    // the three keywords may open it here; it is validation that refuses 'inherited' and 'inline'.
    DescriptionObject parseRoot()
    {
        skipSpace();
        const std::optional<ObjectForm> form = objectKeyword();
        if (!form)
            fail("expected 'object', found " + describeNext());
        DescriptionObject root = parseObject(0, *form);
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
    // Settings and children in the making, of every object open at once: each
    // object takes its own off the top when it ends, in a vector of its exact
    // size, so the model holds no spare capacity (but for the window's own
    // children, which take the whole vector).
    std::vector<Setting> openSettings_;
    std::vector<DescriptionObject> openChildren_;
    struct ColumnCount {
        std::size_t lineStart = 0, at = 0;
        int column = 1;
    };
    mutable ColumnCount counted_;
    std::size_t wideLineStart_ = std::string_view::npos; // the line where a string took in more than ASCII

    bool atEnd() const { return at_ >= text_.size(); }
    char peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }
    // Columns count characters (code points), as editors do: the bytes of
    // the line so far but UTF-8 continuation bytes. Only strings take in
    // characters beyond ASCII; on a line where one did, positions are asked
    // in order, so each count goes on from the one before.
    SourcePos pos() const
    {
        if (wideLineStart_ != lineStart_)
            return {line_, static_cast<int>(at_ - lineStart_) + 1};
        if (counted_.lineStart != lineStart_ || counted_.at > at_)
            counted_ = {lineStart_, lineStart_, 1};
        for (; counted_.at < at_; ++counted_.at)
            counted_.column += (static_cast<unsigned char>(text_[counted_.at]) & 0xC0) != 0x80;
        return {line_, counted_.column};
    }

    // Reports the current position, so at_ has to stand on the faulty character. failAt is for
    // faults found only after reading past the place to be named.
    [[noreturn]] void fail(const std::string& what) const { throw DescriptionError(pos(), what); }
    [[noreturn]] static void failAt(SourcePos p, const std::string& what) { throw DescriptionError(p, what); }

    // Must not be called at the end, as the character is read unchecked. Only a line feed starts a
    // new line; a carriage return before it is one more column of the line it ends.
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
        while (!atEnd() && is(text_[at_], kSpaceChar))
            advance();
    }

    // What comes next, as a reader would name it: a whole word, a keyword, a
    // character (UTF-8 as it is), or a byte that is none.
    std::string describeNext() const
    {
        if (atEnd())
            return "the end of the text";
        if (atEndKeyword())
            return "the keyword 'end'";
        if (const std::optional<ObjectForm> form = objectKeyword())
            return std::string("the keyword '") + formName(*form) + "'";
        const char c = peek();
        if (is(c, kIdentStart)) {
            std::size_t n = 1;
            while (n < kWordShown && is(peek(n), kIdentChar))
                ++n;
            return "'" + std::string(text_.substr(at_, n)) + (is(peek(n), kIdentChar) ? "...'" : "'");
        }
        if (c == '\n' || c == '\r')
            return "the end of the line";
        if (isPrintableAscii(c))
            return std::string("'") + c + "'";
        const auto* p = reinterpret_cast<const unsigned char*>(text_.data() + at_);
        if (const std::size_t n = utf8Length(p, p + (text_.size() - at_)); n > 1)
            return "'" + std::string(text_.substr(at_, n)) + "'";
        return "the byte " + byteCode(peek()) + (static_cast<unsigned char>(c) < 0x80 ? "" : ", which is not UTF-8");
    }

    static std::string byteCode(char c)
    {
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", unsigned(static_cast<unsigned char>(c)));
        return code;
    }

    // A letter beyond ASCII where a name starts or goes on.
    void refuseNonAsciiName() const
    {
        if (static_cast<unsigned char>(peek()) >= 0x80) [[unlikely]]
            failNonAsciiName();
    }
    // Kept out of the scanner's way: asked after every name.
    [[noreturn, gnu::noinline]] void failNonAsciiName() const
    {
        fail("names are ASCII identifiers (letters A to Z, digits and '_'), found " + describeNext());
    }

    // Skips space first, so a failure points at the character found instead, not at the gap before
    // it. The null character peek gives at the end matches none of the characters asked for, so
    // advance has one to read.
    void expect(char c, const char* what)
    {
        skipSpace();
        if (peek() != c)
            fail(std::string("expected ") + what + ", found " + describeNext());
        advance();
    }

    // Plain word: letters, digits, underscore; never a line break.
    std::string readWord()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && is(text_[at_], kIdentChar))
            ++at_;
        refuseNonAsciiName();
        return std::string(text_.substr(start, at_ - start));
    }

    // Word with dotted parts: Font.Height, Items.Strings.
    std::string readDottedName()
    {
        const std::size_t start = at_;
        for (;;) {
            while (at_ < text_.size() && is(text_[at_], kIdentChar))
                ++at_;
            if (peek() != '.' || !is(peek(1), kIdentStart))
                break;
            ++at_;
        }
        refuseNonAsciiName();
        return std::string(text_.substr(start, at_ - start));
    }

    std::string expectName(const char* what, bool dotted)
    {
        skipSpace();
        refuseNonAsciiName();
        if (!is(peek(), kIdentStart) || atEndKeyword())
            fail(std::string("expected ") + what + ", found " + describeNext());
        return dotted ? readDottedName() : readWord();
    }

    // A keyword where a name belongs means the name is missing: "object A:" and then "end".
    std::string expectObjectName(const char* what)
    {
        skipSpace();
        if (atEndKeyword() || objectKeyword())
            fail(std::string("expected ") + what + ", found " + describeNext());
        return expectName(what, false);
    }

    // Looks ahead without moving. The character after the word must not continue it: 'endless' is
    // not 'end', and 'Items' is not 'item'. A word that ends the text counts, since peek then
    // gives a null character.
    bool nextWordIs(std::string_view word) const
    {
        if (at_ + word.size() > text_.size())
            return false;
        if (!sameIdentifier(text_.substr(at_, word.size()), word))
            return false;
        return !is(peek(word.size()), kIdentChar);
    }

    // The keyword that opens an object, if one comes next; not consumed.
    // Asked before every setting: most names are ruled out by their first letter.
    std::optional<ObjectForm> objectKeyword() const
    {
        // Setting bit 0x20 turns 'O' into 'o' and 'I' into 'i' and leaves small letters as they
        // are, so one switch serves both cases.
        switch (peek() | 0x20) {
        case 'o':
            if (nextWordIs("object"))
                return ObjectForm::Object;
            break;
        case 'i':
            if (nextWordIs("inherited"))
                return ObjectForm::Inherited;
            if (nextWordIs("inline"))
                return ObjectForm::Inline;
            break;
        }
        return std::nullopt;
    }

    // "end", without the letters of any other word after it.
    bool atEndKeyword() const { return (peek() | 0x20) == 'e' && nextWordIs("end"); }

    // What is nested counts together: objects, collection items and lists.
    void enter(int depth, const char* what) const
    {
        if (depth >= kMaxDepth)
            fail(std::string(what) + " nested too deeply: objects, collection items and lists go at most " +
                 std::to_string(kMaxDepth) + " levels deep");
    }

    // "[3]" after an object's kind or a collection's "item".
    std::optional<std::int64_t> optionalIndex()
    {
        skipSpace();
        if (peek() != '[')
            return std::nullopt;
        advance();
        skipSpace();
        const char c = peek();
        if (c != '-' && c != '$' && !isDigit(c))
            fail("expected a whole number in '[' ']', found " + describeNext());
        // parseNumber reads reals as well, so '[1.5]' gets through it and is refused by its type,
        // at the place where the number starts.
        const SourcePos start = pos();
        const Value v = parseNumber();
        if (!v.is(Value::Type::Integer))
            failAt(start, "expected a whole number in '[' ']'");
        expect(']', "']' after the index");
        return v.asInteger();
    }

    // Entries from base up are the caller's; those below belong to objects and items still open.
    // With base 3 and seven entries, four are moved out and three stay. The stack keeps its
    // capacity for the next object.
    std::vector<Setting> takeSettings(std::size_t base)
    {
        std::vector<Setting> out(std::make_move_iterator(openSettings_.begin() + std::ptrdiff_t(base)),
                                 std::make_move_iterator(openSettings_.end()));
        openSettings_.erase(openSettings_.begin() + std::ptrdiff_t(base), openSettings_.end());
        return out;
    }

    // Made in place on top of the open settings; its value may open more
    // (a collection's items), which are taken off again before it returns.
    void parseSetting(int depth)
    {
        const std::size_t at = openSettings_.size();
        Setting& made = openSettings_.emplace_back();
        made.pos = pos();
        made.name = readDottedName();
        expect('=', "'=' after the setting's name");
        const Mark afterEquals = mark();
        skipSpace();
        // The next line's setting or "end" is not this setting's value: the value is missing.
        if (line_ > afterEquals.line && noValueStarts())
            failAt(afterEquals, "expected a value after '=', found the end of the line");
        Value value = parseValue(depth);
        openSettings_[at].value = std::move(value);
    }

    // What cannot begin a value, though a line after '=' may begin with it:
    // the end, a keyword, or a setting's name and its '='.
    bool noValueStarts() const
    {
        if (atEnd() || atEndKeyword() || objectKeyword())
            return true;
        if (!is(peek(), kIdentStart))
            return false;
        std::size_t n = 1;
        while (is(peek(n), kIdentChar) || peek(n) == '.')
            ++n;
        while (peek(n) == ' ' || peek(n) == '\t')
            ++n;
        return peek(n) == '=';
    }

    DescriptionObject parseObject(int depth, ObjectForm form)
    {
        enter(depth, "objects are");
        DescriptionObject object;
        object.pos = pos();
        object.form = form;
        at_ += std::string_view(formName(form)).size();
        std::string first = expectObjectName("the object's name or kind");
        skipSpace();
        if (peek() == ':') {
            advance();
            object.name = std::move(first);
            object.kind = expectObjectName("the object's kind");
        } else {
            object.kind = std::move(first);
        }
        object.childIndex = optionalIndex();

        const std::size_t settingsBase = openSettings_.size();
        const std::size_t childrenBase = openChildren_.size();
        for (;;) {
            skipSpace();
            if (atEnd())
                fail(object.name.empty() ? "missing 'end' of the " + object.kind + " object"
                                         : "missing 'end' of object '" + object.name + "'");
            if (atEndKeyword()) {
                at_ += 3;
                break;
            }
            if (const std::optional<ObjectForm> child = objectKeyword()) {
                DescriptionObject made = parseObject(depth + 1, *child);
                openChildren_.push_back(std::move(made));
                continue;
            }
            refuseNonAsciiName();
            if (!is(peek(), kIdentStart))
                fail("expected a setting, 'object', 'inherited', 'inline' or 'end', found " + describeNext());
            parseSetting(depth + 1);
        }
        object.settings = takeSettings(settingsBase);
        if (depth == 0) {
            // The window's children are all there is left open: taken whole,
            // never held twice. Most objects of a long description are here.
            object.children.swap(openChildren_);
            // Room was made for every object; a nested window keeps only its own.
            if (object.children.capacity() > 2 * object.children.size())
                object.children.shrink_to_fit();
            return object;
        }
        object.children.assign(std::make_move_iterator(openChildren_.begin() + std::ptrdiff_t(childrenBase)),
                               std::make_move_iterator(openChildren_.end()));
        openChildren_.erase(openChildren_.begin() + std::ptrdiff_t(childrenBase), openChildren_.end());
        return object;
    }

    Value parseValue(int depth)
    {
        skipSpace();
        const char c = peek();
        if (c == '-' || c == '$' || isDigit(c))
            return parseNumber();
        if (c == '\'' || c == '#')
            return Value::string(parseConcatenatedString());
        if (c == '[')
            return parseSet();
        if (c == '(')
            return parseList(depth);
        if (c == '{')
            return parseBinary();
        if (c == '<')
            return parseCollection(depth);
        if (atEndKeyword() || objectKeyword())
            fail("expected a value, found " + describeNext());
        if (is(c, kIdentStart)) {
            std::string word = readDottedName();
            if (word.size() == 4 && sameIdentifier(word, "True"))
                return Value::boolean(true);
            if (word.size() == 5 && sameIdentifier(word, "False"))
                return Value::boolean(false);
            return Value::identifier(std::move(word));
        }
        refuseNonAsciiName();
        fail("expected a value, found " + describeNext());
    }

    void skipDigits()
    {
        while (at_ < text_.size() && isDigit(text_[at_]))
            ++at_;
    }

    // The type suffix of a real: single, currency or date; written after the
    // digits, also of a whole number (5s, 12c, 45000d).
    bool atRealSuffix() const
    {
        const char s = char(peek() | 0x20);
        return (s == 's' || s == 'c' || s == 'd') && !is(peek(1), kIdentChar);
    }

    // A whole number (8, -11, $4052) or a real (100.0, 1.5E3, -0.25, 2.5s, 5s).
    // Every fault of a number is reported where the number starts, also
    // letters run into it, which would otherwise read as the next setting.
    Value parseNumber()
    {
        const std::size_t from = at_;
        const SourcePos start = pos();
        Value number = parseNumberAt(start);
        if (is(peek(), kIdentChar)) {
            std::size_t n = 0;
            while (n < kWordShown && is(peek(n), kIdentChar))
                ++n;
            failAt(start, "'" + std::string(text_.substr(from, at_ + n - from)) +
                              "' is not a number (a real may end in the type suffix s, c or d)");
        }
        return number;
    }

    Value parseNumberAt(SourcePos start)
    {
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
        const std::size_t digitsStart = at_;
        while (!atEnd() && (base == 16 ? isHexDigit(peek()) : isDigit(peek())))
            ++at_;
        if (at_ == digitsStart)
            failAt(start, base == 16 ? "expected hexadecimal digits after '$'" : "expected a number");
        if (peek() == '.' || peek() == 'e' || peek() == 'E' || (base == 10 && atRealSuffix())) {
            if (base == 16)
                failAt(start, "a hexadecimal number is a whole number");
            return parseReal(start, digitsStart, negative);
        }
        std::uint64_t magnitude = 0;
        auto digits = text_.substr(digitsStart, at_ - digitsStart);
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
        const std::uint64_t limit =
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
        if (ec != std::errc() || ptr != digits.data() + digits.size() || magnitude > limit)
            failAt(start, "number out of range");
        if (negative)
            return Value::integer(magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                                                     : -static_cast<std::int64_t>(magnitude));
        return Value::integer(static_cast<std::int64_t>(magnitude));
    }

    Value parseReal(SourcePos start, std::size_t digitsStart, bool negative)
    {
        if (peek() == '.') {
            ++at_;
            const std::size_t fraction = at_;
            skipDigits();
            if (at_ == fraction)
                failAt(start, "expected digits after the decimal point of a number");
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            if (peek() == '+' || peek() == '-')
                ++at_;
            const std::size_t exponent = at_;
            skipDigits();
            if (at_ == exponent)
                failAt(start, "expected the digits of a number's exponent");
        }
        double number = 0;
        const char* first = text_.data() + digitsStart;
        const char* last = text_.data() + at_;
        const auto [ptr, ec] = std::from_chars(first, last, number);
        if (ec != std::errc() || ptr != last)
            failAt(start, "number out of range");
        char suffix = 0;
        if (atRealSuffix()) {
            suffix = char(peek() | 0x20);
            ++at_;
        }
        return Value::real(negative ? -number : number, suffix);
    }

    // A place in the text to come back to, cheaper to keep than its SourcePos.
    struct Mark {
        std::size_t at;
        int line;
        std::size_t lineStart;
    };
    Mark mark() const { return {at_, line_, lineStart_}; }
    void backTo(Mark m)
    {
        at_ = m.at;
        line_ = m.line;
        lineStart_ = m.lineStart;
    }
    [[noreturn]] void failAt(Mark m, const std::string& what)
    {
        backTo(m);
        fail(what);
    }

    // 'text''s'#13#10'more' with optional + continuations.
    std::string parseConcatenatedString()
    {
        const Mark start = mark();
        std::string out;
        parseStringPieces(out, start);
        for (;;) {
            const Mark save = mark();
            skipSpace();
            if (peek() != '+') {
                backTo(save);
                return out;
            }
            advance();
            skipSpace();
            if (peek() != '\'' && peek() != '#')
                fail("expected a string after '+', found " + describeNext());
            parseStringPieces(out, start);
        }
    }

    void checkStringSize(const std::string& out, Mark start)
    {
        if (out.size() > Limits::kStringBytes)
            failAt(start, "a string holds at most " + std::to_string(Limits::kStringBytes) + " bytes");
    }

    // The quoted part after its opening quote, up to and past the closing one;
    // its bytes must be UTF-8, which is what the model holds.
    void readQuoted(std::string& out, Mark start)
    {
        const auto* const end = reinterpret_cast<const unsigned char*>(text_.data() + text_.size());
        for (;;) {
            const auto* p = reinterpret_cast<const unsigned char*>(text_.data() + at_);
            const auto* run = p;
            while (p < end && *p != '\'' && *p != '\n' && *p != '\r' && *p < 0x80)
                ++p;
            out.append(reinterpret_cast<const char*>(run), std::size_t(p - run));
            at_ = std::size_t(reinterpret_cast<const char*>(p) - text_.data());
            checkStringSize(out, start);
            if (p == end || *p == '\n' || *p == '\r')
                fail("unterminated string");
            if (*p == '\'') {
                ++at_;
                if (peek() != '\'')
                    return;
                out += '\'';
                ++at_;
                continue;
            }
            const std::size_t n = utf8Length(p, end);
            if (n == 0)
                fail("a string holds the byte " + byteCode(char(*p)) +
                     ", which is not UTF-8: write the text in UTF-8 or the character as a code such as #169, "
                     "or read a file in an 8-bit code page with --encoding, such as --encoding windows-1252");
            out.append(reinterpret_cast<const char*>(p), n);
            at_ += n;
            wideLineStart_ = lineStart_;
        }
    }

    // Appends the pieces of one string ('a'#9'b') to `out`.
    void parseStringPieces(std::string& out, Mark start)
    {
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
                ++at_;
                readQuoted(out, start);
            } else if (peek() == '#') {
                any = true;
                const SourcePos codePos = pos();
                advance();
                const std::size_t digitsFrom = at_;
                while (isDigit(peek()))
                    advance();
                if (at_ == digitsFrom)
                    fail("expected a character code after '#'");
                auto digits = text_.substr(digitsFrom, at_ - digitsFrom);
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
                checkStringSize(out, start);
            } else {
                break;
            }
        }
        flushHigh();
        if (!any)
            fail("expected a string");
    }

    void checkItems(std::size_t items, const char* what) const
    {
        if (items >= Limits::kListItems)
            fail(std::string(what) + " holds at most " + std::to_string(Limits::kListItems) + " items");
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
            skipSpace();
            checkItems(members.size(), "a set");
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

    // ('a' 'b') is a string list; anything else in parentheses a list of values.
    Value parseList(int depth)
    {
        enter(depth, "lists are");
        advance();                      // (
        std::vector<std::string> texts; // while every item is a string
        std::vector<Value> items;       // from the first that is not
        for (;;) {
            skipSpace();
            if (peek() == ')') {
                advance();
                break;
            }
            if (atEnd() || atEndKeyword() || objectKeyword())
                fail("missing ')' of a list, found " + describeNext());
            checkItems(texts.size() + items.size(), "a list");
            if (items.empty() && (peek() == '\'' || peek() == '#')) {
                texts.push_back(parseConcatenatedString());
                continue;
            }
            if (items.empty()) {
                items.reserve(texts.size() + 1);
                for (std::string& t : texts)
                    items.push_back(Value::string(std::move(t)));
                texts = {};
            }
            items.push_back(parseValue(depth + 1));
        }
        if (items.empty())
            return Value::stringList(std::move(texts));
        return Value::list(std::move(items));
    }

    // <item ... end item [1] ... end>, or <> for none.
    Value parseCollection(int depth)
    {
        advance(); // <
        std::vector<CollectionItem> items;
        for (;;) {
            skipSpace();
            if (peek() == '>') {
                advance();
                return Value::collection(std::move(items));
            }
            if (!nextWordIs("item"))
                fail("expected 'item' or '>' in a collection, found " + describeNext());
            checkItems(items.size(), "a collection");
            enter(depth + 1, "collection items are");
            CollectionItem item;
            item.pos = pos();
            at_ += 4;
            item.index = optionalIndex();
            const std::size_t base = openSettings_.size();
            for (;;) {
                skipSpace();
                if (atEnd())
                    fail("missing 'end' of a collection item");
                if (atEndKeyword()) {
                    at_ += 3;
                    break;
                }
                if (objectKeyword())
                    fail("an object cannot stand inside a collection item");
                refuseNonAsciiName();
                if (!is(peek(), kIdentStart))
                    fail("expected a setting or 'end' in a collection item, found " + describeNext());
                parseSetting(depth + 2);
            }
            item.settings = takeSettings(base);
            items.push_back(std::move(item));
        }
    }

    // What each character is inside binary data: a digit's value, or one of these.
    static constexpr std::int8_t kSpace = -1, kNewLine = -2, kOther = -3;
    static const std::array<std::int8_t, 256>& binaryClasses()
    {
        static const std::array<std::int8_t, 256> classes = [] {
            std::array<std::int8_t, 256> c{};
            c.fill(kOther);
            for (std::size_t d = 0; d < 10; ++d)
                c['0' + d] = std::int8_t(d);
            for (std::size_t d = 0; d < 6; ++d)
                c['A' + d] = c['a' + d] = std::int8_t(10 + d);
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
                    pending = static_cast<unsigned char>(k); // a digit, 0 to 15
                } else {
                    *out++ = static_cast<std::uint8_t>(unsigned(pending) * 16 + unsigned(k));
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
        if (peek() != '}') {
            // Where the '}' is missing, the next line's "end" would lend its 'e' to the data.
            std::size_t word = at_;
            while (word > lineStart_ && is(text_[word - 1], kIdentChar))
                --word;
            const std::size_t stop = at_;
            at_ = word;
            if (atEndKeyword() || objectKeyword())
                fail("missing '}' of binary data, found " + describeNext());
            at_ = stop;
            fail("expected a hexadecimal digit in binary data, found " + describeNext());
        }
        if (pending >= 0)
            fail("binary data has an odd number of hexadecimal digits");
        advance();
        return Value::binary(std::move(bytes));
    }
};

} // namespace

DescriptionObject parseDescription(std::string_view text)
{
    if (text.size() > Limits::kTextBytes) {
        // Named where the text passes the bound.
        const std::string_view within = text.substr(0, Limits::kTextBytes);
        const std::size_t lastBreak = within.rfind('\n');
        const std::size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
        const auto column = std::count_if(within.begin() + std::ptrdiff_t(lineStart), within.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
        throw DescriptionError({int(std::count(within.begin(), within.end(), '\n')) + 1, int(column) + 1},
                               "a description holds at most " + std::to_string(Limits::kTextBytes) + " bytes");
    }
    return Parser(text).parseRoot();
}

} // namespace quelt::desc
