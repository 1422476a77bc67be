// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace quelt {

class Control;

// Qt's widget interface, refusing what assistive technology asks of a widget
// whose window is not shown (InputReach.h): the focus, actions, texts.
class GuardedWidgetAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void doAction(const QString& name) override;
    void setText(QAccessible::Text t, const QString& text) override;

protected:
    bool refused() const;
};

// A push button, check box or radio button: named by its caption, pressed or
// toggled as a click does. Qt's own interface takes the kit's radio buttons,
// which group by parent, for check boxes, and would press a button of a
// window that is not shown.
class ButtonAccessible : public GuardedWidgetAccessible {
public:
    ButtonAccessible(QAbstractButton* button, Control* control, QAccessible::Role role);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAbstractButton* button_;
    Control* control_;
};

// The frame that labels a radio button as its group, a step of the window's
// build (AccessibleNames.h); null if none.
void setGroupLabel(QWidget& button, QWidget& frame);
QWidget* groupLabel(const QWidget& button);

} // namespace quelt
