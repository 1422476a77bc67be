// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/model/Control.h"

#include <memory>

class QAction;
class QMenu;

namespace quelt {

// One menu title or menu entry.
class TMenuItem : public Control {
public:
    explicit TMenuItem(const desc::KindInfo& kind);
    ~TMenuItem() override;

    QAction* action() const { return action_.get(); }
    // The item whose action `object` is; null for any other object.
    static TMenuItem* ofAction(const QObject* object);
    // The drop-down menu of a title or of an entry with entries of its own.
    QMenu* subMenu(QWidget* parentWidget);
    QMenu* existingSubMenu() const { return menu_; }

    QString caption() const { return caption_; }
    int shortCut() const { return shortCut_; }
    bool isSeparator() const { return caption_ == QStringLiteral("-"); }
    // Whether it can be chosen: enabled itself, and its window enabled.
    bool enabled() const;
    void setWindowEnabled(bool enabled);

    // Chooses the entry as a click would; a disabled entry cannot be chosen.
    void choose();

    QString mnemonicCaption() const override { return caption_; }

    void applySetting(desc::SettingId id, const desc::Value& value) override;
    void bindEvent(desc::SettingId event, Handler handler) override;

private:
    std::unique_ptr<QAction> action_;
    QMenu* menu_ = nullptr;
    QString caption_;
    int shortCut_ = 0;
    Handler onClick_;
    bool enabledSetting_ = true;
    bool windowEnabled_ = true;

    void updateText();
    void updateEnabled();
};

} // namespace quelt
