// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/accessibility/ComboBoxAccessible.h"

#include "kit/kinds/TComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace quelt {

// Presents a combo box as a parent of its list, child 0, and of its line edit, child 1, where it
// has one. The count, the lookup by index and the reverse lookup have to agree on that numbering.
// The current text is its value, and its actions open or close the list.
ComboBoxAccessible::ComboBoxAccessible(TComboBox* combo)
    : GuardedWidgetAccessible(combo, QAccessible::ComboBox), combo_(combo)
{}

int ComboBoxAccessible::childCount() const { return combo_->lineEdit() ? 2 : 1; }

QAccessibleInterface* ComboBoxAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(combo_->view());
    if (index == 1 && combo_->lineEdit())
        return QAccessible::queryAccessibleInterface(combo_->lineEdit());
    return nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    if (child->object() == combo_->view())
        return 0;
    return combo_->lineEdit() && child->object() == combo_->lineEdit() ? 1 : -1;
}

QString ComboBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return combo_->currentText();
    return QAccessibleWidget::text(t);
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    // The same test doAction() makes, so the state a reader is told matches what the next action
    // will do.
    s.expanded = combo_->view()->isVisible();
    s.editable = combo_->isEditable();
    return s;
}

QStringList ComboBoxAccessible::actionNames() const { return {showMenuAction(), pressAction()}; }

void ComboBoxAccessible::doAction(const QString& name)
{
    // Either name toggles the list: closed it opens, open it closes. Other names end here instead
    // of reaching the base class, in step with actionNames(), which offers these two.
    if (refused() || (name != showMenuAction() && name != pressAction()))
        return;
    if (combo_->view()->isVisible())
        combo_->hidePopup();
    else
        combo_->showPopup();
}

} // namespace quelt
