#include "kit/accessibility/AccessibleNames.h"

#include "kit/accessibility/ContainerAccessible.h"
#include "kit/input/Mnemonic.h"
#include "kit/kinds/TGroupBox.h"
#include "kit/kinds/TTabSheet.h"
#include "kit/model/Control.h"
#include "kit/model/TForm.h"

#include <QWidget>

#include <algorithm>
#include <unordered_map>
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

void collect(Control& c, std::vector<Control*>& fields, std::vector<const TGroupBox*>& frames)
{
    for (Control* child : c.childControls()) {
        const desc::KindId kind = child->kindId();
        if (kind == desc::KindId::ComboBox || kind == desc::KindId::Edit || kind == desc::KindId::StringGrid)
            fields.push_back(child);
        else if (auto* frame = isFrame(*child) ? dynamic_cast<const TGroupBox*>(child) : nullptr)
            frames.push_back(frame);
        collect(*child, fields, frames);
    }
}

// The frames by where they lie: each in the squares of a grid it covers, so
// that a field is compared only with the frames over its top-left corner.
class FrameIndex {
public:
    // Few fields and frames are compared each with each, sparing the grid.
    FrameIndex(const std::vector<const TGroupBox*>& frames, std::size_t fields)
        : few_(fields * frames.size() <= kFewPairs)
    {
        placed_.reserve(frames.size());
        for (const TGroupBox* frame : frames) {
            const Placement at = placementOf(*frame);
            const int index = int(placed_.size());
            placed_.push_back({frame, at, at.bounds.width() * at.bounds.height()});
            if (few_)
                continue;
            // A square beyond each edge, so that empty and reversed bounds lie inside too.
            const QRect r = at.bounds.normalized();
            const int left = cell(r.left()) - 1, right = cell(std::max(r.left(), r.right())) + 1;
            const int top = cell(r.top()) - 1, bottom = cell(std::max(r.top(), r.bottom())) + 1;
            if (qint64(right - left + 1) * (bottom - top + 1) > kMostCells) {
                large_.push_back(index);
                continue;
            }
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x)
                    cells_[{at.space, x, y}].push_back(index);
        }
    }

    // The smallest frame of the field's page that holds it whole; of equal
    // ones the first in description order.
    const TGroupBox* innermostAround(const Placement& field) const
    {
        const Placed* best = nullptr;
        auto consider = [&](int index) {
            const Placed& f = placed_[std::size_t(index)];
            if (f.at.space == field.space && f.at.bounds.contains(field.bounds) &&
                (!best || f.area < best->area || (f.area == best->area && &f < best)))
                best = &f;
        };
        if (few_) {
            for (std::size_t index = 0; index < placed_.size(); ++index)
                consider(int(index));
            return best ? best->frame : nullptr;
        }
        const QPoint corner = field.bounds.normalized().topLeft();
        if (auto it = cells_.find({field.space, cell(corner.x()), cell(corner.y())}); it != cells_.end())
            for (int index : it->second)
                consider(index);
        for (int index : large_)
            consider(index);
        return best ? best->frame : nullptr;
    }

private:
    static constexpr std::size_t kFewPairs = 4096; // fields times frames
    static constexpr int kCell = 128;              // pixels
    static constexpr qint64 kMostCells = 100;      // a frame over more squares is compared with every field
    static int cell(int v) { return v >= 0 ? v / kCell : -((-v + kCell - 1) / kCell); }

    struct Placed {
        const TGroupBox* frame;
        Placement at;
        int area;
    };
    struct Key {
        const Control* space;
        int x, y;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const
        {
            return std::hash<const void*>()(k.space) ^ (std::size_t(unsigned(k.x)) * 0x9E3779B1u) ^
                   (std::size_t(unsigned(k.y)) << 32);
        }
    };
    const bool few_;
    std::vector<Placed> placed_;
    std::vector<int> large_;
    std::unordered_map<Key, std::vector<int>, KeyHash> cells_;
};

void nameFieldsByFrames(TForm& form)
{
    std::vector<Control*> fields;
    std::vector<const TGroupBox*> frames;
    collect(form, fields, frames);
    if (fields.empty() || frames.empty())
        return;
    const FrameIndex index(frames, fields.size());
    for (Control* field : fields) {
        QWidget* w = field->widget();
        if (!w || !w->accessibleName().isEmpty())
            continue;
        // A frame without a caption names nothing; the window names such a field by its purpose.
        if (const TGroupBox* innermost = index.innermostAround(placementOf(*field)))
            w->setAccessibleName(shownCaption(innermost->caption()));
    }
}

} // namespace

void nameForAssistiveTechnology(TForm& form, const std::vector<PurposeName>& purposes)
{
    nameFieldsByFrames(form);
    for (const PurposeName& p : purposes)
        if (Control* c = p.control(); c && c->widget())
            c->widget()->setAccessibleName(p.name);
}

} // namespace quelt
