// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "description/Keys.h"
#include "description/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::desc {

// Names in a description are identifiers: letters match regardless of case.
bool sameIdentifier(std::string_view a, std::string_view b);
// The identifier in lower case: the key under which names are looked up.
std::string loweredIdentifier(std::string_view s);
// A hash of the identifier regardless of case, for look-ups without a lowered copy.
std::size_t identifierHash(std::string_view s);

// How an object is introduced: "object" describes it whole; "inherited" and
// "inline" (a form designer's) change one described elsewhere.
enum class ObjectForm : std::uint8_t { Object, Inherited, Inline };

// One object of a window description: the window itself, a control or a menu object.
struct DescriptionObject {
    std::string name; // empty when the text gives none ("object TActions")
    std::string kind; // the root's kind is the window's class name (TForm1 ...)
    SourcePos pos;
    KindId kindId{}; // the kind it is realised as, set by validation
    ObjectForm form = ObjectForm::Object;
    std::optional<std::int64_t> childIndex;  // "[0]" after the kind: its place among an ancestor's children
    std::vector<Setting> settings;           // in description order
    std::vector<DescriptionObject> children; // in description order

    // The last stored value of a setting wins, as applying them in order
    // would give. Settings are found by their keys once validated.
    const Setting* find(SettingId id) const;
    // Depth-first search among the descendants (not the object itself).
    const DescriptionObject* findDescendant(std::string_view objectName) const;
};

// The same tree: names, kinds, forms, indexes, settings and children alike,
// wherever they stand in the text and whatever validation resolved.
bool sameContent(const DescriptionObject& a, const DescriptionObject& b);

} // namespace quelt::desc
