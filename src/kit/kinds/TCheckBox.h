// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/ButtonLike.h"

#include <QCheckBox>

namespace quelt {

// A square option box. A click toggles it between unchecked and checked;
// only with AllowGrayed does it pass through the grayed state.
class TCheckBox : public ButtonLike<QCheckBox> {
public:
    TCheckBox(const desc::KindInfo& kind, QWidget* parent);

    void fireMnemonic() override;

    void applySetting(desc::SettingId id, const desc::Value& value) override;

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    bool allowGrayed_ = false;
};

} // namespace quelt
