// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TEdit.h"

#include "kit/look/InstalledFonts.h"

namespace quelt {

// Strong focus lets both Tab and a mouse click give the field the focus.
TEdit::TEdit(const desc::KindInfo& kind, QWidget* parent) : Windowed<QLineEdit>(kind, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    look::drawTypedText(*this);
}

void TEdit::applySetting(desc::SettingId id, const desc::Value& v)
{
    using S = desc::SettingId;
    switch (id) {
    case S::Text: setText(QString::fromStdString(v.asString())); return;
    case S::ReadOnly: setReadOnly(v.asBoolean()); return;
    case S::MaxLength: {
        // 0 is no limit of the kind's own; Qt's field holds 32767 characters at most.
        const auto n = v.asInteger();
        // Zero, negative and larger values all become 32767, tested before the cast so that it
        // never narrows: 40 stays 40, 40000 gives 32767.
        setMaxLength(n <= 0 || n > 32767 ? 32767 : int(n));
        return;
    }
    case S::BorderStyle: setFrame(v.asIdentifier() != "bsNone"); return;
    // Only stored here; realise reads it, so a later change does not resize the field by itself.
    case S::AutoSize: autoSize_ = v.asBoolean(); return;
    default: Control::applySetting(id, v);
    }
}

void TEdit::realise(const BuildScale& scale)
{
    Control::realise(scale);
    // The height follows the font.
    if (autoSize_) {
        // Only the height is replaced; position and width stay as they were.
        QRect r = bounds();
        r.setHeight(scale.fieldHeight);
        setBounds(r);
    }
}

} // namespace quelt
