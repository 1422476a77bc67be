// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

// What the X11 window manager is told and asked, in the one place that
// speaks to it beyond Qt: the connection Qt has, atoms, and 32-bit window
// properties.
namespace quelt::wm::x11 {

// Qt's own connection; null on any other platform.
xcb_connection_t* connection();

xcb_atom_t atom(xcb_connection_t* c, const char* name);

// A 32-bit property as it stands on a window: absent, or its type and values.
struct Property {
    bool present = false;
    xcb_atom_t type = XCB_ATOM_NONE;
    std::vector<std::uint32_t> values;
};

Property read(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name);
// Writes `p` back as it was read: an absent one is deleted.
void write(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, const Property& p);

} // namespace quelt::wm::x11
