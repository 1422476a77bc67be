// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/model/FormBuilder.h"

#include "description/DescriptionError.h"
#include "description/Parser.h"
#include "description/Validation.h"
#include "kit/accessibility/AccessibleNames.h"
#include "kit/input/FocusChain.h"
#include "kit/look/ClassicLook.h"
#include "kit/look/InstalledFonts.h"
#include "kit/model/DescriptionSource.h"
#include "kit/model/Exception.h"
#include "kit/model/KindFactory.h"
#include "kit/model/Overlaps.h"
#include "kit/model/TForm.h"
#include "kit/workarounds/DeferredPolish.h"

#include <QCoreApplication>

#include <algorithm>
#include <unordered_map>

namespace quelt {

namespace {

// A text of the description beyond ASCII may need faces beside the embedded ones.
void coverTexts(const desc::Value& v)
{
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
    // never reach 0x80. One such byte is enough, as UTF-8 writes every character beyond ASCII with
    // bytes from 0x80 up.
    const auto cover = [](const std::string& s) {
        if (std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            look::coverText(QString::fromStdString(s));
    };
    // Values of other types pass through untouched, so the caller can hand over every setting
    // without looking at its type first.
    if (v.is(desc::Value::Type::String))
        cover(v.asString());
    else if (v.is(desc::Value::Type::StringList))
        std::for_each(v.asStringList().begin(), v.asStringList().end(), cover);
}

} // namespace

BuildScale layoutScale(const QFont& windowFont, int textHeight, bool scaled)
{
    // The layout was made for a line of TextHeight pixels.
    BuildScale scale;
    // With textHeight 13 and a measured line of 16, a scaled window gets the ratio 16/13, about
    // 1.23, and fields 24 pixels high. Equal heights, or a window that is not scaled, leave the
    // ratio at its initial value.
    const int line = look::lineHeight(windowFont);
    if (scaled && line != textHeight)
        scale.ratio = double(line) / double(textHeight);
    // Set whether or not the layout is scaled, since a field must hold the line of the font really
    // used.
    scale.fieldHeight = line + 8;
    return scale;
}

// Every message starts with the class name, so className_ must be set before anything can fail.
void FormBuilder::fail(const std::string& what) const { throw EDescriptionError(className_ + ": " + what); }

void FormBuilder::fail(desc::SourcePos pos, const std::string& what) const { fail(desc::atPosition(pos, what)); }

// A builder serves one build: built_ is filled here and never emptied, and its entries point into
// the description tree, which is gone when this returns.
void FormBuilder::build(const DescriptionSource& source, const std::string& className,
                        const std::vector<MemberBinding>& members, const std::vector<HandlerBinding>& handlers,
                        const std::vector<PurposeName>& purposes)
{
    className_ = className;
    const std::optional<std::string_view> text = source.find(className);
    if (!text)
        throw EResNotFound("Resource " + className + " not found");

    // Must stay in place and unchanged until the end: built_ keeps pointers to this object and its
    // children.
    desc::DescriptionObject root;
    try {
        root = desc::parseDescription(*text);
        desc::validateDescription(root, className);
    } catch (const desc::DescriptionError& e) {
        fail(e.what());
    }

    // Settings and controls, depth first in description order.
    const desc::KindInfo& formKind = desc::kindOf(root);
    // The form is its own form and has no parent. It takes entry 0 of built_, which bindMembers
    // skips, and it is not entered with addObject, so a reference by name does not find it.
    form_.attach(&form_, nullptr, QString::fromStdString(root.name));
    built_.push_back({&form_, &root, &formKind});
    applySettings(form_, root, formKind);
    createChildren(form_, root);

    // Computed only after the settings are applied, as the window's font is one of them. The loop
    // below realises a parent before its children, the order in which built_ was filled.
    const BuildScale scale =
        layoutScale(form_.controlFont(), int(desc::effectiveValue(root, desc::SettingId::TextHeight)->asInteger()),
                    desc::effectiveValue(root, desc::SettingId::Scaled)->asBoolean());
    for (const Built& b : built_)
        b.control->realise(scale);
    // Every windowed control exists now, radio group buttons included.
    form_.tabs_.fix(form_);
    // Every place is final now.
    paintOverlapsInOrder(form_.childHost());

    // References come before finishBuild, which measures the menu bar that the Menu reference
    // attaches. It also needs the realised bounds of the controls for the scroll range.
    resolve(handlers);
    bindMembers(members);
    form_.finishBuild();
    nameForAssistiveTechnology(form_, purposes);
    showIfVisible();
}

void FormBuilder::showIfVisible()
{
    // Done for a window that stays hidden too, and before Show where there is one.
    workarounds::deferredPolish::drop();
    if (form_.visibleAtBuild_)
        form_.Show();
}

// Defaults go in first, then the stored settings in description order, so a stored value has the
// last word. A default Color does not touch ParentColor; only a stored one does, and a ParentColor
// stored after it still overrides that.
void FormBuilder::applySettings(Control& control, const desc::DescriptionObject& description,
                                const desc::KindInfo& kind)
{
    // A setting that the description leaves out takes the kind's default.
    for (const desc::SettingInfo& info : kind.settings)
        if (info.defaultValue && !description.find(info.id) && info.type != desc::SettingType::Reference &&
            info.type != desc::SettingType::Event)
            control.applySetting(info.id, *info.defaultValue);
    for (const desc::Setting& s : description.settings) {
        // Used without a null check: each stored setting must be one the kind knows by the time
        // this runs, which is why validation precedes building.
        const desc::SettingInfo* info = kind.setting(s.id);
        // The note already counts for the form: Menu makes its realise take the menu bar's height
        // off a stored outer height, before the bar itself is attached.
        if (info->type == desc::SettingType::Reference || info->type == desc::SettingType::Event) {
            control.applySetting(s.id, s.value); // noted now, resolved once every object exists
            continue;
        }
        // Only the kit's own exceptions gain the position and the object.setting name; others pass
        // on unchanged.
        try {
            coverTexts(s.value);
            control.applySetting(s.id, s.value);
            // Storing a colour of its own stops the control taking its parent's.
            if (s.id == desc::SettingId::Color && kind.setting(desc::SettingId::ParentColor))
                control.applySetting(desc::SettingId::ParentColor, desc::Value::boolean(false));
        } catch (const Exception& e) {
            fail(s.pos, description.name + "." + s.name + ": " + e.what());
        }
    }
}

void FormBuilder::createChildren(Control& parent, const desc::DescriptionObject& description)
{
    if (!description.children.empty())
        parent.childrenToCome(description.children.size());
    for (const desc::DescriptionObject& child : description.children) {
        const desc::KindInfo& kind = desc::kindOf(child);
        std::unique_ptr<Control> created = createControl(kind, parent);
        if (!created)
            fail(child.pos, "objects of kind " + child.kind + " cannot be built");
        // The plain pointer outlives the change of owner below. Until then the unique_ptr holds
        // the control, so a failing attach does not leak it.
        Control* control = created.get();
        control->attach(&form_, &parent, QString::fromStdString(child.name));
        if (!control->widget())
            form_.ownedObjects_.push_back(std::move(created));
        else
            static_cast<void>(created.release()); // owned by its parent widget
        // Needs the name given by attach. Entered before its own children, so that among equal
        // names the first in description order is found.
        form_.addObject(control);
        built_.push_back({control, &child, &kind});
        applySettings(*control, child, kind);
        workarounds::deferredPolish::dropMade(control->widget());
        createChildren(*control, child);
    }
    // Once all children of a parent are read, its Tab sequence takes its order.
    parent.sortTabOrder();
}

void FormBuilder::resolve(const std::vector<HandlerBinding>& handlers)
{
    // Looked up by name once per event: the last declaration of a name wins.
    std::unordered_map<std::string, const HandlerBinding*> byName;
    // Keys are lowered, so OnOk and onok are one name. The map points into `handlers` and serves
    // only during this call.
    for (const HandlerBinding& h : handlers)
        byName[desc::loweredIdentifier(h.name)] = &h;
    for (const Built& b : built_) {
        for (const desc::Setting& s : b.description->settings) {
            const desc::SettingInfo* info = b.kind->setting(s.id);
            if (info->type == desc::SettingType::Reference) {
                // Null if no object has the name; the control is given that null and decides what
                // it means.
                Control* target = form_.findObject(QString::fromStdString(s.value.asIdentifier()));
                b.control->resolveReference(s.id, target);
            } else if (info->type == desc::SettingType::Event) {
                const std::string& handlerName = s.value.asIdentifier();
                const auto found = byName.find(desc::loweredIdentifier(handlerName));
                const HandlerBinding* entry = found == byName.end() ? nullptr : found->second;
                if (!entry)
                    fail(s.pos, b.description->name + "." + s.name + " names the handler " + handlerName + ", which " +
                                    className_ + " does not declare");
                // A failure in a handler reaches the error display; the window goes on.
                Handler run = entry->run;
                // Captures copies, not `this` or the table entry: events arrive long after the
                // builder and the handler list may be gone.
                b.control->bindEvent(
                    s.id, [onFailure = onFailure_, run](Control* sender) { guarded(onFailure, [&] { run(sender); }); });
            }
        }
    }
}

// Checks both directions: each object below the form needs a member, and each member needs an
// object. Either gap stops the build.
void FormBuilder::bindMembers(const std::vector<MemberBinding>& members)
{
    std::vector<bool> used(members.size(), false);
    std::unordered_map<std::string, std::vector<std::size_t>> byName;
    // Names differing only in case share one key, and all members under it are bound to the same
    // control.
    for (std::size_t m = 0; m < members.size(); ++m)
        byName[desc::loweredIdentifier(members[m].name)].push_back(m);
    for (std::size_t i = 1; i < built_.size(); ++i) {
        const Built& b = built_[i];
        bool bound = false;
        if (const auto found = byName.find(desc::loweredIdentifier(b.description->name)); found != byName.end())
            for (std::size_t m : found->second) {
                // False means the control is not of the type the member's slot takes.
                if (!members[m].bind(b.control, members[m].slot))
                    fail(b.description->pos, "the member " + std::string(members[m].name) + " of " + className_ +
                                                 " cannot hold a " + b.description->kind);
                used[m] = bound = true;
            }
        if (!bound)
            fail(b.description->pos, className_ + " declares no member " + b.description->name);
    }
    // Runs last, when every object has had its chance to mark a member; the first one left over is
    // reported.
    for (std::size_t m = 0; m < members.size(); ++m)
        if (!used[m])
            fail("the description holds no object for the member " + std::string(members[m].name));
}

} // namespace quelt
