// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/model/Overlaps.h"

#include "kit/model/Control.h"
#include "kit/workarounds/NoSiblingSearch.h"

#include <QWidget>

#include <algorithm>

namespace quelt {

namespace {

// A rectangle spanning more cells than this is not put into the cells but
// kept aside and tried against every later query.
constexpr int kMaxCellsPerRect = 16;
constexpr int kMaxCellsPerSide = 64;
constexpr int kMinCellSize = 32;

class CellIndex {
public:
    explicit CellIndex(const QRect& box)
        : box_(box)
        , size_(std::max({kMinCellSize, box.width() / kMaxCellsPerSide + 1, box.height() / kMaxCellsPerSide + 1}))
        , columns_(box.width() / size_ + 1)
        , cells_(std::size_t(columns_) * std::size_t(box.height() / size_ + 1))
    {}

    bool intersectsAny(const std::vector<QRect>& rects, const QRect& r) const
    {
        const auto hits = [&](std::size_t j) { return rects[j].intersects(r); };
        if (std::any_of(large_.begin(), large_.end(), hits))
            return true;
        bool hit = false;
        forCells(
            r, [&](const std::vector<std::size_t>& cell) { hit = hit || std::any_of(cell.begin(), cell.end(), hits); });
        return hit;
    }

    void insert(const QRect& r, std::size_t index)
    {
        const QRect span = cellSpan(r);
        if (span.width() * span.height() > kMaxCellsPerRect) {
            large_.push_back(index);
            return;
        }
        forCells(r, [&](std::vector<std::size_t>& cell) { cell.push_back(index); });
    }

private:
    QRect box_;
    int size_;
    int columns_;
    std::vector<std::vector<std::size_t>> cells_;
    std::vector<std::size_t> large_;

    QRect cellSpan(const QRect& r) const
    {
        return QRect(QPoint((r.left() - box_.left()) / size_, (r.top() - box_.top()) / size_),
                     QPoint((r.right() - box_.left()) / size_, (r.bottom() - box_.top()) / size_));
    }

    template <class Visit>
    void forCells(const QRect& r, Visit visit)
    {
        const QRect span = cellSpan(r);
        for (int y = span.top(); y <= span.bottom(); ++y)
            for (int x = span.left(); x <= span.right(); ++x)
                visit(cells_[std::size_t(y) * std::size_t(columns_) + std::size_t(x)]);
    }
    template <class Visit>
    void forCells(const QRect& r, Visit visit) const
    {
        const_cast<CellIndex*>(this)->forCells(r, [&](const std::vector<std::size_t>& cell) { visit(cell); });
    }
};

bool isPage(QWidget* w)
{
    const auto* control = dynamic_cast<Control*>(w);
    return control && control->kindId() == desc::KindId::TabSheet;
}

void paintSubtreeInOrder(QWidget* w)
{
    workarounds::paintInStackingOrder(w);
    for (QObject* child : w->children())
        if (auto* cw = qobject_cast<QWidget*>(child); cw && !cw->isWindow())
            paintSubtreeInOrder(cw);
}

} // namespace

std::vector<bool> coveredByLater(const std::vector<QRect>& rects)
{
    std::vector<bool> covered(rects.size(), false);
    QRect box;
    for (const QRect& r : rects)
        box |= r; // empty ones are left out
    if (rects.size() < 2 || box.isEmpty())
        return covered;
    CellIndex index(box);
    for (std::size_t i = rects.size(); i-- > 0;) {
        if (rects[i].isEmpty())
            continue;
        covered[i] = index.intersectsAny(rects, rects[i]);
        index.insert(rects[i], i);
    }
    return covered;
}

void paintOverlapsInOrder(QWidget* host)
{
    // The controls among the host's children, in stacking order; every other
    // child is Qt's own part. Nothing beyond the largest widget Qt makes can
    // show, which also keeps the arithmetic in range.
    std::vector<QWidget*> controls;
    std::vector<QRect> rects;
    const QRect area(-QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX, 2 * QWIDGETSIZE_MAX, 2 * QWIDGETSIZE_MAX);
    for (QObject* child : host->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        if (dynamic_cast<Control*>(w) && !isPage(w)) {
            controls.push_back(w);
            rects.push_back(w->geometry() & area);
        }
    }
    const std::vector<bool> covered = coveredByLater(rects);
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (covered[i])
            paintSubtreeInOrder(controls[i]);
    for (QObject* child : host->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
            paintOverlapsInOrder(w);
}

} // namespace quelt
