// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/windowing/WindowManagerHints.h"

#include "frame/CaptionBar.h"
#include "kit/windowing/X11Properties.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace quelt::wm {

namespace {

using x11::atom;
using x11::connection;
using x11::Property;
using x11::read;
using x11::write;

// Motif hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kMwmHintsFunctions = 1u << 0;
// Resize, move and maximize.
constexpr std::uint32_t kMwmFunctionsOfAMaximizedWindow = (1u << 1) | (1u << 2) | (1u << 4);
// ICCCM WM_HINTS: flags, input, ...
constexpr std::uint32_t kInputHint = 1u << 0;
// ICCCM WM_NORMAL_HINTS: flags, x, y, width, height, min width and height,
// max width and height, ... (18 fields).
constexpr std::size_t kSizeHintsFields = 18;
constexpr std::uint32_t kMinSizeHint = 1u << 4;
constexpr std::uint32_t kMaxSizeHint = 1u << 5;
constexpr std::uint32_t kNetWmStateAdd = 1;

xcb_window_t nativeOf(QWidget& window)
{
    return window.windowHandle() ? xcb_window_t(window.windowHandle()->winId()) : xcb_window_t(XCB_WINDOW_NONE);
}

bool isMaximized(xcb_connection_t* c, xcb_window_t w)
{
    const Property states = read(c, w, atom(c, "_NET_WM_STATE"));
    const auto has = [&](const char* name) {
        return std::find(states.values.begin(), states.values.end(), atom(c, name)) != states.values.end();
    };
    return has("_NET_WM_STATE_MAXIMIZED_VERT") || has("_NET_WM_STATE_MAXIMIZED_HORZ");
}

// What a locked frame replaced, kept on the window until it is unlocked.
constexpr const char* kSavedFrame = "quelt_savedFrame";
constexpr std::array<const char*, 4> kFrameProperties{"_MOTIF_WM_HINTS", "WM_HINTS", "WM_PROTOCOLS", "WM_NORMAL_HINTS"};
using SavedFrame = std::array<Property, kFrameProperties.size()>;

QByteArray pack(const SavedFrame& saved)
{
    QByteArray out;
    for (const Property& p : saved) {
        const std::uint32_t head[3] = {p.present ? 1u : 0u, p.type, std::uint32_t(p.values.size())};
        out.append(reinterpret_cast<const char*>(head), sizeof head);
        out.append(reinterpret_cast<const char*>(p.values.data()), qsizetype(p.values.size()) * 4);
    }
    return out;
}

SavedFrame unpack(const QByteArray& in)
{
    SavedFrame saved;
    const auto* data = reinterpret_cast<const std::uint32_t*>(in.constData());
    std::size_t at = 0;
    const std::size_t size = std::size_t(in.size()) / 4;
    for (Property& p : saved) {
        if (at + 3 > size)
            break;
        p.present = data[at] != 0;
        p.type = data[at + 1];
        const std::size_t n = std::min<std::size_t>(data[at + 2], size - at - 3);
        p.values.assign(data + at + 3, data + at + 3 + n);
        at += 3 + n;
    }
    return saved;
}

// A structured property with all its `count` fields, typed as itself when the window had none.
Property withFields(Property p, std::size_t count, xcb_atom_t type)
{
    p.values.resize(count, 0);
    if (!p.present) {
        p.present = true;
        p.type = type;
    }
    return p;
}

// Where the program draws the frame itself (Wayland without the compositor's
// decorations), the frame reads the lock off the window.
void lockDrawnFrame(QWidget& window, bool locked)
{
    if (QWindow* handle = window.windowHandle())
        handle->setProperty(frame::kFrameLocked, locked);
}

} // namespace

void skipTaskbar(QWidget& window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t w = nativeOf(window);
    if (!c || w == XCB_WINDOW_NONE)
        return;
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skip = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    if (window.isVisible()) {
        // A mapped window's states are the window manager's: asked for.
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = state;
        e.data.data32[0] = kNetWmStateAdd;
        e.data.data32[1] = skip;
        e.data.data32[3] = 1; // from an application
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
    } else {
        // Qt merges its own states into what it finds when it maps the window.
        Property p = read(c, w, state);
        if (!p.present) {
            p.present = true;
            p.type = XCB_ATOM_ATOM;
        }
        if (std::find(p.values.begin(), p.values.end(), skip) == p.values.end())
            p.values.push_back(skip);
        write(c, w, state, p);
    }
    xcb_flush(c);
}

void awaitWithdrawal(QWidget& window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t w = nativeOf(window);
    if (!c || w == XCB_WINDOW_NONE || window.isVisible())
        return;
    const xcb_atom_t wmState = atom(c, "WM_STATE");
    // WM_STATE: the state first; 0 is withdrawn. Gone is withdrawn too.
    constexpr std::uint32_t kWithdrawn = 0;
    const auto withdrawn = [&] {
        const Property p = read(c, w, wmState);
        return !p.present || p.values.empty() || p.values[0] == kWithdrawn;
    };
    QDeadlineTimer deadline(500);
    while (!withdrawn() && !deadline.hasExpired())
        QThread::msleep(2);
}

