// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TRadioButton.h"

#include "kit/workarounds/UncheckAlone.h"

namespace quelt {

TRadioButton::TRadioButton(const desc::KindInfo& kind, QWidget* parent) : ButtonLike<QRadioButton>(kind, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Grouped here, by parent only: Qt's own grouping also reaches into
    // radio buttons of frames inside the parent.
    setAutoExclusive(false);
    // A child window of its own: it covers what lies beneath and takes clicks anywhere in its bounds.
    setAutoFillBackground(true);
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            uncheckSiblings();
        setTabStop(isChecked());
    });
}

void TRadioButton::nextCheckState()
{
    if (!isChecked())
        setChecked(true);
}

void TRadioButton::uncheckSiblings()
{
    // Every check passes here, so the one checked before is the only other checked sibling.
    Control* parent = parentControl();
    if (!parent)
        return;
    if (auto* before = static_cast<TRadioButton*>(parent->checkedRadio()); before && before != this)
        workarounds::uncheckAlone(*before);
    parent->setCheckedRadio(this);
}

void TRadioButton::applySetting(desc::SettingId id, const desc::Value& v)
{
    using S = desc::SettingId;
    switch (id) {
    case S::Checked:
        setChecked(v.asBoolean());
        setTabStop(isChecked());
        return;
    case S::Alignment:
        // taLeftJustify puts the caption left of the circle.
        setLayoutDirection(v.asIdentifier() == "taLeftJustify" ? Qt::RightToLeft : Qt::LeftToRight);
        return;
    default: ButtonLike::applySetting(id, v);
    }
}

} // namespace quelt
