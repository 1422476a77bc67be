// SPDX-License-Identifier: LGPL-2.1-or-later
#include "description/Value.h"

#include <charconv>

namespace quelt::desc {

namespace {

// Writes values as short text for messages. describe() picks a form by the value's type and calls
// itself for the items of a list; strings are quoted with inner quotes doubled, while binary data
// and collections show only their size. realText() keeps reals recognisable as reals.
std::string quoted(const std::string& s)
{
    std::string out = "'";
    for (char c : s) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

std::string joined(const std::vector<std::string>& parts, const char* separator, bool quote)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += separator;
        out += quote ? quoted(parts[i]) : parts[i];
    }
    return out;
}

} // namespace

std::string realText(const Value::Real& real)
{
    char buffer[32];
    // Without a format or precision, to_chars gives the shortest text that reads back to the same
    // double, whatever the locale. 100 comes out as "100" and gains ".0" below; 1e30 comes out as
    // "1e+30" and ends as "1E+30".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, real.number);
    std::string out(buffer, ec == std::errc() ? end : buffer);
    // Read back as a real, never as a whole number.
    if (out.find_first_of(".e") == std::string::npos)
        out += ".0";
    for (char& c : out)
        if (c == 'e')
            c = 'E';
    // 0 means no suffix; 2.5 with 's' gives 2.5s.
    if (real.suffix)
        out += real.suffix;
    return out;
}

std::string Value::describe() const
{
    switch (type()) {
    case Type::Integer: return std::to_string(asInteger());
    case Type::Identifier: return asIdentifier();
    case Type::String: return quoted(asString());
    case Type::Boolean: return asBoolean() ? "True" : "False";
    case Type::Set: return "[" + joined(asSet(), ", ", false) + "]";
    case Type::StringList: return "(" + joined(asStringList(), " ", true) + ")";
    case Type::Binary: return "{" + std::to_string(asBinary().size()) + " bytes}";
    case Type::Real: return realText(asReal());
    case Type::List: {
        // The bracket alone has length 1, so the size test in the loop puts a space before each
        // item but the first: (400 300).
        std::string out = "(";
        for (const Value& item : asList())
            out += (out.size() > 1 ? " " : "") + item.describe();
        return out + ")";
    }
    case Type::Collection: return "<" + std::to_string(asCollection().size()) + " items>";
    }
    return {};
}

const char* Value::typeName(Type t)
{
    switch (t) {
    case Type::Integer: return "a whole number";
    case Type::Identifier: return "an identifier";
    case Type::String: return "a string";
    case Type::Boolean: return "True or False";
    case Type::Set: return "a set";
    case Type::StringList: return "a string list";
    case Type::Binary: return "binary data";
    case Type::Real: return "a real number";
    case Type::List: return "a list";
    case Type::Collection: return "a collection";
    }
    return "a value";
}

} // namespace quelt::desc
