// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/accessibility/ButtonAccessible.h"

// Declares one object with three faces for a line edit: the widget interface, text reading and
// text editing. Clients reach the last two through interface_cast, and their calls address the
// text by character offsets with an exclusive end. The two text overloads differ in purpose: one
// answers a named property such as the value, the other returns a range.
class QLineEdit;

namespace quelt {

// An edit field (an edit box, a combo box's field): its text read as Qt's
// own interface reads it, and changed only while its window is shown.
class FieldAccessible : public GuardedWidgetAccessible,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* field);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    // Does nothing: a request to scroll leaves the field as it is.
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    // Borrowed and used without a null check, so the field must be alive whenever a method here
    // runs.
    QLineEdit* field_;

    // Writes the text for setText and the three editing calls, so a new way to edit belongs here
    // too.
    void change(const QString& text);
};

} // namespace quelt