void lockFrame(QWidget& window)
{
    lockDrawnFrame(window, true);
    xcb_connection_t* c = connection();
    const xcb_window_t w = nativeOf(window);
    if (!c || w == XCB_WINDOW_NONE || window.property(kSavedFrame).isValid())
        return;
    std::array<xcb_atom_t, kFrameProperties.size()> names{};
    SavedFrame saved;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = atom(c, kFrameProperties[i]);
        saved[i] = read(c, w, names[i]);
    }
    window.setProperty(kSavedFrame, pack(saved));

    // No functions at all; the decorations stay as they were. A maximised
    // window keeps what being maximised takes, which some window managers
    // (openbox) would otherwise undo at once (FrameGuard undoes what is done with it).
    const bool maximized = isMaximized(c, w);
    Property motif = withFields(saved[0], 5, names[0]);
    motif.values[0] |= kMwmHintsFunctions;
    motif.values[1] = maximized ? kMwmFunctionsOfAMaximizedWindow : 0;
    write(c, w, names[0], motif);

    // No input focus: a click on the frame, Alt+Tab or a taskbar cannot make it the active window.
    Property hints = withFields(saved[1], 9, names[1]);
    hints.values[0] |= kInputHint;
    hints.values[1] = 0;
    write(c, w, names[1], hints);

    Property protocols = saved[2];
    const xcb_atom_t takeFocus = atom(c, "WM_TAKE_FOCUS");
    protocols.values.erase(std::remove(protocols.values.begin(), protocols.values.end(), takeFocus),
                           protocols.values.end());
    write(c, w, names[2], protocols);

    // Its smallest and largest size are the size it has: no edge or corner
    // resizes it and it cannot be maximised, the one rule every window
    // manager keeps (some ignore the Motif functions, and some keep offering
    // what they forbid).
    xcb_get_geometry_reply_t* geometry =
        maximized ? nullptr : xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (geometry) {
        Property sizes = withFields(saved[3], kSizeHintsFields, XCB_ATOM_WM_SIZE_HINTS);
        sizes.values[0] |= kMinSizeHint | kMaxSizeHint;
        sizes.values[5] = sizes.values[7] = geometry->width;
        sizes.values[6] = sizes.values[8] = geometry->height;
        write(c, w, names[3], sizes);
        std::free(geometry);
    }
    xcb_flush(c);
}

bool isLocked(const QWidget& window) { return window.property(kSavedFrame).isValid(); }

void iconify(QWidget& window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t w = nativeOf(window);
    if (!c || w == XCB_WINDOW_NONE || !isLocked(window)) {
        window.showMinimized();
        return;
    }
    // Some window managers (KWin) iconify only a window that takes the
    // focus: for the request, the lock's input hint is lifted, until the
    // window is iconic (lockFocus). The window manager reads the hint when
    // it handles its change, before the request that follows it.
    const xcb_atom_t hintsName = atom(c, "WM_HINTS");
    Property focusable = withFields(read(c, w, hintsName), 9, hintsName);
    focusable.values[0] |= kInputHint;
    focusable.values[1] = 1;
    write(c, w, hintsName, focusable);
    xcb_flush(c);
    window.showMinimized();
}

void activateForTheUser(QWidget& window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t w = nativeOf(window);
    if (!c || w == XCB_WINDOW_NONE)
        return;
    // _NET_ACTIVE_WINDOW: the source, a time (none: now), the active window.
    constexpr std::uint32_t kFromTheUser = 2;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = atom(c, "_NET_ACTIVE_WINDOW");
    e.data.data32[0] = kFromTheUser;
    e.data.data32[1] = XCB_CURRENT_TIME;
    e.data.data32[2] = XCB_WINDOW_NONE;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

bool isIconic(const QWidget& window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t w = nativeOf(const_cast<QWidget&>(window));
    if (!c || w == XCB_WINDOW_NONE)
        return window.isMinimized();
    // WM_STATE: the state first; 3 is iconic.
    constexpr std::uint32_t kIconic = 3;
    const Property p = read(c, w, atom(c, "WM_STATE"));
    return p.present && !p.values.empty() && p.values[0] == kIconic;
}

void lockFocus(QWidget& window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t w = nativeOf(window);
    if (!c || w == XCB_WINDOW_NONE || !isLocked(window))
        return;
    const xcb_atom_t hintsName = atom(c, "WM_HINTS");
    Property hints = withFields(read(c, w, hintsName), 9, hintsName);
    if (hints.values[1] == 0)
        return;
    hints.values[0] |= kInputHint;
    hints.values[1] = 0;
    write(c, w, hintsName, hints);
    xcb_flush(c);
}

void unlockFrame(QWidget& window)
{
    lockDrawnFrame(window, false);
    const QVariant saved = window.property(kSavedFrame);
    if (!saved.isValid())
        return;
    window.setProperty(kSavedFrame, QVariant());
    xcb_connection_t* c = connection();
    const xcb_window_t w = nativeOf(window);
    if (!c || w == XCB_WINDOW_NONE)
        return;
    const SavedFrame properties = unpack(saved.toByteArray());
    for (std::size_t i = 0; i < properties.size(); ++i)
        write(c, w, atom(c, kFrameProperties[i]), properties[i]);
    xcb_flush(c);
}

} // namespace quelt::wm
