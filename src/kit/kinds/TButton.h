// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/ButtonLike.h"

#include <QPushButton>

namespace quelt {

// A push button. A click sets the window's modal result to the button's
// ModalResult, then runs OnClick.
class TButton : public ButtonLike<QPushButton> {
public:
    TButton(const desc::KindInfo& kind, QWidget* parent);

    int modalResult() const { return modalResult_; }

    bool isButton() const override { return true; }
    bool isDefaultButton() const override { return default_; }
    bool isCancelButton() const override { return cancel_; }
    void fireMnemonic() override { performClick(); }

    void applySetting(desc::SettingId id, const desc::Value& value) override;
    void bindEvent(desc::SettingId event, Handler handler) override;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int modalResult_ = 0;
    bool default_ = false;
    bool cancel_ = false;
    Handler onClick_;

    void clicked();
};

} // namespace quelt
