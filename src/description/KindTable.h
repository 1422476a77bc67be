// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "description/DescriptionObject.h"
#include "description/Keys.h"
#include "description/Value.h"

#include <array>
#include <cstdint>
#include <initializer_list>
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

// A set of kinds: which kinds a kind may hold, or a reference may name.
class KindSet {
public:
    constexpr KindSet() = default;
    constexpr KindSet(std::initializer_list<KindId> kinds)
    {
        for (KindId k : kinds)
            bits_ |= bit(k);
    }
    constexpr bool contains(KindId k) const { return (bits_ & bit(k)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr KindSet operator|(KindSet other) const { return KindSet(bits_ | other.bits_); }

private:
    static_assert(kKindCount <= 32);
    constexpr explicit KindSet(std::uint32_t bits) : bits_(bits) {}
    static constexpr std::uint32_t bit(KindId k) { return std::uint32_t(1) << unsigned(k); }
    std::uint32_t bits_ = 0;
};

// A setting's name as descriptions write it ("Font.Height"), and the key of a
// name, matched regardless of case; empty for a name no kind has.
std::string_view settingName(SettingId id);
std::optional<SettingId> findSetting(std::string_view name);

struct SettingInfo {
    SettingId id;
    SettingType type;
    std::optional<Value> defaultValue;     // empty: none, or computed when the window is built
    std::vector<std::string_view> members; // Enum and Set
    KindSet referenceKinds;                // Reference: the kinds the target may have (empty: any windowed control)
    std::int64_t min = kNoLimitLow;        // Integer: allowed range
    std::int64_t max = kNoLimitHigh;

    std::string_view name() const { return settingName(id); }

    static constexpr std::int64_t kNoLimitLow = -2147483648LL;
    static constexpr std::int64_t kNoLimitHigh = 2147483647LL;
};

struct KindInfo {
    KindId id;
    std::string_view name;
    Family family;
    KindSet holds; // the kinds of the children it may hold
    std::vector<SettingInfo> settings;

    // Null when the kind has no such setting.
    const SettingInfo* setting(SettingId id) const
    {
        const std::int8_t i = slots_[std::size_t(id)];
        return i < 0 ? nullptr : &settings[std::size_t(i)];
    }
    bool mayHold(KindId child) const { return holds.contains(child); }

    // Where each setting lies in `settings`; filled by the table.
    std::array<std::int8_t, kSettingCount> slots_{};
};

const KindInfo& kindInfo(KindId id);
// The kind of that name, exactly as written; null for a name that is not a kind.
const KindInfo* findKind(std::string_view kindName);
const std::vector<KindInfo>& allKinds();

// The kind an object of a validated description is realised as: the root of
// every description is a window of kind TForm whatever its class is called.
inline const KindInfo& kindOf(const DescriptionObject& object) { return kindInfo(object.kindId); }

// The stored value of a setting of a validated description, or else its
// kind's default; empty when neither exists.
std::optional<Value> effectiveValue(const DescriptionObject& object, SettingId id);

// Colour and character-set names the descriptions may use.
const std::vector<std::string_view>& colourNames();
const std::vector<std::string_view>& charsetNames();

} // namespace quelt::desc
