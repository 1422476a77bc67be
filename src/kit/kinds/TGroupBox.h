// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/Windowed.h"

namespace quelt {

// A windowed etched frame that holds other controls. Its inside is filled
// with its colour, so it hides drawn controls of its parent beneath it.
class TGroupBox : public Windowed<QWidget> {
public:
    TGroupBox(const desc::KindInfo& kind, QWidget* parent);

    QString caption() const { return caption_; }

    QWidget* childHost() override { return this; }
    QString mnemonicCaption() const override { return caption_; }
    void fireMnemonic() override;

    void applySetting(desc::SettingId id, const desc::Value& value) override;
    void setTabStop(bool) override {} // a frame is never a Tab stop

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
};

} // namespace quelt
