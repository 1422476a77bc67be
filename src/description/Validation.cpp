#include "description/Validation.h"

#include "description/DescriptionError.h"
#include "description/KindTable.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace quelt::desc {

namespace {

bool contains(const std::vector<std::string_view>& list, std::string_view item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::string listed(const std::vector<std::string_view>& list)
{
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i)
            out += ", ";
        out += list[i];
    }
    return out;
}

struct Entry {
    const DescriptionObject* object;
    const DescriptionObject* parent;
    const KindInfo* kind;
};

class Validator {
public:
    explicit Validator(std::string_view className) : className_(className) {}

    void run(const DescriptionObject& root)
    {
        if (root.kind != className_)
            throw DescriptionError(root.pos, "the description is of class " + root.kind + ", expected " +
                                                 std::string(className_));
        visit(root, nullptr, true);
        for (const auto& [object, setting, info] : references_)
            checkReference(*object, *setting, *info);
    }

private:
    std::string_view className_;
    std::map<std::string, Entry> byName_; // lower-cased names: they are identifiers of the window class
    struct PendingReference {
        const DescriptionObject* object;
        const Setting* setting;
        const SettingInfo* info;
    };
    std::vector<PendingReference> references_;

    void visit(const DescriptionObject& object, const DescriptionObject* parent, bool isRoot)
    {
        const KindInfo* kind = isRoot ? findKind("TForm") : findKind(object.kind);
        if (!kind)
            throw DescriptionError(object.pos, "unknown kind " + object.kind + " of object " + object.name);
        if (!isRoot && kind->family == Family::Form)
            throw DescriptionError(object.pos, object.name + ": a window cannot be placed inside another window");
        auto [it, fresh] = byName_.emplace(loweredIdentifier(object.name), Entry{&object, parent, kind});
        if (!fresh)
            throw DescriptionError(object.pos, "the name " + object.name + " is used twice");
        for (const auto& setting : object.settings)
            checkSetting(object, *kind, setting);
        for (const auto& child : object.children) {
            const KindInfo* childKind = findKind(child.kind);
            if (childKind && !mayHold(*kind, *childKind))
                throw DescriptionError(child.pos, object.name + " (" + std::string(isRoot ? "TForm" : kind->name) +
                                                      ") cannot hold " + child.name + " (" + child.kind + ")");
            visit(child, &object, false);
        }
    }

    static bool mayHold(const KindInfo& parent, const KindInfo& child)
    {
        switch (parent.children) {
        case ChildRule::None: return false;
        case ChildRule::Controls:
            return (child.family == Family::Windowed || child.family == Family::Drawn) && child.name != "TTabSheet";
        case ChildRule::FormContent:
            return ((child.family == Family::Windowed || child.family == Family::Drawn) && child.name != "TTabSheet") ||
                   child.name == "TMainMenu";
        case ChildRule::Pages: return child.name == "TTabSheet";
        case ChildRule::MenuItems: return child.name == "TMenuItem";
        }
        return false;
    }

    void checkSetting(const DescriptionObject& object, const KindInfo& kind, const Setting& setting)
    {
        const SettingInfo* info = kind.setting(setting.name);
        if (!info)
            throw DescriptionError(setting.pos, object.name + ": unknown setting " + setting.name + " of kind " +
                                                    std::string(kind.name));
        const Value& v = setting.value;
        auto wrongType = [&](const char* expected) {
            throw DescriptionError(setting.pos,
                                   object.name + "." + setting.name + " must be " + expected + ", not " + v.describe());
        };
        using VT = Value::Type;
        switch (info->type) {
        case SettingType::Integer:
            if (!v.is(VT::Integer))
                wrongType("a whole number");
            if (v.asInteger() < info->min || v.asInteger() > info->max)
                throw DescriptionError(setting.pos, object.name + "." + setting.name + " = " + v.describe() +
                                                        " lies outside " + std::to_string(info->min) + " to " +
                                                        std::to_string(info->max));
            break;
        case SettingType::Boolean:
            if (!v.is(VT::Boolean))
                wrongType("True or False");
            break;
        case SettingType::String:
            if (!v.is(VT::String))
                wrongType("a string");
            break;
        case SettingType::Enum:
            if (!v.is(VT::Identifier) || !contains(info->members, v.asIdentifier()))
                wrongType(("one of " + listed(info->members)).c_str());
            break;
        case SettingType::Set:
            if (!v.is(VT::Set))
                wrongType("a set");
            for (const auto& m : v.asSet())
                if (!contains(info->members, m))
                    throw DescriptionError(setting.pos, object.name + "." + setting.name + ": " + m +
                                                            " is not one of " + listed(info->members));
            break;
        case SettingType::StringList:
            if (!v.is(VT::StringList))
                wrongType("a string list");
            break;
        case SettingType::Binary:
            if (!v.is(VT::Binary))
                wrongType("binary data");
            break;
        case SettingType::Colour:
            if (v.is(VT::Identifier) ? !contains(colourNames(), v.asIdentifier())
                                     : !(v.is(VT::Integer) && v.asInteger() >= 0 && v.asInteger() <= 0xFFFFFF))
                wrongType("a colour name or an RGB number");
            break;
        case SettingType::Charset:
            if (v.is(VT::Identifier) ? !contains(charsetNames(), v.asIdentifier())
                                     : !(v.is(VT::Integer) && v.asInteger() >= 0 && v.asInteger() <= 255))
                wrongType("a character-set name");
            break;
        case SettingType::Reference:
            if (!v.is(VT::Identifier))
                wrongType("the name of an object");
            references_.push_back({&object, &setting, info});
            break;
        case SettingType::Event:
            if (!v.is(VT::Identifier) || v.asIdentifier().find('.') != std::string::npos)
                wrongType("the name of a handler");
            break;
        }
    }

    // References are resolved once the whole description is read, so they may name later objects.
    void checkReference(const DescriptionObject& object, const Setting& setting, const SettingInfo& info)
    {
        const std::string& target = setting.value.asIdentifier();
        auto it = byName_.find(loweredIdentifier(target));
        if (it == byName_.end())
            throw DescriptionError(setting.pos, object.name + "." + setting.name + " names " + target +
                                                    ", which the description does not hold");
        const Entry& entry = it->second;
        if (info.referenceKind.empty()) {
            if (entry.kind->family != Family::Windowed)
                throw DescriptionError(setting.pos, object.name + "." + setting.name +
                                                        " must name a windowed control, not " + target);
        } else if (entry.kind->name != info.referenceKind) {
            throw DescriptionError(setting.pos, object.name + "." + setting.name + " must name a " +
                                                    std::string(info.referenceKind) + ", not " + target);
        }
        if (setting.name == "ActivePage" && entry.parent != &object)
            throw DescriptionError(setting.pos,
                                   object.name + ".ActivePage names " + target + ", which is not one of its pages");
    }
};

} // namespace

void validateDescription(const DescriptionObject& root, std::string_view className) { Validator(className).run(root); }

} // namespace quelt::desc
