// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/TGroupBox.h"

namespace quelt {

class TRadioButton;

// A group box that makes one radio button per item. Without items it is an
// opaque frame that groups nothing, not even radio buttons lying over it.
class TRadioGroup : public TGroupBox {
public:
    TRadioGroup(const desc::KindInfo& kind, QWidget* parent) : TGroupBox(kind, parent) {}

    const std::vector<TRadioButton*>& buttons() const { return buttons_; }
    int itemIndex() const;

    QWidget* childHost() override { return nullptr; }
    void applySetting(desc::SettingId id, const desc::Value& value) override;
    void realise(const BuildScale& scale) override;

private:
    std::vector<std::string> items_;
    int columns_ = 1;
    int itemIndex_ = -1;
    std::vector<TRadioButton*> buttons_;
};

} // namespace quelt
