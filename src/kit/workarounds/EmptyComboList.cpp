// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/workarounds/EmptyComboList.h"

#include <QKeyEvent>
#include <QPainter>

namespace quelt::workarounds {

// The popup paints its own frame and blank row and closes by hiding, so one object can be opened
// again and again.
EmptyComboList::EmptyComboList(QWidget* owner) : QWidget(owner, Qt::Popup)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void EmptyComboList::openBelow(const QWidget& combo)
{
    const int rowHeight = combo.fontMetrics().height() + 3;
    // Two more pixels hold the top and bottom border lines: a font height of 14 gives a row of 17,
    // a popup of 19.
    setGeometry(QRect(combo.mapToGlobal(QPoint(0, combo.height())), QSize(combo.width(), rowHeight + 2)));
    show();
}

void EmptyComboList::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::WindowText));
    // A one-pixel outline reaches one pixel past the rectangle's size; unshrunk, its right and
    // bottom lines would be clipped.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void EmptyComboList::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
    case Qt::Key_Up:
    case Qt::Key_Down: hide(); break;
    default: break;
    }
}

} // namespace quelt::workarounds
