// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/accessibility/ContainerAccessible.h"

#include "kit/input/Mnemonic.h"
#include "kit/kinds/TLabel.h"
#include "kit/kinds/TTabSheet.h"
#include "kit/model/Control.h"
#include "kit/model/TForm.h"

#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace quelt {

// Presents a container widget as its real widget children followed by the labels it paints.
// ContainerAccessible's constructor sorts the owner's labels and groups them into blocks once;
// childCount, child and indexOfChild then place block i at the widget child count plus i. The
// interface of a block is made on first request through texts_ and reads captions, bounds and
// visibility from its labels at each call. The blocks hold plain label pointers, so the labels
// must outlive these interfaces.
bool isFrame(const Control& c)
{
    return c.kindId() == desc::KindId::GroupBox || c.kindId() == desc::KindId::RadioGroup;
}

QWindow* DrawnTextAccessible::window() const { return host_ ? host_->window()->windowHandle() : nullptr; }

QAccessibleInterface* DrawnTextAccessible::parent() const
{
    return host_ ? QAccessible::queryAccessibleInterface(host_) : nullptr;
}

QString DrawnTextAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !host_)
        return {};
    // Hidden labels are left out at each call, so the name follows what is shown without the
    // blocks being rebuilt.
    QStringList lines;
    for (const TLabel* label : block_)
        if (label->visibleSetting())
            lines.push_back(shownCaption(label->caption()).trimmed());
    return lines.join(u' ');
}

QRect DrawnTextAccessible::rect() const
{
    if (!host_)
        return {};
    // Starts null, and uniting with a null rectangle gives the other one, so the first visible
    // label sets the bounds.
    QRect bounds;
    for (const TLabel* label : block_)
        if (label->visibleSetting())
            bounds |= label->bounds();
    return bounds.isEmpty() ? QRect() : QRect(host_->mapToGlobal(bounds.topLeft()), bounds.size());
}

QAccessible::State DrawnTextAccessible::state() const
{
    QAccessible::State s;
    const auto shown = [](const TLabel* l) { return l->visibleSetting(); };
    // One visible label keeps the block visible and, below, one enabled label keeps it enabled.
    s.invisible = !host_ || !host_->isVisible() || std::none_of(block_.begin(), block_.end(), shown);
    s.disabled = std::none_of(block_.begin(), block_.end(), [](const TLabel* l) { return l->enabledSetting(); });
    return s;
}

ContainerAccessible::ContainerAccessible(QWidget* widget, Control* owner, QAccessible::Role role)
    : GuardedWidgetAccessible(widget, role), owner_(owner)
{
    std::vector<const TLabel*> labels;
    for (Control* c : owner->childControls())
        if (auto* label = dynamic_cast<TLabel*>(c))
            labels.push_back(label);
    // Read from top to bottom, whatever order the description lists them in.
    std::stable_sort(labels.begin(), labels.end(), [](const TLabel* a, const TLabel* b) {
        return std::pair(a->bounds().top(), a->bounds().left()) < std::pair(b->bounds().top(), b->bounds().left());
    });
    // The blocks that a later line may continue, by the left edge they share:
    // lines come from top to bottom, so one left too far behind never is.
    std::unordered_map<int, std::vector<std::size_t>> open;
    for (const TLabel* label : labels) {
        const QRect line = label->bounds();
        const auto gapTo = [&](std::size_t b) {
            // Measured from the last label of the block: one at top 10 with height 16 ends at 26,
            // so a line at top 30 has a gap of 4 and joins, while one at top 42 has a gap of 16,
            // not below 16, and starts a new block.
            const QRect above = blocks_[b].back()->bounds();
            return std::pair(line.top() - (above.top() + above.height()), above.height());
        };
        std::vector<std::size_t>& candidates = open[line.left()];
        std::erase_if(candidates, [&](std::size_t b) { return gapTo(b).first >= gapTo(b).second; });
        // The block it continues, if any: another block may lie between, beside it.
        const auto block = std::find_if(candidates.rbegin(), candidates.rend(), [&](std::size_t b) {
            const auto [gap, height] = gapTo(b);
            // A negative gap means the line overlaps that label; the block stays a candidate,
            // since a lower line may still continue it.
            return gap >= 0 && gap < height;
        });
        if (block != candidates.rend()) {
            blocks_[*block].push_back(label);
        } else {
            // Taken before the push below, the size is the new block's index; an index stays good
            // when blocks_ grows, where a pointer might not.
            candidates.push_back(blocks_.size());
            blocks_.push_back({label});
        }
    }
}

int ContainerAccessible::childCount() const { return QAccessibleWidget::childCount() + int(blocks_.size()); }

QAccessibleInterface* ContainerAccessible::child(int index) const
{
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    const std::size_t i = std::size_t(index - widgets);
    // With 3 widget children, index 4 is block 1; an index past the last block gives null.
    return texts_.get(i, blocks_.size(), [&] { return new DrawnTextAccessible(widget(), blocks_[i]); });
}

int ContainerAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const int i = texts_.indexOf(child);
    return i >= 0 ? QAccessibleWidget::childCount() + i : QAccessibleWidget::indexOfChild(child);
}

QString ContainerAccessible::text(QAccessible::Text t) const
{
    // A frame is named by its caption (or what the build named it), a page by its tab's text.
    if (t == QAccessible::Name && !dynamic_cast<const TForm*>(owner_)) {
        if (auto* page = dynamic_cast<const TTabSheet*>(owner_))
            return page->caption();
        const QString given = widget()->accessibleName();
        return given.isEmpty() ? shownCaption(owner_->mnemonicCaption()) : given;
    }
    return QAccessibleWidget::text(t);
}

} // namespace quelt
