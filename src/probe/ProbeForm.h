// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/app/Application.h"
#include "kit/model/DescriptionSource.h"
#include "kit/model/TForm.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quelt::probe {

// A window class whose members and handlers are named at run time, for
// building any description: tests of the kit, benchmarks and the fuzz
// targets. Every handler call is recorded.
class ProbeForm : public TForm {
public:
    struct Declares {
        std::string className = "TProbe";
        std::vector<std::string> members;
        std::vector<std::string> handlers;
    };

    ProbeForm(Application* owner, const Declares& declared);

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

// Installs descriptions held in memory for as long as it lives; the
// program's own descriptions come back afterwards.
class Descriptions {
public:
    Descriptions(Application& app, std::map<std::string, std::string, std::less<>> texts);
    ~Descriptions();
    Descriptions(const Descriptions&) = delete;
    Descriptions& operator=(const Descriptions&) = delete;
    MapDescriptionSource& source() { return *source_; }

private:
    Application& app_;
    MapDescriptionSource* source_;
};

// A window description's opening lines with the window font.
std::string formHeader(const std::string& name, const std::string& className, const std::string& settings = {});

} // namespace quelt::probe
