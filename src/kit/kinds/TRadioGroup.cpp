// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TRadioGroup.h"

#include "kit/kinds/TRadioButton.h"
#include "kit/look/ClassicLook.h"

namespace quelt {

// These three are only stored; realise builds the buttons from them, so they may arrive in any
// order before it.
void TRadioGroup::applySetting(desc::SettingId id, const desc::Value& v)
{
    switch (id) {
    case desc::SettingId::ItemsStrings: items_ = v.asStringList(); return;
    case desc::SettingId::Columns: columns_ = int(v.asInteger()); return;
    case desc::SettingId::ItemIndex: itemIndex_ = int(v.asInteger()); return;
    default: TGroupBox::applySetting(id, v);
    }
}

// Asks the buttons, since itemIndex_ keeps only the described starting choice. Gives -1 when none
// is checked or none exists yet.
int TRadioGroup::itemIndex() const
{
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked())
            return int(i);
    return -1;
}

void TRadioGroup::realise(const BuildScale& scale)
{
    TGroupBox::realise(scale);
    if (items_.empty())
        return;
    // The buttons fill the frame below its caption line, column by column.
    const int line = look::lineHeight(controlFont());
    const int count = int(items_.size());
    // Rounded up, so the last column may be shorter: 5 items in 2 columns give 3 per column, then
    // 2.
    const int perColumn = (count + columns_ - 1) / columns_;
    const int buttonWidth = (width() - 10) / columns_;
    const int room = height() - line - 5;
    const int buttonHeight = room / perColumn;
    // Half the pixels left over by the division go above the first row: room 101 with 3 rows gives
    // height 33, remainder 2, one extra pixel.
    const int topMargin = line + 1 + (room % perColumn) / 2;
    const desc::KindInfo& kind = desc::kindInfo(desc::KindId::RadioButton);
    for (int i = 0; i < count; ++i) {
        auto* button = new TRadioButton(kind, this);
        button->attach(form(), this, QString());
        button->applySetting(desc::SettingId::Caption, desc::Value::string(items_[std::size_t(i)]));
        // With 3 per column, item 4 lands in column 1, row 1, both counted from 0.
        button->setGeometry(buttonWidth * (i / perColumn) + 8, buttonHeight * (i % perColumn) + topMargin, buttonWidth,
                            buttonHeight);
        button->setBounds(button->geometry());
        button->show();
        buttons_.push_back(button);
    }
    // An index outside the list, such as -1, leaves every button unchecked.
    if (itemIndex_ >= 0 && itemIndex_ < count)
        buttons_[std::size_t(itemIndex_)]->applySetting(desc::SettingId::Checked, desc::Value::boolean(true));
    sortTabOrder();
}

} // namespace quelt
