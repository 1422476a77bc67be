#include "description/DescriptionObject.h"

namespace quelt::desc {

const Setting* DescriptionObject::find(std::string_view settingName) const
{
    for (auto it = settings.rbegin(); it != settings.rend(); ++it)
        if (it->name == settingName)
            return &*it;
    return nullptr;
}

const DescriptionObject* DescriptionObject::findDescendant(std::string_view objectName) const
{
    for (const auto& child : children) {
        if (child.name == objectName)
            return &child;
        if (const auto* found = child.findDescendant(objectName))
            return found;
    }
    return nullptr;
}

} // namespace quelt::desc
