#pragma once

#include "ui/kinds/Windowed.h"

#include <QPushButton>

namespace quelt {

// A push button. A click sets the window's modal result to the button's
// ModalResult, then runs OnClick.
class TButton : public Windowed<QPushButton> {
public:
    TButton(const desc::KindInfo& kind, QWidget* parent);

    int modalResult() const { return modalResult_; }
    QString caption() const { return caption_; }

    bool isButton() const override { return true; }
    bool actsOnSpace() const override { return true; }
    bool isDefaultButton() const override { return default_; }
    bool isCancelButton() const override { return cancel_; }
    QString mnemonicCaption() const override { return caption_; }
    void fireMnemonic() override { performClick(); }
    void performClick() override { click(); }

    void applySetting(std::string_view name, const desc::Value& value) override;
    void bindEvent(std::string_view event, Handler handler) override;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // The default look: a black frame, the bevel inside it.
    void lookDefault(bool on);

    QString caption_;
    int modalResult_ = 0;
    bool default_ = false;
    bool cancel_ = false;
    Handler onClick_;

    void clicked();
};

} // namespace quelt
