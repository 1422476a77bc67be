// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace quelt::desc {

// What a description may ask a window's build to hold, far above what any
// window needs and far below what would exhaust the machine. Each is checked
// before anything is built, and a description that passes one fails naming
// the line and column where it does.
struct Limits {
    // Objects of one description, the window itself included.
    static constexpr std::size_t kObjects = 20000;
    // Cells of all string grids of one window together (ColCount x RowCount each).
    static constexpr std::int64_t kCells = 1000000;
    // Bytes of picture data (icons, glyphs) of one window together.
    static constexpr std::size_t kPictureBytes = 4u << 20;
    // Objects, collection items and lists within one another.
    static constexpr int kDepth = 64;
    // The text of a description: the largest form files known are under 4 MB.
    static constexpr std::size_t kTextBytes = 32u << 20;
    // The bytes of one string, its pieces and '+' continuations together.
    static constexpr std::size_t kStringBytes = 4u << 20;
    // The items of one list, string list, set or collection.
    static constexpr std::size_t kListItems = 1u << 20;
};

} // namespace quelt::desc
