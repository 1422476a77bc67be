// SPDX-License-Identifier: LGPL-2.1-or-later
// Builds a window from any bytes: a description that passes validation is
// built into a hidden window on the offscreen platform and destroyed again.
// The window class declares a member for every object and a handler for
// every event the description binds, so the whole build runs; what fails
// must fail with a message naming line and column.
#include "FuzzChecks.h"

#include "description/DescriptionError.h"
#include "description/KindTable.h"
#include "description/Parser.h"
#include "description/Validation.h"
#include "kit/app/Application.h"
#include "kit/model/Exception.h"
#include "probe/ProbeForm.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

quelt::Application* application = nullptr;

void declare(const quelt::desc::DescriptionObject& object, quelt::probe::ProbeForm::Declares& declared)
{
    // The kind table says which settings bind a handler.
    const quelt::desc::KindInfo& kind = quelt::desc::kindOf(object);
    for (const auto& s : object.settings)
        if (kind.setting(s.id)->type == quelt::desc::SettingType::Event)
            declared.handlers.push_back(s.value.asIdentifier());
    for (const auto& child : object.children) {
        declared.members.push_back(child.name);
        declare(child, declared);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static quelt::Application app((*argv)[0]);
    application = &app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    quelt::probe::ProbeForm::Declares declared;
    try {
        auto root = quelt::desc::parseDescription(text);
        quelt::desc::validateDescription(root, root.kind);
        declared.className = root.kind;
        declare(root, declared);
    } catch (const quelt::desc::DescriptionError& e) {
        quelt::fuzz::requireLineAndColumn(e.what());
        return 0;
    }
    quelt::probe::Descriptions source(*application, {{declared.className, text}});
    try {
        std::unique_ptr<quelt::probe::ProbeForm> form(new quelt::probe::ProbeForm(application, declared));
    } catch (const quelt::EDescriptionError& e) {
        quelt::fuzz::requireLineAndColumn(e.what());
    }
    return 0;
}
