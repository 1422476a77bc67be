// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QRect>

#include <unordered_map>
#include <vector>

namespace quelt {

// Rectangles by where they lie: each in the squares of a grid it covers, so
// that a query meets only the rectangles near it, and the cost of laying out
// many controls side by side stays linear. A rectangle over more squares
// than `mostCells` is kept aside and met by every query.
class RectIndex {
public:
    explicit RectIndex(int cellSize = 128, long long mostCells = 100) : cell_(cellSize), mostCells_(mostCells) {}

    // `margin` squares more on every side: empty and reversed rectangles lie inside too.
    void insert(const QRect& r, int index, int margin = 0)
    {
        const QRect span = spanOf(r, margin);
        if ((long long)(span.width()) * span.height() > mostCells_) {
            large_.push_back(index);
            return;
        }
        for (int y = span.top(); y <= span.bottom(); ++y)
            for (int x = span.left(); x <= span.right(); ++x)
                cells_[key(x, y)].push_back(index);
    }

    // Calls visit(index) for the rectangles in the squares `r` touches and
    // for every large one (an index may come more than once), until visit
    // returns true; whether one did.
    template <class Visit>
    bool any(const QRect& r, Visit visit) const
    {
        for (int index : large_)
            if (visit(index))
                return true;
        const QRect span = spanOf(r, 0);
        for (int y = span.top(); y <= span.bottom(); ++y)
            for (int x = span.left(); x <= span.right(); ++x)
                if (auto it = cells_.find(key(x, y)); it != cells_.end())
                    for (int index : it->second)
                        if (visit(index))
                            return true;
        return false;
    }

private:
    int cell_;
    long long mostCells_;
    std::vector<int> large_;
    std::unordered_map<unsigned long long, std::vector<int>> cells_;

    int cellOf(int v) const { return v >= 0 ? v / cell_ : -((-(v + 1)) / cell_) - 1; }
    QRect spanOf(const QRect& r, int margin) const
    {
        const QRect n = r.normalized();
        return QRect(
            QPoint(cellOf(n.left()) - margin, cellOf(n.top()) - margin),
            QPoint(cellOf(std::max(n.left(), n.right())) + margin, cellOf(std::max(n.top(), n.bottom())) + margin));
    }
    static unsigned long long key(int x, int y) { return (unsigned long long)(unsigned(x)) << 32 | unsigned(y); }
};

} // namespace quelt
