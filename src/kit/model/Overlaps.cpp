// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/model/Overlaps.h"

#include "kit/model/Control.h"
#include "kit/model/RectIndex.h"
#include "kit/workarounds/NoSiblingSearch.h"

#include <QWidget>

namespace quelt {

namespace {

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
    // Squares about a small control's size; a control over more than 16 of them is met by every query.
    RectIndex later(32, 16);
    for (std::size_t i = rects.size(); i-- > 0;) {
        const QRect& r = rects[i];
        if (r.isEmpty())
            continue;
        covered[i] = later.any(r, [&](int j) { return rects[std::size_t(j)].intersects(r); });
        later.insert(r, int(i));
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
