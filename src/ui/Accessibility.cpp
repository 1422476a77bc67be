#include "ui/Accessibility.h"

#include "ui/Control.h"
#include "ui/Mnemonic.h"
#include "ui/TForm.h"
#include "ui/kinds/TLabel.h"
#include "ui/kinds/TTabSheet.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace quelt {

namespace {

// A label painted by its container, offered to assistive technology as static text.
class DrawnTextAccessible : public QAccessibleInterface {
public:
    DrawnTextAccessible(QWidget* host, const TLabel* label) : host_(host), label_(label) {}

    bool isValid() const override { return host_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return host_ ? host_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return host_ ? QAccessible::queryAccessibleInterface(host_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && host_ ? shownCaption(label_->caption()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!host_)
            return {};
        return QRect(host_->mapToGlobal(label_->bounds().topLeft()), label_->bounds().size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !host_ || !host_->isVisible() || !label_->visibleSetting();
        s.disabled = !label_->enabledSetting();
        return s;
    }

private:
    QPointer<QWidget> host_;
    const TLabel* label_;
};

// A widget that holds controls: its own widget children, then its drawn labels.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* widget, Control* owner, QAccessible::Role role)
        : QAccessibleWidget(widget, role), owner_(owner)
    {
        for (Control* c : owner->childControls())
            if (auto* label = dynamic_cast<TLabel*>(c))
                labels_.push_back(label);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + int(labels_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const std::size_t i = std::size_t(index - widgets);
        if (i >= labels_.size())
            return nullptr;
        if (texts_.size() < labels_.size())
            texts_.resize(labels_.size(), 0);
        if (!texts_[i])
            texts_[i] = QAccessible::registerAccessibleInterface(new DrawnTextAccessible(widget(), labels_[i]));
        return QAccessible::accessibleInterface(texts_[i]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < texts_.size(); ++i)
            if (texts_[i] && QAccessible::accessibleInterface(texts_[i]) == child)
                return QAccessibleWidget::childCount() + int(i);
        return QAccessibleWidget::indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override
    {
        // A frame is named by its caption, a page by its tab's text.
        if (t == QAccessible::Name && !dynamic_cast<const TForm*>(owner_)) {
            if (auto* page = dynamic_cast<const TTabSheet*>(owner_))
                return page->caption();
            return shownCaption(owner_->mnemonicCaption());
        }
        return QAccessibleWidget::text(t);
    }
    ~ContainerAccessible() override
    {
        for (QAccessible::Id id : texts_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

private:
    Control* owner_;
    std::vector<const TLabel*> labels_;
    mutable std::vector<QAccessible::Id> texts_;
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // The window itself: the main window or a dialog, named by its caption.
    if (auto* form = dynamic_cast<TForm*>(widget))
        return new QAccessibleWidget(form, form->isMainWindow() ? QAccessible::Window : QAccessible::Dialog,
                                     form->windowTitle());
    // The window's client surface, a group box or a page: drawn labels join its children.
    Control* owner = nullptr;
    if (auto* c = dynamic_cast<Control*>(widget); c && c->childHost() == widget)
        owner = c;
    else if (auto* form = dynamic_cast<TForm*>(widget->window()); form && form->surface() == widget)
        owner = form;
    if (!owner)
        return nullptr;
    const QAccessible::Role role = dynamic_cast<TForm*>(owner) ? QAccessible::Client
                                   : owner->kind() == "TTabSheet" ? QAccessible::Pane
                                                                  : QAccessible::Grouping;
    return new ContainerAccessible(widget, owner, role);
}

} // namespace

void installAccessibility() { QAccessible::installFactory(factory); }

} // namespace quelt
