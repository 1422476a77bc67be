#pragma once

#include "ui/accessibility/DrawnParts.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace quelt {

class Control;
class TLabel;

// A label painted by its container, offered to assistive technology as static text.
class DrawnTextAccessible : public DrawnPartAccessible {
public:
    DrawnTextAccessible(QWidget* host, const TLabel* label) : host_(host), label_(label) {}

    bool isValid() const override { return host_ != nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;

private:
    QPointer<QWidget> host_;
    const TLabel* label_;
};

// A widget that holds controls (the window's client surface, a frame, a
// page): its own widget children, then its drawn labels.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* widget, Control* owner, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;

private:
    Control* owner_;
    std::vector<const TLabel*> labels_;
    OwnedChildren texts_;
};

// A frame: a group box or a radio group, captioned and holding controls.
bool isFrame(const Control& c);

} // namespace quelt
