// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/accessibility/AccessibleNames.h"

#include "kit/accessibility/ContainerAccessible.h"
#include "kit/input/Mnemonic.h"
#include "kit/kinds/TGroupBox.h"
#include "kit/kinds/TTabSheet.h"
#include "kit/model/Control.h"
#include "kit/model/RectIndex.h"
#include "kit/model/TForm.h"

#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quelt {

namespace {

// Where a control lies among the controls of its page (or of the window,
// off the pages): the page and the bounds in its coordinates.
struct Placement {
    const Control* space = nullptr;
    QRect bounds;
};

Placement placementOf(const Control& c)
{
    Placement p{c.parentControl(), c.bounds()};
    while (p.space && !dynamic_cast<const TTabSheet*>(p.space) && !dynamic_cast<const TForm*>(p.space)) {
        p.bounds.translate(p.space->bounds().topLeft());
        p.space = p.space->parentControl();
    }
    return p;
}

// The controls of a window that frames name or relate to, in description order.
struct Framed {
    std::vector<Control*> fields;
    std::vector<Control*> captioned; // buttons, boxes and radio buttons
    std::vector<TGroupBox*> frames;
};

void collect(Control& c, Framed& out)
{
    for (Control* child : c.childControls()) {
        const desc::KindId kind = child->kindId();
        if (kind == desc::KindId::ComboBox || kind == desc::KindId::Edit || kind == desc::KindId::StringGrid)
            out.fields.push_back(child);
        else if (auto* frame = isFrame(*child) ? dynamic_cast<TGroupBox*>(child) : nullptr)
            out.frames.push_back(frame);
        else if (kind != desc::KindId::Label && !shownCaption(child->mnemonicCaption()).trimmed().isEmpty())
            out.captioned.push_back(child);
        collect(*child, out);
    }
}

// The frames by where they lie (RectIndex, one for each page or window), so
// that a field is compared only with the frames over its top-left corner.
class FrameIndex {
public:
    // Few fields and frames are compared each with each, sparing the grid.
    FrameIndex(const std::vector<TGroupBox*>& frames, std::size_t fields) : few_(fields * frames.size() <= kFewPairs)
    {
        placed_.reserve(frames.size());
        for (TGroupBox* frame : frames) {
            const Placement at = placementOf(*frame);
            const int index = int(placed_.size());
            indexOf_.emplace(frame, index);
            placed_.push_back({frame, at, at.bounds.width() * at.bounds.height()});
            // A square beyond each edge, so that empty and reversed bounds lie inside too.
            if (!few_)
                cells_[at.space].insert(at.bounds, index, 1);
        }
    }

    // The smallest frame of the control's page that holds it whole; of equal
    // ones the first in description order. Given a frame of the index, the
    // one around it: larger, or as large and later.
    TGroupBox* innermostAround(const Placement& field, TGroupBox* inside = nullptr) const
    {
        const auto at = inside ? indexOf_.find(inside) : indexOf_.end();
        const Placed* within = at != indexOf_.end() ? &placed_[std::size_t(at->second)] : nullptr;
        const Placed* best = nullptr;
        auto consider = [&](int index) {
            const Placed& f = placed_[std::size_t(index)];
            if (within && (f.area < within->area || (f.area == within->area && &f <= within)))
                return;
            if (f.at.space == field.space && f.at.bounds.contains(field.bounds) &&
                (!best || f.area < best->area || (f.area == best->area && &f < best)))
                best = &f;
        };
        if (few_) {
            for (std::size_t index = 0; index < placed_.size(); ++index)
                consider(int(index));
            return best ? best->frame : nullptr;
        }
        if (auto it = cells_.find(field.space); it != cells_.end()) {
            const QPoint corner = field.bounds.normalized().topLeft();
            it->second.any(QRect(corner, corner), [&](int index) {
                consider(index);
                return false;
            });
        }
        return best ? best->frame : nullptr;
    }

private:
    static constexpr std::size_t kFewPairs = 4096; // fields times frames
    struct Placed {
        TGroupBox* frame;
        Placement at;
        int area;
    };
    const bool few_;
    std::vector<Placed> placed_;
    std::unordered_map<TGroupBox*, int> indexOf_;
    std::unordered_map<const Control*, RectIndex> cells_; // by page or window
};

// The frames around a control, innermost first.
template <class Visit>
void forFramesAround(const FrameIndex& index, const Control& c, Visit visit)
{
    const Placement at = placementOf(c);
    for (TGroupBox* f = index.innermostAround(at); f; f = index.innermostAround(at, f))
        if (!visit(*f))
            return;
}

// A frame that the arrow keys can reach: one beside controls that take the focus.
bool reachedByArrows(const TGroupBox& frame)
{
    const Control* parent = frame.parentControl();
    if (!parent)
        return false;
    const auto& siblings = parent->childControls();
    return std::any_of(siblings.begin(), siblings.end(),
                       [](const Control* c) { return c->kindId() != desc::KindId::Label && !isFrame(*c); });
}

void nameByFrames(TForm& form)
{
    Framed framed;
    collect(form, framed);
    if (framed.frames.empty())
        return;
    const FrameIndex index(framed.frames, framed.fields.size() + framed.captioned.size());
    for (Control* field : framed.fields) {
        QWidget* w = field->widget();
        if (!w || !w->accessibleName().isEmpty())
            continue;
        // A frame without a caption names nothing; the window names such a field by its purpose.
        if (TGroupBox* innermost = index.innermostAround(placementOf(*field)))
            w->setAccessibleName(shownCaption(innermost->caption()));
    }
    // A frame without a caption that the arrow keys can focus is named by
    // the captions of what lies in it, else a reader says only its role.
    // One whose own controls take the focus would be said with each of them.
    std::unordered_map<TGroupBox*, QStringList> held;
    std::unordered_set<const Control*> holdingOwn;
    for (Control* c : framed.captioned) {
        for (const Control* p = c->parentControl(); p && isFrame(*p) && holdingOwn.insert(p).second;)
            p = p->parentControl();
        forFramesAround(index, *c, [&](TGroupBox& f) {
            if (f.caption().isEmpty())
                held[&f].push_back(shownCaption(c->mnemonicCaption()).trimmed());
            return true;
        });
        // A radio button is labelled by the captioned frame it lies in,
        // which a reader says as its group: the descriptions place some
        // over a frame as the page's children.
        if (c->kindId() == desc::KindId::RadioButton && c->widget())
            forFramesAround(index, *c, [&](TGroupBox& f) {
                if (f.caption().isEmpty())
                    return true;
                setGroupLabel(*c->widget(), *f.widget());
                return false;
            });
    }
    for (TGroupBox* frame : framed.frames) {
        const auto names = held.find(frame);
        QWidget* w = frame->widget();
        if (names != held.end() && w && w->accessibleName().isEmpty() && !holdingOwn.count(frame) &&
            reachedByArrows(*frame))
            w->setAccessibleName(names->second.join(QStringLiteral(", ")));
    }
}

} // namespace

void nameForAssistiveTechnology(TForm& form, const std::vector<PurposeName>& purposes)
{
    nameByFrames(form);
    for (const PurposeName& p : purposes)
        if (Control* c = p.control(); c && c->widget())
            c->widget()->setAccessibleName(p.name);
}

} // namespace quelt
