// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/input/TabSequence.h"

#include "kit/model/Control.h"

namespace quelt {

namespace {

// Each control followed by the controls under it; `ends`, where kept, gets
// for each place the place just past them.
void appendSequence(const Control& parent, std::vector<Control*>& out, std::vector<std::size_t>* ends = nullptr)
{
    for (Control* c : parent.tabOrderedChildren()) {
        const std::size_t at = out.size();
        out.push_back(c);
        if (ends)
            ends->push_back(0);
        appendSequence(*c, out, ends);
        // The end is known only after the recursion, so a 0 holds the place until then. With A
        // holding B and C, and D after A, the sequence A B C D gets the ends 3, 2, 3, 4.
        if (ends)
            (*ends)[at] = out.size();
    }
}

} // namespace

void TabSequence::fix(Control& root)
{
    root_ = &root;
    sequence_.clear();
    subtreeEnds_.clear();
    appendSequence(root, sequence_, &subtreeEnds_);
    for (std::size_t i = 0; i < sequence_.size(); ++i)
        sequence_[i]->placeInTabSequence(i);
    fixed_ = true;
}

std::optional<std::size_t> TabSequence::placeOf(const Control* control) const
{
    // fixed_ is tested before root_ is used, because root_ is null until fix() has run.
    if (!control || !fixed_ || control->form() != root_->form() || control == root_)
        return std::nullopt;
    return control->tabPlace();
}

std::vector<Control*> TabSequence::under(const Control& control) const
{
    if (&control == root_)
        return sequence_;
    // Place 0 with end 3 gives places 1 and 2; a control with none under it gives an empty slice.
    if (const std::optional<std::size_t> at = placeOf(&control))
        return {sequence_.begin() + std::ptrdiff_t(*at + 1), sequence_.begin() + std::ptrdiff_t(subtreeEnds_[*at])};
    // Reached before fix() and for a control of another window.
    return walk(control);
}

std::vector<Control*> TabSequence::walk(const Control& root)
{
    std::vector<Control*> out;
    appendSequence(root, out);
    return out;
}

} // namespace quelt
