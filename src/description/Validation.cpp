// SPDX-License-Identifier: LGPL-2.1-or-later
#include "description/Validation.h"

#include "description/DescriptionError.h"
#include "description/KindTable.h"
#include "description/Limits.h"

#include <algorithm>
#include <map>

namespace quelt::desc {

namespace {

// Walks a parsed description from the root down and throws DescriptionError at the first thing the
// model does not know. Each object is registered under its lower-cased name, gets its kind key,
// has its settings checked and then hands its children to the same step. Reference settings are
// queued on the way and looked up after the walk, when the name map is complete. Cell and picture
// totals run over the whole window. The map and the queue point into the tree, so nothing may be
// added to or removed from it during a run.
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

// The names of a set of kinds, for messages: "TMainMenu", "TButton or TBitBtn".
std::string kindNames(KindSet kinds)
{
    std::string out;
    for (const KindInfo& k : allKinds())
        if (kinds.contains(k.id))
            out += (out.empty() ? "" : " or ") + std::string(k.name);
    return out;
}

// What byName_ keeps for an object, so that a reference can be judged by its target's kind and
// parent. The root's parent is null.
struct Entry {
    const DescriptionObject* object;
    const DescriptionObject* parent;
    const KindInfo* kind;
};

// Serves a single run: the map, the queue and both totals are never reset, so a second description
// needs a new Validator.
class Validator {
public:
    explicit Validator(std::string_view className) : className_(className) {}

