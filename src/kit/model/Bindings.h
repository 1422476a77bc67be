// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/model/Control.h"

#include <string_view>
#include <type_traits>

namespace quelt {

// A member of a window class that refers to one object of its description,
// bound by name once the window is built.
struct MemberBinding {
    std::string_view name;                     // lives as long as the build: a literal, or the caller's own string
    void* slot;                                // the member, a pointer to a kind
    bool (*bind)(Control* object, void* slot); // false when the object is of another kind

    template <class T>
    static MemberBinding of(std::string_view name, T*& member)
    {
        return {name, &member, [](Control* object, void* slot) {
                    T*& ref = *static_cast<T**>(slot);
                    ref = dynamic_cast<T*>(object);
                    return ref != nullptr;
                }};
    }
};

// A handler of a window class that an event setting may name.
struct HandlerBinding {
    std::string_view name;
    Handler run;
};

} // namespace quelt

// Declares a window class's member for the description's object of the same
// name (`QUELT_MEMBER(TButton, Button1);`): the name is written once, and the
// build binds it.
#define QUELT_MEMBER(Kind, name) Kind* name = bindsMember<Kind>(#name, name)

// A handler of the window class under its own name, for build(): the
// constructor names each handler once (`QUELT_HANDLER(Button1Click)`).
#define QUELT_HANDLER(method) handler(#method, &std::remove_pointer_t<decltype(this)>::method)
