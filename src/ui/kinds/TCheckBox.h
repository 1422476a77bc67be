#pragma once

#include "ui/kinds/Windowed.h"

#include <QCheckBox>

namespace quelt {

// A square option box. A click toggles it between unchecked and checked;
// only with AllowGrayed does it pass through the grayed state.
class TCheckBox : public Windowed<QCheckBox> {
public:
    TCheckBox(const desc::KindInfo& kind, QWidget* parent);

    QString caption() const { return caption_; }

    bool actsOnSpace() const override { return true; }
    QString mnemonicCaption() const override { return caption_; }
    void fireMnemonic() override;
    void performClick() override { click(); }

    void applySetting(std::string_view name, const desc::Value& value) override;

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QString caption_;
    bool allowGrayed_ = false;
};

} // namespace quelt
