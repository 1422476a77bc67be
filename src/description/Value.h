#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quelt::desc {

// One setting's value as written in a window description.
class Value {
public:
    enum class Type { Integer, Identifier, String, Boolean, Set, StringList, Binary };

    struct Identifier {
        std::string name;
        bool operator==(const Identifier&) const = default;
    };
    struct Set {
        std::vector<std::string> members;
        bool operator==(const Set&) const = default;
    };
    struct StringList {
        std::vector<std::string> items;
        bool operator==(const StringList&) const = default;
    };
    struct Binary {
        std::vector<std::uint8_t> bytes;
        bool operator==(const Binary&) const = default;
    };

    Value() = default;
    static Value integer(std::int64_t v) { return Value(Storage(v)); }
    static Value identifier(std::string name) { return Value(Storage(Identifier{std::move(name)})); }
    // Strings are UTF-8.
    static Value string(std::string text) { return Value(Storage(std::move(text))); }
    static Value boolean(bool v) { return Value(Storage(v)); }
    static Value set(std::vector<std::string> members) { return Value(Storage(Set{std::move(members)})); }
    static Value stringList(std::vector<std::string> items) { return Value(Storage(StringList{std::move(items)})); }
    static Value binary(std::vector<std::uint8_t> bytes) { return Value(Storage(Binary{std::move(bytes)})); }

    Type type() const { return static_cast<Type>(storage_.index()); }
    bool is(Type t) const { return type() == t; }

    std::int64_t asInteger() const { return std::get<std::int64_t>(storage_); }
    const std::string& asIdentifier() const { return std::get<Identifier>(storage_).name; }
    const std::string& asString() const { return std::get<std::string>(storage_); }
    bool asBoolean() const { return std::get<bool>(storage_); }
    const std::vector<std::string>& asSet() const { return std::get<Set>(storage_).members; }
    const std::vector<std::string>& asStringList() const { return std::get<StringList>(storage_).items; }
    const std::vector<std::uint8_t>& asBinary() const { return std::get<Binary>(storage_).bytes; }

    bool operator==(const Value&) const = default;

    // Short readable form for messages, e.g. "'OK'", "[biSystemMenu, biHelp]".
    std::string describe() const;
    static const char* typeName(Type t);

private:
    // The order of the alternatives follows Type.
    using Storage = std::variant<std::int64_t, Identifier, std::string, bool, Set, StringList, Binary>;
    explicit Value(Storage s) : storage_(std::move(s)) {}
    Storage storage_{std::int64_t{0}};
};

} // namespace quelt::desc
