// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/Windowed.h"

#include <QComboBox>

namespace quelt::workarounds {
class EmptyComboList;
}

namespace quelt {

// An edit field with a drop-down list (csDropDown). No item is selected at
// first; picking an item puts its text into the field; typed text stays
// exactly as typed, up to the length limit.
class TComboBox : public Windowed<QComboBox> {
public:
    TComboBox(const desc::KindInfo& kind, QWidget* parent);

    // The longest text that may be typed: MaxLength 1 to 255, else 255.
    static int lengthLimit(std::int64_t maxLength) { return maxLength >= 1 && maxLength <= 255 ? int(maxLength) : 255; }
    int dropDownCount() const { return dropDownCount_; }
    // The rows the open list shows: as many as it has items, at most DropDownCount, at least one.
    int visibleRows() const;

    bool takesTypedCharacters() const override { return true; }
    bool usesArrowKeys() const override { return true; }
    bool hasDropDownList() const override { return true; }
    void closeDropDownList() override { hidePopup(); }

    void applySetting(desc::SettingId id, const desc::Value& value) override;
    void realise(const BuildScale& scale) override;

    void showPopup() override;
    void hidePopup() override;

    // True while the focus comes or goes: the edit field's text is then
    // selected or unselected by the move, not by the user.
    bool focusMoving() const { return focusMoving_; }

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    std::vector<QString> items_;
    QString text_;
    bool sorted_ = false;
    int dropDownCount_ = 8;
    workarounds::EmptyComboList* emptyList_ = nullptr;
    bool focusMoving_ = false;
};

} // namespace quelt
