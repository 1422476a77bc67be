// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/windowing/FrameGuard.h"

#include "kit/windowing/WindowManagerHints.h"
#include "kit/windowing/X11Properties.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRect>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace quelt::wm {

namespace {

using x11::atom;
using x11::connection;
using x11::read;

constexpr std::uint32_t kButtonsHeld =
    XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;

// XInput 2, through which Qt takes the pointer: the head of a device event.
struct XiDeviceEvent {
    std::uint8_t responseType;
    std::uint8_t extension;
    std::uint16_t sequence;
    std::uint32_t length;
    std::uint16_t eventType;
    std::uint16_t deviceId;
    std::uint32_t time;
    std::uint32_t detail;
    xcb_window_t root;
    xcb_window_t event;
};
constexpr std::uint16_t kXiButtonPress = 4;
constexpr std::uint16_t kXiTouchBegin = 18;

// _NET_WM_MOVERESIZE: ends the window manager's drag, as Escape does.
constexpr std::uint32_t kMoveResizeCancel = 11;
// _NET_MOVERESIZE_WINDOW: static gravity (the client's own corner), with x,
// y, width and height given, from an application.
constexpr std::uint32_t kStaticGravity = 10;
constexpr std::uint32_t kMoveResizeWindowFlags = kStaticGravity | (0xFu << 8) | (1u << 12);
constexpr std::uint32_t kNetWmStateRemove = 0;
constexpr std::uint32_t kNetWmStateAdd = 1;
constexpr std::uint32_t kFromApplication = 1;

// How long after the last move a dragged window is looked at again, and
// how often it is put back before the window manager is left to it.
constexpr int kCheckDelayMs = 40;
constexpr int kTries = 3;

} // namespace

class FrameGuard::Watch : public QObject, public QAbstractNativeEventFilter {
public:
    Watch(xcb_connection_t* c, const std::vector<QPointer<QWidget>>& windows, std::function<void()> reached)
        : c_(c)
        , root_(xcb_setup_roots_iterator(xcb_get_setup(c)).data->root)
        , reached_(std::move(reached))
        , activeWindow_(atom(c, "_NET_ACTIVE_WINDOW"))
        , wmState_(atom(c, "_NET_WM_STATE"))
        , iccState_(atom(c, "WM_STATE"))
        , frameExtents_(atom(c, "_NET_FRAME_EXTENTS"))
        , moveResize_(atom(c, "_NET_WM_MOVERESIZE"))
        , moveResizeWindow_(atom(c, "_NET_MOVERESIZE_WINDOW"))
        , undone_{atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                  atom(c, "_NET_WM_STATE_FULLSCREEN"), atom(c, "_NET_WM_STATE_SHADED")}
    {
        const std::vector<std::uint32_t> supported = read(c, root_, atom(c, "_NET_SUPPORTED")).values;
        const auto supports = [&](xcb_atom_t a) {
            return std::find(supported.begin(), supported.end(), a) != supported.end();
        };
        canCancel_ = supports(moveResize_);
        canPlace_ = supports(moveResizeWindow_);
        const char* xiName = "XInputExtension";
        xcb_query_extension_reply_t* xi =
            xcb_query_extension_reply(c, xcb_query_extension(c, std::uint16_t(std::strlen(xiName)), xiName), nullptr);
        if (xi && xi->present)
            xiOpcode_ = xi->major_opcode;
        std::free(xi);
        // The active window is a property of the root: its changes are asked for.
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root_), nullptr);
        if (attributes && !(attributes->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
            const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
        }
        std::free(attributes);

        for (const QPointer<QWidget>& w : windows)
            if (w && w->windowHandle())
                if (const auto id = xcb_window_t(w->windowHandle()->winId()))
                    guarded_.push_back({w, id, placeOf(id), statesOf(id), false, false, 0});
        check_.setSingleShot(true);
        check_.setInterval(kCheckDelayMs);
        connect(&check_, &QTimer::timeout, this, [this] { checkPlaces(); });
        QCoreApplication::instance()->installNativeEventFilter(this);
        xcb_flush(c_);
    }

    ~Watch() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        switch (e->response_type & 0x7f) {
        case XCB_BUTTON_PRESS:
            if (find(reinterpret_cast<const xcb_button_press_event_t*>(e)->event))
                reached_();
            break;
        case XCB_GE_GENERIC: {
            const auto* xi = reinterpret_cast<const XiDeviceEvent*>(e);
            if (xiOpcode_ && xi->extension == xiOpcode_ &&
                (xi->eventType == kXiButtonPress || xi->eventType == kXiTouchBegin) && find(xi->event))
                reached_();
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if (p->window == root_ && p->atom == activeWindow_) {
                const std::vector<std::uint32_t> active = read(c_, root_, activeWindow_).values;
                if (!active.empty() && find(active[0]))
                    reached_();
            } else if (p->atom == wmState_) {
                // Once for each change the window manager makes: one that
                // refuses the request answers with another change.
                if (Guarded* g = find(p->window))
                    g->statesAsked = normalise(*g, !g->statesAsked);
            } else if (p->atom == iccState_) {
                // Iconified (at the program's request): it takes no focus again.
                if (Guarded* g = find(p->window); g && isIconic(*g->widget))
                    lockFocus(*g->widget);
            }
            break;
        }
        case XCB_CONFIGURE_NOTIFY:
            if (find(reinterpret_cast<const xcb_configure_notify_event_t*>(e)->window) && !check_.isActive())
                check_.start();
            break;
        default: break;
        }
        return false;
    }

