#pragma once

#include "description/DescriptionObject.h"
#include "description/Value.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quelt::desc {

// How a kind is drawn, stacked and focused.
enum class Family {
    Form,     // the window itself, every description's root
    Windowed, // a child window: clips its children, can take the focus
    Drawn,    // painted onto the parent's surface
    Menu,     // builds the window's menu bar
};

// What a setting's value must look like.
enum class SettingType {
    Integer,
    Boolean,
    String,
    Enum, // one identifier of `members`
    Set,  // a set of identifiers of `members`
    StringList,
    Binary,
    Colour,    // a colour name or an RGB number
    Charset,   // a character-set name
    Reference, // the name of another object of the same description
    Event,     // the name of a handler of the window class
};

struct SettingInfo {
    std::string_view name;
    SettingType type;
    std::optional<Value> defaultValue;     // empty: none, or computed when the window is built
    std::vector<std::string_view> members; // Enum and Set
    std::string_view referenceKind;        // Reference: the kind the target must have ("" = any windowed control)
    std::int64_t min = kNoLimitLow;        // Integer: allowed range
    std::int64_t max = kNoLimitHigh;

    static constexpr std::int64_t kNoLimitLow = -2147483648LL;
    static constexpr std::int64_t kNoLimitHigh = 2147483647LL;
};

// Which objects a kind may hold.
enum class ChildRule { None, Controls, FormContent, Pages, MenuItems };

struct KindInfo {
    std::string_view name;
    Family family;
    ChildRule children;
    std::vector<SettingInfo> settings;

    const SettingInfo* setting(std::string_view settingName) const;
};

const KindInfo* findKind(std::string_view kindName);
const std::vector<KindInfo>& allKinds();

// The kind an object of a description is realised as: the root of every
// description is a window of kind TForm whatever its class is called.
const KindInfo& kindOf(const DescriptionObject& object, bool isRoot);

// The stored value of a setting, or else its kind's default; empty when neither exists.
std::optional<Value> effectiveValue(const DescriptionObject& object, const KindInfo& kind,
                                    std::string_view settingName);

// Colour and character-set names the descriptions may use.
const std::vector<std::string_view>& colourNames();
const std::vector<std::string_view>& charsetNames();

} // namespace quelt::desc
