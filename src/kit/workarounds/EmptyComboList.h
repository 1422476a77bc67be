// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QWidget>

namespace quelt::workarounds {

// Qt opens no list for a combo box without items (QComboBox::showPopup
// returns at once); the kind opens this instead: one empty row, nothing to
// pick, closed by a click or by the keys that close a list.
class EmptyComboList : public QWidget {
public:
    explicit EmptyComboList(QWidget* owner);

    // Opens below `combo`, as wide as it, one row of its font high.
    void openBelow(const QWidget& combo);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override { hide(); }
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace quelt::workarounds
