// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "description/Keys.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quelt::desc {

struct SourcePos {
    int line = 0;   // 1-based
    int column = 0; // 1-based, in characters (code points)
    bool operator==(const SourcePos&) const = default;
};

struct Setting;

// One "item ... end" of a collection: settings of their own, and the index
// that a form designer may write after "item".
struct CollectionItem {
    std::optional<std::int64_t> index;
    std::vector<Setting> settings;
    SourcePos pos;

    // Defined below, where Setting is complete.
    CollectionItem();
    CollectionItem(std::optional<std::int64_t> index, std::vector<Setting> settings, SourcePos pos);
    CollectionItem(const CollectionItem&);
    CollectionItem(CollectionItem&&) noexcept;
    CollectionItem& operator=(const CollectionItem&);
    CollectionItem& operator=(CollectionItem&&) noexcept;
    ~CollectionItem();
    // Same index and settings; where they stand in the text does not count.
    bool operator==(const CollectionItem& other) const;
};

// One setting's value as written in a window description.
class Value {
public:
    enum class Type { Integer, Identifier, String, Boolean, Set, StringList, Binary, Real, List, Collection };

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
    // A number with a fractional part or an exponent; the suffix of a single
    // ('s'), a currency ('c') or a date ('d') value, or none (0).
    struct Real {
        double number = 0;
        char suffix = 0;
        bool operator==(const Real&) const = default;
    };
    // A list that holds anything but strings alone: (400 300), (1 0 0 'Title').
    struct List {
        std::vector<Value> items;
        bool operator==(const List&) const = default;
    };
    struct Collection {
        std::vector<CollectionItem> items;
        bool operator==(const Collection&) const = default;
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
    static Value real(double number, char suffix = 0) { return Value(Storage(Real{number, suffix})); }
    static Value list(std::vector<Value> items) { return Value(Storage(List{std::move(items)})); }
    static Value collection(std::vector<CollectionItem> items) { return Value(Storage(Collection{std::move(items)})); }

    Type type() const { return static_cast<Type>(storage_.index()); }
    bool is(Type t) const { return type() == t; }

    std::int64_t asInteger() const { return std::get<std::int64_t>(storage_); }
    const std::string& asIdentifier() const { return std::get<Identifier>(storage_).name; }
    const std::string& asString() const { return std::get<std::string>(storage_); }
    bool asBoolean() const { return std::get<bool>(storage_); }
    const std::vector<std::string>& asSet() const { return std::get<Set>(storage_).members; }
    const std::vector<std::string>& asStringList() const { return std::get<StringList>(storage_).items; }
    const std::vector<std::uint8_t>& asBinary() const { return std::get<Binary>(storage_).bytes; }
    const Real& asReal() const { return std::get<Real>(storage_); }
    const std::vector<Value>& asList() const { return std::get<List>(storage_).items; }
    const std::vector<CollectionItem>& asCollection() const { return std::get<Collection>(storage_).items; }

    bool operator==(const Value&) const = default;

    // Short readable form for messages, e.g. "'OK'", "[biSystemMenu, biHelp]".
    std::string describe() const;
    static const char* typeName(Type t);

private:
    // The order of the alternatives follows Type.
    using Storage =
        std::variant<std::int64_t, Identifier, std::string, bool, Set, StringList, Binary, Real, List, Collection>;
    explicit Value(Storage s) : storage_(std::move(s)) {}
    Storage storage_{std::int64_t{0}};
};

// The shortest text that reads back as the same real: "1.5E3", "100.0", "2.5s".
std::string realText(const Value::Real& real);

struct Setting {
    std::string name; // may be dotted: Font.Height, Items.Strings
    Value value;
    SourcePos pos;
    SettingId id{}; // the name's key, set by validation
    // Same name and value; where it stands and its key do not count.
    bool operator==(const Setting& other) const { return name == other.name && value == other.value; }
};

inline CollectionItem::CollectionItem() = default;
inline CollectionItem::CollectionItem(std::optional<std::int64_t> i, std::vector<Setting> s, SourcePos p)
    : index(i), settings(std::move(s)), pos(p)
{}
inline CollectionItem::CollectionItem(const CollectionItem&) = default;
inline CollectionItem::CollectionItem(CollectionItem&&) noexcept = default;
inline CollectionItem& CollectionItem::operator=(const CollectionItem&) = default;
inline CollectionItem& CollectionItem::operator=(CollectionItem&&) noexcept = default;
inline CollectionItem::~CollectionItem() = default;

inline bool CollectionItem::operator==(const CollectionItem& other) const
{
    return index == other.index && settings == other.settings;
}

} // namespace quelt::desc