    void run(DescriptionObject& root)
    {
        // The comparison is exact, case included, unlike the lookup of object names. The root's
        // kind holds the window's own class name, so visit() gives it the Form entry instead of
        // searching the kind table.
        if (root.kind != className_)
            throw DescriptionError(root.pos, "the description is of class " + root.kind + ", expected " +
                                                 std::string(className_));
        visit(root, nullptr, true);
        // Must follow visit: before that ends, byName_ lacks the objects that come later in the
        // text.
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
    // Raw pointers into the settings of the tree. They hold because validation writes only keys
    // and leaves the vectors' sizes alone.
    std::vector<PendingReference> references_;
    std::int64_t cells_ = 0;
    std::size_t pictureBytes_ = 0;

    // What the text syntax has and the program's windows do not.
    static void checkForm(const DescriptionObject& object)
    {
        if (object.name.empty())
            throw DescriptionError(object.pos, "an object of kind " + object.kind +
                                                   " without a name: its window class knows every object by its name");
        if (object.form == ObjectForm::Inherited)
            throw DescriptionError(object.pos, object.name +
                                                   " is an inherited object: a window's description holds every "
                                                   "object whole, introduced by 'object'");
        if (object.form == ObjectForm::Inline)
            throw DescriptionError(object.pos, object.name + " is an inline object: a window's description holds every "
                                                             "object whole, introduced by 'object'");
        if (object.childIndex)
            throw DescriptionError(object.pos, object.name + " has a child-order index [" +
                                                   std::to_string(*object.childIndex) +
                                                   "]: objects are created in the order the description lists them");
    }

    // A grid's cells are held by its build: the window's grids together have a bound.
    void countCells(const DescriptionObject& grid)
    {
        const Setting* cols = grid.find(SettingId::ColCount);
        const Setting* rows = grid.find(SettingId::RowCount);
        // The figures come from effectiveValue; cols and rows serve only to place the message and
        // may be null. checkSetting has run by now, and asInteger() would throw on a value of
        // another type.
        const std::int64_t c = effectiveValue(grid, SettingId::ColCount)->asInteger();
        const std::int64_t r = effectiveValue(grid, SettingId::RowCount)->asInteger();
        // Adds to the window's total: a 5 x 10 grid followed by a 100 x 20 one brings it to 50 +
        // 2000 = 2050.
        cells_ += c * r;
        if (cells_ <= Limits::kCells)
            return;
        SourcePos at = grid.pos;
        for (const Setting* s : {cols, rows})
            if (s && (s->pos.line > at.line || (s->pos.line == at.line && s->pos.column > at.column)))
                at = s->pos;
        throw DescriptionError(at, grid.name + " holds " + std::to_string(c) + " x " + std::to_string(r) +
                                       " cells: the grids of a window hold at most " + std::to_string(Limits::kCells) +
                                       " cells together");
    }

    void visit(DescriptionObject& object, const DescriptionObject* parent, bool isRoot)
    {
        // Children have already passed checkForm in the parent's loop, where the message about
        // nesting needs their name.
        if (isRoot)
            checkForm(object);
        // Tested before the insert, so exactly kObjects objects pass and the next one throws. This
        // also limits how deep visit can recurse.
        if (byName_.size() >= Limits::kObjects)
            throw DescriptionError(object.pos, "a window's description holds at most " +
                                                   std::to_string(Limits::kObjects) + " objects");
        const KindInfo* kind = isRoot ? &kindInfo(KindId::Form) : findKind(object.kind);
        if (!kind)
            throw DescriptionError(object.pos, "unknown kind " + object.kind + " of object " + object.name);
        if (!isRoot && kind->family == Family::Form)
            throw DescriptionError(object.pos, object.name + ": a window cannot be placed inside another window");
        object.kindId = kind->id;
        // emplace leaves an existing entry alone and reports it through fresh. Names differing
        // only in case, such as OkButton and okbutton, collide.
        auto [it, fresh] = byName_.emplace(loweredIdentifier(object.name), Entry{&object, parent, kind});
        if (!fresh)
            throw DescriptionError(object.pos, "the name " + object.name + " is used twice");
        for (auto& setting : object.settings)
            checkSetting(object, *kind, setting);
        if (kind->id == KindId::StringGrid)
            countCells(object);
        for (auto& child : object.children) {
            checkForm(child);
            // An unknown kind yields null and skips the nesting test; visit then reports it as
            // unknown.
            const KindInfo* childKind = findKind(child.kind);
            if (childKind && !kind->mayHold(childKind->id))
                throw DescriptionError(child.pos, object.name + " (" + std::string(kind->name) + ") cannot hold " +
                                                      child.name + " (" + child.kind + ")");
            visit(child, &object, false);
        }
    }

    // Resolves the setting's name to its key, regardless of case, and checks its value.
    void checkSetting(const DescriptionObject& object, const KindInfo& kind, Setting& setting)
    {
        // Two failures share one message: a name findSetting does not know, and a name that exists
        // but does not belong to this kind.
        const std::optional<SettingId> id = findSetting(setting.name);
        const SettingInfo* info = id ? kind.setting(*id) : nullptr;
        if (!info)
            throw DescriptionError(setting.pos, object.name + ": unknown setting " + setting.name + " of kind " +
                                                    std::string(kind.name));
        setting.id = *id;
        const Value& v = setting.value;
        // Always throws, so the code after a call can rely on the type: asInteger() and its like
        // are reached only with a matching value.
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
            // Members are compared exactly, so case matters here, unlike in setting names. The
            // type test comes first because asIdentifier() throws on other types.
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
            // The total spans the window, so the error names the setting that crosses the limit,
            // even if that one is small.
            pictureBytes_ += v.asBinary().size();
            if (pictureBytes_ > Limits::kPictureBytes)
                throw DescriptionError(setting.pos, object.name + "." + setting.name +
                                                        ": the pictures of a window hold at most " +
                                                        std::to_string(Limits::kPictureBytes) + " bytes together");
            break;
        case SettingType::Colour:
            // A name must be in the list; anything else must be a whole number from 0 to 0xFFFFFF.
            // So 16777215 passes, while 16777216 and -1 do not.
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
            // A dotted name such as Form1.Click is refused. Whether a handler of that name exists
            // is not checked here.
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
        // An empty set of kinds does not mean that nothing fits: it stands for any kind of the
        // Windowed family.
        if (info.referenceKinds.empty()) {
            if (entry.kind->family != Family::Windowed)
                throw DescriptionError(setting.pos, object.name + "." + setting.name +
                                                        " must name a windowed control, not " + target);
        } else if (!info.referenceKinds.contains(entry.kind->id)) {
            throw DescriptionError(setting.pos, object.name + "." + setting.name + " must name a " +
                                                    kindNames(info.referenceKinds) + ", not " + target);
        }
        // A page control shows one of its own pages.
        if (setting.id == SettingId::ActivePage && entry.parent != &object)
            throw DescriptionError(setting.pos,
                                   object.name + ".ActivePage names " + target + ", which is not one of its pages");
    }
};

} // namespace

// Each call gets its own Validator, so totals and names start empty. root is changed in place, and
// a throw leaves it partly resolved.
void validateDescription(DescriptionObject& root, std::string_view className) { Validator(className).run(root); }

} // namespace quelt::desc
