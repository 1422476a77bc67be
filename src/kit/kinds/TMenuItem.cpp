// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TMenuItem.h"

#include "kit/input/ShortCut.h"
#include "kit/model/Exception.h"

#include <QAction>
#include <QMenu>

namespace quelt {

namespace {

// An item's action knows its item, so that what finds the action (assistive
// technology, through Qt's menus) finds the caption and shortcut too.
class ItemAction : public QAction {
public:
    explicit ItemAction(TMenuItem* item) : item_(item) {}
    TMenuItem* item() const { return item_; }

private:
    TMenuItem* item_;
};

} // namespace

TMenuItem::TMenuItem(const desc::KindInfo& kind) : Control(kind), action_(std::make_unique<ItemAction>(this))
{
    QObject::connect(action_.get(), &QAction::triggered, action_.get(), [this] {
        if (onClick_ && enabled())
            onClick_(this);
    });
}

TMenuItem::~TMenuItem() { delete menu_; }

TMenuItem* TMenuItem::ofAction(const QObject* object)
{
    auto* action = dynamic_cast<const ItemAction*>(object);
    return action ? action->item() : nullptr;
}

QMenu* TMenuItem::subMenu(QWidget* parentWidget)
{
    if (!menu_) {
        menu_ = new QMenu(parentWidget);
        action_->setMenu(menu_);
    }
    return menu_;
}

bool TMenuItem::enabled() const { return enabledSetting_ && windowEnabled_ && action_->isEnabled(); }

void TMenuItem::setWindowEnabled(bool enabled)
{
    if (windowEnabled_ == enabled)
        return;
    windowEnabled_ = enabled;
    updateEnabled();
}

void TMenuItem::updateEnabled() { action_->setEnabled(enabledSetting_ && windowEnabled_); }

void TMenuItem::choose()
{
    if (enabled() && !isSeparator())
        action_->trigger();
}

void TMenuItem::updateText()
{
    action_->setSeparator(isSeparator());
    // The shortcut stands after the caption, in the menu's shortcut column.
    const QString keys = shortCutText(shortCut_);
    action_->setText(keys.isEmpty() ? caption_ : caption_ + u'\t' + keys);
}

void TMenuItem::applySetting(desc::SettingId id, const desc::Value& v)
{
    using S = desc::SettingId;
    switch (id) {
    case S::Caption:
        caption_ = QString::fromStdString(v.asString());
        updateText();
        return;
    case S::ShortCut: {
        const int code = int(v.asInteger());
        if (code != 0 && !decodeShortCut(code))
            throw Exception(QStringLiteral("the code ") + QString::number(code) + QStringLiteral(" names no key"));
        shortCut_ = code;
        updateText();
        return;
    }
    case S::Enabled:
        enabledSetting_ = v.asBoolean();
        updateEnabled();
        return;
    case S::Visible: action_->setVisible(v.asBoolean()); return;
    case S::Checked:
        // Only a checked entry shows a mark; choosing an entry never checks it.
        action_->setCheckable(v.asBoolean());
        action_->setChecked(v.asBoolean());
        return;
    // No entry is ever checked, so neither changes what the user sees.
    case S::RadioItem:
    case S::GroupIndex:
    case S::HelpContext: return;
    default: Control::applySetting(id, v);
    }
}

void TMenuItem::bindEvent(desc::SettingId event, Handler handler)
{
    if (event == desc::SettingId::OnClick)
        onClick_ = std::move(handler);
    else
        Control::bindEvent(event, std::move(handler));
}

} // namespace quelt
