// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TCheckBox.h"

namespace quelt {

TCheckBox::TCheckBox(const desc::KindInfo& kind, QWidget* parent) : ButtonLike<QCheckBox>(kind, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // A child window of its own: it covers what lies beneath and takes clicks anywhere in its bounds.
    setAutoFillBackground(true);
}

void TCheckBox::applySetting(desc::SettingId id, const desc::Value& v)
{
    using S = desc::SettingId;
    switch (id) {
    case S::State: {
        const auto& s = v.asIdentifier();
        if (s == "cbGrayed")
            setTristate(true);
        setCheckState(s == "cbChecked" ? Qt::Checked : s == "cbGrayed" ? Qt::PartiallyChecked : Qt::Unchecked);
        return;
    }
    case S::Checked: setCheckState(v.asBoolean() ? Qt::Checked : Qt::Unchecked); return;
    case S::AllowGrayed: allowGrayed_ = v.asBoolean(); return;
    case S::Alignment:
        setLayoutDirection(v.asIdentifier() == "taLeftJustify" ? Qt::RightToLeft : Qt::LeftToRight);
        return;
    default: ButtonLike::applySetting(id, v);
    }
}

void TCheckBox::fireMnemonic()
{
    takeFocus(Qt::ShortcutFocusReason);
    performClick();
}

void TCheckBox::nextCheckState()
{
    // Unchecked goes to grayed only when allowed, grayed always to checked, checked to unchecked.
    switch (checkState()) {
    case Qt::Unchecked: setCheckState(allowGrayed_ ? Qt::PartiallyChecked : Qt::Checked); break;
    case Qt::PartiallyChecked: setCheckState(Qt::Checked); break;
    case Qt::Checked: setCheckState(Qt::Unchecked); break;
    }
}

} // namespace quelt
