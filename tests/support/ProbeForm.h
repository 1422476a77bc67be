#pragma once

#include "ui/Application.h"
#include "ui/DescriptionSource.h"
#include "ui/TForm.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quelt::test {

// A window class for kit tests: its members and handlers are named by the
// test, and every handler call is recorded.
class ProbeForm : public TForm {
public:
    struct Declares {
        std::string className = "TProbe";
        std::vector<std::string> members;
        std::vector<std::string> handlers;
    };

    ProbeForm(Application* owner, const Declares& declared) : TForm(owner)
    {
        std::vector<MemberBinding> m;
        for (const auto& name : declared.members)
            m.push_back(member(name.c_str(), objects[name]));
        std::vector<HandlerBinding> h;
        for (const auto& name : declared.handlers)
            h.push_back({name, [this, name](Control* sender) {
                             calls.push_back(name + ":" + (sender ? sender->name().toStdString() : std::string()));
                             if (auto it = actions.find(name); it != actions.end())
                                 it->second();
                         }});
        build(declared.className, std::move(m), std::move(h));
    }

    template <class T = Control>
    T* get(const std::string& name) const
    {
        auto it = objects.find(name);
        return it == objects.end() ? nullptr : dynamic_cast<T*>(it->second);
    }

    std::map<std::string, Control*> objects;
    std::vector<std::string> calls;
    std::map<std::string, std::function<void()>> actions;
};

// Installs descriptions held in memory for the duration of a test; the
// program's own descriptions come back afterwards.
class Descriptions {
public:
    explicit Descriptions(Application& app, std::map<std::string, std::string, std::less<>> texts) : app_(app)
    {
        auto source = std::make_unique<MapDescriptionSource>(std::move(texts));
        source_ = source.get();
        app_.setDescriptionSource(std::move(source));
    }
    ~Descriptions() { app_.setDescriptionSource(std::make_unique<ResourceDescriptionSource>()); }
    MapDescriptionSource& source() { return *source_; }

private:
    Application& app_;
    MapDescriptionSource* source_;
};

// A window description's opening lines with the window font, for tests.
inline std::string formHeader(const std::string& name, const std::string& className, const std::string& settings = {})
{
    return "object " + name + ": " + className + "\n" + settings +
           "  Font.Charset = DEFAULT_CHARSET\n  Font.Color = clWindowText\n  Font.Height = -11\n"
           "  Font.Name = 'MS Sans Serif'\n  Font.Style = []\n  PixelsPerInch = 96\n  TextHeight = 13\n";
}

} // namespace quelt::test
