// SPDX-License-Identifier: LGPL-2.1-or-later
#include "probe/ProbeForm.h"

namespace quelt::probe {

ProbeForm::ProbeForm(Application* owner, const Declares& declared) : TForm(owner)
{
    // objects[name] inserts a null slot, and std::map never moves its elements, so each slot keeps
    // its address while later names are added.
    for (const auto& name : declared.members)
        bindsMember(name, objects[name]);
    std::vector<HandlerBinding> handlers;
    for (const auto& name : declared.handlers)
        handlers.push_back({name, [this, name](Control* sender) {
                                // Recorded before the action runs, so an action that throws still
                                // leaves its entry; a null sender gives "OkClick:" with nothing
                                // after the colon.
                                calls.push_back(name + ":" + (sender ? sender->name().toStdString() : std::string()));
                                if (auto it = actions.find(name); it != actions.end())
                                    it->second();
                            }});
    build(declared.className, handlers);
}

Descriptions::Descriptions(Application& app, std::map<std::string, std::string, std::less<>> texts) : app_(app)
{
    auto source = std::make_unique<MapDescriptionSource>(std::move(texts));
    // Taken before the move below, which leaves the local pointer empty.
    source_ = source.get();
    app_.setDescriptionSource(std::move(source));
}

Descriptions::~Descriptions() { app_.setDescriptionSource(std::make_unique<ResourceDescriptionSource>()); }

std::string formHeader(const std::string& name, const std::string& className, const std::string& settings)
{
    // The settings go in verbatim, so they bring their own indentation and final line break; the
    // object is left open for the caller to finish.
    return "object " + name + ": " + className + "\n" + settings +
           "  Font.Charset = DEFAULT_CHARSET\n  Font.Color = clWindowText\n  Font.Height = -11\n"
           "  Font.Name = 'MS Sans Serif'\n  Font.Style = []\n  PixelsPerInch = 96\n  TextHeight = 13\n";
}

} // namespace quelt::probe
