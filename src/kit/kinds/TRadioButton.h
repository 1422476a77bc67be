// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/ButtonLike.h"

#include <QRadioButton>

namespace quelt {

// A circular option button. Radio buttons with the same parent form one
// group; the checked one is the group's only Tab stop.
class TRadioButton : public ButtonLike<QRadioButton> {
public:
    TRadioButton(const desc::KindInfo& kind, QWidget* parent);

    bool checksWhenArrowedTo() const override { return true; }
    void fireMnemonic() override { takeFocus(Qt::ShortcutFocusReason); }

    void applySetting(desc::SettingId id, const desc::Value& value) override;
    // Only the checked button of a group is a Tab stop, whatever the description says.
    void setTabStop(bool) override { Control::setTabStop(isChecked()); }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // A click checks it; it never unchecks it.
    void nextCheckState() override;

private:
    void uncheckSiblings();
};

} // namespace quelt
