// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/accessibility/ButtonAccessible.h"

namespace quelt {

class TComboBox;

// A combo box named by the frame it sits in, its text as its value (Qt's
// own interface names it by its text on this platform).
class ComboBoxAccessible : public GuardedWidgetAccessible {
public:
    explicit ComboBoxAccessible(TComboBox* combo);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    TComboBox* combo_;
};

} // namespace quelt
