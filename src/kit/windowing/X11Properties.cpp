// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/windowing/X11Properties.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <cstring>

namespace quelt::wm::x11 {

// Reads and writes window properties over Qt's own connection. atom() and read() wait for the
// server's reply, while write() only queues its request, so callers flush afterwards. A failed
// query gives a null reply, which becomes XCB_ATOM_NONE or an absent Property. Callers test
// connection() for null first, as the other functions do not.
xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // With 0 the server creates a name it does not know yet.
    const auto cookie = xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

Property read(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name)
{
    // Enough for the longest list asked for, the window manager's _NET_SUPPORTED.
    constexpr std::uint32_t kMostValues = 1024;
    Property p;
    const auto cookie = xcb_get_property(c, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, kMostValues);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    // A property of 8- or 16-bit items counts as absent.
    if (reply && reply->type != XCB_ATOM_NONE && reply->format == 32) {
        p.present = true;
        p.type = reply->type;
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 12 give three values. An empty property stays present, with no
        // values.
        p.values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return p;
}

void write(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, const Property& p)
{
    // Present but empty is stored with length zero, not deleted.
    if (!p.present)
        xcb_delete_property(c, w, name);
    else
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, name, p.type, 32, std::uint32_t(p.values.size()),
                            p.values.data());
}

} // namespace quelt::wm::x11
