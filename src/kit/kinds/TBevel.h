// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/model/Control.h"

namespace quelt {

// A drawn one-pixel relief outline along the control's bounds.
class TBevel : public Control {
public:
    explicit TBevel(const desc::KindInfo& kind) : Control(kind) {}

    void applySetting(desc::SettingId id, const desc::Value& value) override;
    void paint(QPainter& painter) const override;

private:
    bool raised_ = false;
};

} // namespace quelt
