// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/TButton.h"

namespace quelt {

// A push button that also shows a picture; pixels of the picture's
// bottom-left colour are transparent.
class TBitBtn : public TButton {
public:
    TBitBtn(const desc::KindInfo& kind, QWidget* parent);

    const QPixmap& glyph() const { return glyph_; }

    void applySetting(desc::SettingId id, const desc::Value& value) override;
    void realise(const BuildScale& scale) override;

private:
    QImage picture_;
    QPixmap glyph_;
    int numGlyphs_ = 1;
};

} // namespace quelt
