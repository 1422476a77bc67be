// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/workarounds/DeepVisual.h"

#include <xcb/xcb.h>

#include <cstdio>

namespace quelt::workarounds {

// Walks the connection's setup from screen to depth to visual and returns, as hexadecimal text,
// the id of the first 32-bit TrueColor visual with 8-bit red, green and blue masks.
std::string deepVisualForShallowScreen(xcb_connection_t* connection, int screenNumber)
{
    std::string visual;
    if (!xcb_connection_has_error(connection)) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // A number past the last screen runs the iterator out: rem reaches 0 and the result stays
        // empty.
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        if (screens.rem && screens.data->root_depth < 24) {
            for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem && visual.empty();
                 xcb_depth_next(&depths)) {
                if (depths.data->depth != 32)
                    continue;
                for (auto v = xcb_depth_visuals_iterator(depths.data); v.rem; xcb_visualtype_next(&v)) {
                    const xcb_visualtype_t& t = *v.data;
                    if (t._class == XCB_VISUAL_CLASS_TRUE_COLOR && t.red_mask == 0xFF0000 && t.green_mask == 0xFF00 &&
                        t.blue_mask == 0xFF) {
                        char id[16];
                        std::snprintf(id, sizeof id, "0x%x", unsigned(t.visual_id));
                        visual = id;
                        // Leaves the visual loop alone; the depth loop then ends because its
                        // condition finds the string filled.
                        break;
                    }
                }
            }
        }
    }
    return visual;
}

} // namespace quelt::workarounds
