// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace quelt {

class Control;

// A window's Tab sequence: its windowed controls depth first, each parent's
// children in Tab order, each followed by those under it. The window holds
// one, fixed once it is built; each control then knows its own place in it,
// and the controls under a control are the slice just after that place.
class TabSequence {
public:
    // Walks the controls under `root`, the window, once its build is done.
    void fix(Control& root);
    bool fixed() const { return fixed_; }

    const std::vector<Control*>& all() const { return sequence_; }
    // The place of `control` in the sequence; none for the window itself or a control of another window.
    std::optional<std::size_t> placeOf(const Control* control) const;
    // The controls under `control`, in sequence.
    std::vector<Control*> under(const Control& control) const;

    // The sequence under `root` walked afresh, as it is before a window is fixed.
    static std::vector<Control*> walk(const Control& root);

private:
    const Control* root_ = nullptr;
    std::vector<Control*> sequence_;
    std::vector<std::size_t> subtreeEnds_; // per place: just past the controls under it
    bool fixed_ = false;
};

} // namespace quelt
