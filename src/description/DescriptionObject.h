#pragma once

#include "description/Keys.h"
#include "description/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace quelt::desc {

// Names in a description are identifiers: letters match regardless of case.
bool sameIdentifier(std::string_view a, std::string_view b);
// The identifier in lower case: the key under which names are looked up.
std::string loweredIdentifier(std::string_view s);

struct SourcePos {
    int line = 0;   // 1-based
    int column = 0; // 1-based, in bytes
    bool operator==(const SourcePos&) const = default;
};

struct Setting {
    std::string name; // may be dotted: Font.Height, Items.Strings
    Value value;
    SourcePos pos;
    SettingId id{}; // the name's key, set by validation
};

// One object of a window description: the window itself, a control or a menu object.
struct DescriptionObject {
    std::string name;
    std::string kind; // the root's kind is the window's class name (TForm1 ...)
    SourcePos pos;
    KindId kindId{};                         // the kind it is realised as, set by validation
    std::vector<Setting> settings;           // in description order
    std::vector<DescriptionObject> children; // in description order

    // The last stored value of a setting wins, as applying them in order
    // would give. Settings are found by their keys once validated.
    const Setting* find(SettingId id) const;
    // Depth-first search among the descendants (not the object itself).
    const DescriptionObject* findDescendant(std::string_view objectName) const;
};

} // namespace quelt::desc
