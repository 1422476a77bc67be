/*
 * Presents a container's widgets and its drawn labels as one list of accessible children, widgets
 * first. The constructor gathers and sorts the labels once; a label's index in labels_ is also its
 * index in texts_, so child() and indexOfChild() have to apply the same offset. A label is
 * represented by a DrawnTextAccessible, which depends on the host widget for its window, its
 * parent and its place on the screen, and counts as invisible without one.
 */
#include "ui/accessibility/ContainerAccessible.h"

#include "ui/Control.h"
#include "ui/Mnemonic.h"
#include "ui/TForm.h"
#include "ui/kinds/TLabel.h"
#include "ui/kinds/TTabSheet.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace quelt {

bool isFrame(const Control& c)
{
    return c.kindId() == desc::KindId::GroupBox || c.kindId() == desc::KindId::RadioGroup;
}

QWindow* DrawnTextAccessible::window() const { return host_ ? host_->window()->windowHandle() : nullptr; }

QAccessibleInterface* DrawnTextAccessible::parent() const
{
    return host_ ? QAccessible::queryAccessibleInterface(host_) : nullptr;
}

QString DrawnTextAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && host_ ? shownCaption(label_->caption()) : QString();
}

QRect DrawnTextAccessible::rect() const
{
    if (!host_)
        return {};
    // The label's bounds are in the host's coordinates; only the corner needs mapping, as the size
    // stays the same.
    return QRect(host_->mapToGlobal(label_->bounds().topLeft()), label_->bounds().size());
}

QAccessible::State DrawnTextAccessible::state() const
{
    QAccessible::State s;
    s.invisible = !host_ || !host_->isVisible() || !label_->visibleSetting();
    s.disabled = !label_->enabledSetting();
    return s;
}

ContainerAccessible::ContainerAccessible(QWidget* widget, Control* owner, QAccessible::Role role)
    : QAccessibleWidget(widget, role), owner_(owner)
{
    // Only direct children are taken, not labels nested deeper.
    for (Control* c : owner->childControls())
        if (auto* label = dynamic_cast<TLabel*>(c))
            labels_.push_back(label);
    // Read from top to bottom, whatever order the description lists them in.
    std::stable_sort(labels_.begin(), labels_.end(), [](const TLabel* a, const TLabel* b) {
        // Tops are compared first, then lefts: the (top, left) pairs (40, 8), (16, 90), (16, 8)
        // are read as (16, 8), (16, 90), (40, 8).
        return std::pair(a->bounds().top(), a->bounds().left()) < std::pair(b->bounds().top(), b->bounds().left());
    });
}

int ContainerAccessible::childCount() const { return QAccessibleWidget::childCount() + int(labels_.size()); }

QAccessibleInterface* ContainerAccessible::child(int index) const
{
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    // With 3 widgets and 2 labels, index 3 is label 0 and index 4 is label 1.
    const std::size_t i = std::size_t(index - widgets);
    return texts_.get(i, labels_.size(), [&] { return new DrawnTextAccessible(widget(), labels_[i]); });
}

int ContainerAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Labels are tried first; a negative result leaves the child to the base class, which knows
    // the widgets.
    const int i = texts_.indexOf(child);
    return i >= 0 ? QAccessibleWidget::childCount() + i : QAccessibleWidget::indexOfChild(child);
}

QString ContainerAccessible::text(QAccessible::Text t) const
{
    // A frame is named by its caption, a page by its tab's text.
    if (t == QAccessible::Name && !dynamic_cast<const TForm*>(owner_)) {
        if (auto* page = dynamic_cast<const TTabSheet*>(owner_))
            return page->caption();
        return shownCaption(owner_->mnemonicCaption());
    }
    return QAccessibleWidget::text(t);
}

} // namespace quelt
