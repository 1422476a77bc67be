// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/model/Control.h"

namespace quelt {

// A drawn rectangle.
class TShape : public Control {
public:
    explicit TShape(const desc::KindInfo& kind) : Control(kind) {}

    QColor brushColour() const { return brushColour_; }
    QColor penColour() const { return penColour_; }
    bool penClear() const { return penClear_; }

    void applySetting(desc::SettingId id, const desc::Value& value) override;
    void paint(QPainter& painter) const override;

private:
    QColor brushColour_{Qt::white};
    bool brushClear_ = false;
    QColor penColour_{Qt::black};
    int penWidth_ = 1;
    // Set only by the psClear style. paint() treats a clear pen and a pen width of zero or less
    // alike: no outline, and a fill one pixel short on the right and bottom.
    bool penClear_ = false;
};

} // namespace quelt
