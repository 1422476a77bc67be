// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/Windowed.h"

#include <QLineEdit>

namespace quelt {

// A single-line text field.
class TEdit : public Windowed<QLineEdit> {
public:
    TEdit(const desc::KindInfo& kind, QWidget* parent);

    bool takesTypedCharacters() const override { return true; }
    bool usesArrowKeys() const override { return true; }

    void applySetting(desc::SettingId id, const desc::Value& value) override;
    void realise(const BuildScale& scale) override;

private:
    // On unless the description turns it off. Read only in realise, where it decides whether the
    // scale's field height replaces the height the field already has.
    bool autoSize_ = true;
};

} // namespace quelt
