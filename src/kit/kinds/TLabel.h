// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/model/Control.h"

namespace quelt {

// A drawn line of static text.
class TLabel : public Control {
public:
    explicit TLabel(const desc::KindInfo& kind) : Control(kind) {}

    QString caption() const { return caption_; }
    // How the caption is drawn within the bounds.
    int textFlags() const;
    void setCaption(const QString& caption);
    bool transparent() const { return transparent_; }
    // The size of the caption in the label's font, as AutoSize fits it.
    QSize measuredSize() const;

    QString mnemonicCaption() const override { return showAccelChar_ ? caption_ : QString(); }
    void fireMnemonic() override;

    void applySetting(desc::SettingId id, const desc::Value& value) override;
    void realise(const BuildScale& scale) override;
    void resolveReference(desc::SettingId setting, Control* target) override;
    void paint(QPainter& painter) const override;

private:
    QString caption_;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
    bool transparent_ = false;
    bool built_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    Control* focusControl_ = nullptr;
};

} // namespace quelt
