// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "description/DescriptionObject.h"
#include "description/KindTable.h"
#include "kit/accessibility/AccessibleNames.h"
#include "kit/model/Bindings.h"
#include "kit/model/Control.h"
#include "kit/model/Failure.h"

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
// realise it, resolve references, events and members, finish the window,
// name its controls for assistive technology, and show it if it is visible.
class FormBuilder {
public:
    // A failure in a handler of the window goes to `onFailure`.
    FormBuilder(TForm& form, FailureHandler onFailure) : form_(form), onFailure_(std::move(onFailure)) {}

    // `purposes` names the controls that neither a caption nor a frame names.
    void build(const DescriptionSource& source, const std::string& className, const std::vector<MemberBinding>& members,
               const std::vector<HandlerBinding>& handlers, const std::vector<PurposeName>& purposes = {});

private:
    struct Built {
        Control* control;
        const desc::DescriptionObject* description;
        const desc::KindInfo* kind;
    };

    TForm& form_;
    FailureHandler onFailure_;
    std::string className_;
    std::vector<Built> built_;

    void applySettings(Control& control, const desc::DescriptionObject& description, const desc::KindInfo& kind);
    void createChildren(Control& parent, const desc::DescriptionObject& description);
    void resolve(const std::vector<HandlerBinding>& handlers);
    void bindMembers(const std::vector<MemberBinding>& members);
    void showIfVisible();
    [[noreturn]] void fail(const std::string& what) const;
    [[noreturn]] void fail(desc::SourcePos pos, const std::string& what) const;
};

} // namespace quelt
