// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/accessibility/FieldAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace quelt {

// Exposes a line edit as editable text. Reads go straight to field_ and nothing is cached, so an
// answer reflects the widget at the time of the call. Changes to the value, whether by setText or
// by the delete, insert and replace calls, end in change, which drops them when refused() holds or
// the field is read only. Cursor and selection moves test refused() alone, so they still work in a
// read-only field.
FieldAccessible::FieldAccessible(QLineEdit* field)
    : GuardedWidgetAccessible(field, QAccessible::EditableText), field_(field)
{
    // What the field controls: those that follow its text, as Qt's own interface lists them.
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> FieldAccessible::relations(QAccessible::Relation match) const
{
    // A receiver connected twice (a combo box to its field) is still one relation.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
    for (const auto& relation : QAccessibleWidget::relations(match))
        if (!out.contains(relation))
            out.push_back(relation);
    return out;
}

void* FieldAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The casts matter because the result is a void pointer: each base lies at its own address in
    // the object, and the caller uses the pointer as exactly the type it asked for.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return GuardedWidgetAccessible::interface_cast(t);
}

QString FieldAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return field_->text();
    return QAccessibleWidget::text(t);
}

void FieldAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t == QAccessible::Value)
        change(text);
    else
        GuardedWidgetAccessible::setText(t, text);
}

QAccessible::State FieldAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !field_->isReadOnly();
    s.readOnly = field_->isReadOnly();
    s.selectableText = true;
    return s;
}

void FieldAccessible::change(const QString& text)
{
    // QLineEdit::setText replaces the whole text, so even a small edit moves the cursor to the end
    // and clears the undo history.
    if (!refused() && !field_->isReadOnly())
        field_->setText(text);
}

void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // The end is exclusive: "cd" selected in "abcdef" gives 2 and 4. Without a selection both
    // offsets stay 0.
    if (selectionIndex == 0 && field_->hasSelectedText()) {
        *startOffset = field_->selectionStart();
        *endOffset = *startOffset + field_->selectedText().size();
    }
}

int FieldAccessible::selectionCount() const { return field_->hasSelectedText() ? 1 : 0; }

// A line edit has one selection, so adding one replaces it.
void FieldAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void FieldAccessible::removeSelection(int selectionIndex)
{
    if (!refused() && selectionIndex == 0)
        field_->deselect();
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit wants a length: offsets 2 and 5 become start 2, length 3. Reversed offsets give a
    // negative length, which selects backwards.
    if (!refused() && selectionIndex == 0)
        field_->setSelection(startOffset, endOffset - startOffset);
}

int FieldAccessible::cursorPosition() const { return field_->cursorPosition(); }

void FieldAccessible::setCursorPosition(int position)
{
    if (!refused())
        field_->setCursorPosition(position);
}

QString FieldAccessible::text(int startOffset, int endOffset) const
{
    // Offsets 3 and 2 would otherwise pass mid a length of -1, which means everything from 3 on.
    if (startOffset > endOffset)
        return {};
    return field_->text().mid(startOffset, endOffset - startOffset);
}

int FieldAccessible::characterCount() const { return int(field_->text().size()); }

QRect FieldAccessible::characterRect(int offset) const
{
    // The field's text runs from its text margin; the part scrolled out is not told apart.
    const QString t = field_->text();
    // The position after the last character is a valid cursor place but has no character, so it
    // gets an empty rectangle.
    if (offset < 0 || offset >= t.size())
        return {};
    const QFontMetrics metrics(field_->font());
    const QRect inside = field_->contentsRect();
    const int x = inside.left() + metrics.horizontalAdvance(t.left(offset));
    const QRect r(x, inside.top(), metrics.horizontalAdvance(t.at(offset)), inside.height());
    return QRect(field_->mapToGlobal(r.topLeft()), r.size());
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const
{
    return field_->cursorPositionAt(field_->mapFromGlobal(point));
}

QString FieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

void FieldAccessible::deleteText(int startOffset, int endOffset)
{
    // Edits the copy that text() returns: removing 1 to 3 from "abcdef" hands "adef" to change.
    change(field_->text().remove(startOffset, endOffset - startOffset));
}

void FieldAccessible::insertText(int offset, const QString& text) { change(field_->text().insert(offset, text)); }

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    change(field_->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace quelt
