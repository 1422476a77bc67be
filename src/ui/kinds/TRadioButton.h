#pragma once

#include "ui/kinds/Windowed.h"

#include <QRadioButton>

namespace quelt {

// A circular option button. Radio buttons with the same parent form one
// group; the checked one is the group's only Tab stop.
class TRadioButton : public Windowed<QRadioButton> {
public:
    TRadioButton(const desc::KindInfo& kind, QWidget* parent);

    QString caption() const { return caption_; }

    bool actsOnSpace() const override { return true; }
    bool checksWhenArrowedTo() const override { return true; }
    QString mnemonicCaption() const override { return caption_; }
    void fireMnemonic() override { takeFocus(Qt::ShortcutFocusReason); }
    void performClick() override { click(); }

    void applySetting(std::string_view name, const desc::Value& value) override;
    // Only the checked button of a group is a Tab stop, whatever the description says.
    void setTabStop(bool) override { Control::setTabStop(isChecked()); }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // A click checks it; it never unchecks it.
    void nextCheckState() override;

private:
    QString caption_;

    void uncheckSiblings();
};

} // namespace quelt
