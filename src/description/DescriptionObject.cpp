// SPDX-License-Identifier: LGPL-2.1-or-later
#include "description/DescriptionObject.h"

namespace quelt::desc {

namespace {

// Identifiers are ASCII: lowered without the locale, whatever the user's is.
char lowered(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

} // namespace

// Lowering never changes the length, so different sizes settle it at once. Bytes outside A to Z
// must match exactly.
bool sameIdentifier(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowered(a[i]) != lowered(b[i]))
            return false;
    return true;
}

std::size_t identifierHash(std::string_view s)
{
    // FNV-1a over the lowered characters.
    std::uint32_t h = 2166136261u;
    // Lowers with the same function as sameIdentifier, so names that compare equal hash equal. The
    // cast to an unsigned byte keeps a negative char from spreading its sign into the upper bits.
    for (char c : s)
        h = (h ^ std::uint8_t(lowered(c))) * 16777619u;
    return h;
}

std::string loweredIdentifier(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = lowered(c);
    return out;
}

const Setting* DescriptionObject::find(SettingId id) const
{
    // Searched from the back: with Left stored as 1 and later as 5, the 5 is found. The pointer is
    // into the vector and does not survive a change to it.
    for (auto it = settings.rbegin(); it != settings.rend(); ++it)
        if (it->id == id)
            return &*it;
    return nullptr;
}

const DescriptionObject* DescriptionObject::findDescendant(std::string_view objectName) const
{
    // A child is tested before its own subtree, and that subtree before the next sibling, so the
    // first match in text order wins.
    for (const auto& child : children) {
        if (child.name == objectName)
            return &child;
        if (const auto* found = child.findDescendant(objectName))
            return found;
    }
    return nullptr;
}

bool sameContent(const DescriptionObject& a, const DescriptionObject& b)
{
    // The child counts are compared here, so the loop below can index both lists. Order matters
    // for children. Position and kindId are left out on purpose: they may differ between equal
    // trees.
    if (a.name != b.name || a.kind != b.kind || a.form != b.form || a.childIndex != b.childIndex ||
        a.settings != b.settings || a.children.size() != b.children.size())
        return false;
    for (std::size_t i = 0; i < a.children.size(); ++i)
        if (!sameContent(a.children[i], b.children[i]))
            return false;
    return true;
}

} // namespace quelt::desc