private:
    struct Guarded {
        QPointer<QWidget> widget;
        xcb_window_t id;
        QRect place;                             // the client's own corner on the screen and its size
        std::vector<std::uint32_t> statesBefore; // a window maximised before stays so
        bool dragCancelled;
        bool statesAsked; // since the window was last looked at
        int tries;        // to put it back since the last drag
    };

    xcb_connection_t* c_;
    xcb_window_t root_;
    std::function<void()> reached_;
    xcb_atom_t activeWindow_;
    xcb_atom_t wmState_;
    xcb_atom_t iccState_;
    xcb_atom_t frameExtents_;
    xcb_atom_t moveResize_;
    xcb_atom_t moveResizeWindow_;
    std::array<xcb_atom_t, 4> undone_;
    bool canCancel_ = false;
    bool canPlace_ = false;
    std::uint8_t xiOpcode_ = 0;
    std::vector<Guarded> guarded_;
    QTimer check_;

    Guarded* find(xcb_window_t id)
    {
        const auto it =
            std::find_if(guarded_.begin(), guarded_.end(), [id](const Guarded& g) { return g.id == id && g.widget; });
        return it == guarded_.end() ? nullptr : &*it;
    }

    QRect placeOf(xcb_window_t id) const
    {
        QRect place;
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, id), nullptr);
        xcb_translate_coordinates_reply_t* corner =
            xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, id, root_, 0, 0), nullptr);
        if (geometry && corner)
            place = QRect(corner->dst_x, corner->dst_y, geometry->width, geometry->height);
        std::free(geometry);
        std::free(corner);
        return place;
    }

    bool buttonsHeld() const
    {
        xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(c_, xcb_query_pointer(c_, root_), nullptr);
        const bool held = pointer && (pointer->mask & kButtonsHeld);
        std::free(pointer);
        return held;
    }

    void send(xcb_window_t w, xcb_atom_t type, std::array<std::uint32_t, 5> data)
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = type;
        std::copy(data.begin(), data.end(), e.data.data32);
        xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
    }

    void checkPlaces()
    {
        bool again = false;
        for (Guarded& g : guarded_) {
            if (!g.widget || g.widget->isMinimized() || g.place.isNull())
                continue;
            const QRect now = placeOf(g.id);
            if (now.isNull() || now == g.place) {
                g.dragCancelled = false;
                g.statesAsked = false;
                g.tries = 0;
                continue;
            }
            if (buttonsHeld()) {
                g.tries = 0;
                // A drag goes on: the window manager is asked to end it (it
                // puts the window back itself), else it is waited out.
                if (canCancel_ && !g.dragCancelled)
                    send(g.id, moveResize_, {0, 0, kMoveResizeCancel, 0, kFromApplication});
                g.dragCancelled = true;
                again = true;
                continue;
            }
            // A drag may have taken a state along (xfwm4 takes a maximised
            // window out of it): given back first, it puts the window back itself.
            // A window manager that refuses gets a few tries, not a loop.
            if (g.tries++ >= kTries)
                continue;
            g.statesAsked = normalise(g);
            if (!g.statesAsked)
                putBack(g);
            g.dragCancelled = false;
        }
        xcb_flush(c_);
        if (again)
            check_.start();
    }

    void putBack(const Guarded& g)
    {
        const QRect& r = g.place;
        if (canPlace_) {
            send(g.id, moveResizeWindow_,
                 {kMoveResizeWindowFlags, std::uint32_t(r.x()), std::uint32_t(r.y()), std::uint32_t(r.width()),
                  std::uint32_t(r.height())});
            return;
        }
        // A request places the frame's corner (the gravity Qt asks for).
        const std::vector<std::uint32_t> extents = read(c_, g.id, frameExtents_).values;
        const int left = extents.size() == 4 ? int(extents[0]) : 0;
        const int top = extents.size() == 4 ? int(extents[2]) : 0;
        const std::uint32_t values[] = {std::uint32_t(r.x() - left), std::uint32_t(r.y() - top),
                                        std::uint32_t(r.width()), std::uint32_t(r.height())};
        xcb_configure_window(
            c_, g.id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
            values);
    }

    std::vector<std::uint32_t> statesOf(xcb_window_t id) const { return read(c_, id, wmState_).values; }

    // Maximised both ways or one of them, full screen, shaded: each as it
    // was when the showing began.
    // Whether any differs; those that do are asked for if `ask`.
    bool normalise(const Guarded& g, bool ask = true)
    {
        const std::vector<std::uint32_t> states = statesOf(g.id);
        const auto in = [](const std::vector<std::uint32_t>& list, xcb_atom_t a) {
            return std::find(list.begin(), list.end(), a) != list.end();
        };
        bool differs = false;
        // The two ways of maximising in one request, as a window manager
        // that tells them apart (xfwm4) takes them only so; the others one by one.
        const auto restore = [&](xcb_atom_t first, xcb_atom_t second) {
            const bool was = in(g.statesBefore, first);
            if (in(states, first) == was && (!second || in(states, second) == in(g.statesBefore, second)))
                return;
            if (ask)
                send(g.id, wmState_, {was ? kNetWmStateAdd : kNetWmStateRemove, first, second, kFromApplication, 0});
            differs = true;
        };
        if (in(g.statesBefore, undone_[0]) == in(g.statesBefore, undone_[1])) {
            restore(undone_[0], undone_[1]);
        } else {
            restore(undone_[0], 0);
            restore(undone_[1], 0);
        }
        for (std::size_t i = 2; i < undone_.size(); ++i)
            restore(undone_[i], 0);
        xcb_flush(c_);
        return differs;
    }
};

FrameGuard::FrameGuard(const std::vector<QPointer<QWidget>>& windows, std::function<void()> reached)
{
    if (xcb_connection_t* c = connection())
        watch_ = std::make_unique<Watch>(c, windows, std::move(reached));
}

FrameGuard::~FrameGuard() = default;

} // namespace quelt::wm
