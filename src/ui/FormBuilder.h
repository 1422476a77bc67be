#pragma once

#include "description/DescriptionObject.h"
#include "description/KindTable.h"
#include "ui/Bindings.h"
#include "ui/Control.h"

#include <functional>
#include <string>
#include <vector>

namespace quelt {

class DescriptionSource;
class TForm;

// Layout scaling of a window laid out for a line of `textHeight` pixels, when
// built in `windowFont`: by the ratio of the lines, if the window is Scaled.
BuildScale layoutScale(const QFont& windowFont, int textHeight, bool scaled);

// Builds a window from its description, in a fixed order: create and apply
// settings (depth first), sort each parent's Tab order, scale the layout and
// realise it, resolve references, events and members, then finish the window.
class FormBuilder {
public:
    explicit FormBuilder(TForm& form) : form_(form) {}

    void build(const DescriptionSource& source, const std::string& className, const std::vector<MemberBinding>& members,
               const std::vector<HandlerBinding>& handlers);

private:
    struct Built {
        Control* control;
        const desc::DescriptionObject* description;
        const desc::KindInfo* kind;
    };

    TForm& form_;
    std::string className_;
    std::vector<Built> built_;

    void applySettings(Control& control, const desc::DescriptionObject& description, const desc::KindInfo& kind);
    void createChildren(Control& parent, const desc::DescriptionObject& description);
    void resolve(const std::vector<HandlerBinding>& handlers);
    void bindMembers(const std::vector<MemberBinding>& members);
    [[noreturn]] void fail(const std::string& what) const;
    [[noreturn]] void fail(desc::SourcePos pos, const std::string& what) const;
};

} // namespace quelt
