// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/accessibility/ButtonAccessible.h"
#include "kit/accessibility/DrawnParts.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <utility>
#include <vector>

namespace quelt {

class Control;
class TLabel;

// The lines of one block of text: labels stacked at one left edge with less
// than a blank line between them, read top to bottom.
using TextBlock = std::vector<const TLabel*>;

// A block of labels painted by its container, offered to assistive technology
// as one static text: a reader takes a short line on its own for the label of
// some control, and leaves it out of what it reads.
class DrawnTextAccessible : public DrawnPartAccessible {
public:
    DrawnTextAccessible(QWidget* host, TextBlock block) : host_(host), block_(std::move(block)) {}

    bool isValid() const override { return host_ != nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;

private:
    QPointer<QWidget> host_;
    TextBlock block_;
};

// A widget that holds controls (the window's client surface, a frame, a
// page): its own widget children, then its drawn labels.
class ContainerAccessible : public GuardedWidgetAccessible {
public:
    ContainerAccessible(QWidget* widget, Control* owner, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;

private:
    Control* owner_;
    std::vector<TextBlock> blocks_;
    OwnedChildren texts_;
};

// A frame: a group box or a radio group, captioned and holding controls.
bool isFrame(const Control& c);

} // namespace quelt
