// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/Windowed.h"

#include <QKeySequence>

namespace quelt {

// What the three kinds on Qt's buttons share: a caption whose "&" marks the
// mnemonic, Space acting on them while focused, a click as by the mouse.
template <class Base>
class ButtonLike : public Windowed<Base> {
public:
    using Windowed<Base>::Windowed;

    QString caption() const { return caption_; }

    bool actsOnSpace() const override { return true; }
    QString mnemonicCaption() const override { return caption_; }
    void performClick() override { this->click(); }

    void applySetting(desc::SettingId id, const desc::Value& v) override
    {
        if (id != desc::SettingId::Caption) {
            Control::applySetting(id, v);
            return;
        }
        caption_ = QString::fromStdString(v.asString());
        this->setText(caption_);
        // Mnemonics are the key router's, not Qt shortcuts.
        this->setShortcut(QKeySequence());
    }

private:
    QString caption_;
};

} // namespace quelt
