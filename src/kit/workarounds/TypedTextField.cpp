// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/workarounds/TypedTextField.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>

namespace quelt::workarounds {

namespace {

// Held by a new field while Qt sets it up, so that Qt makes no completer of its own.
QCompleter* placeholderCompleter()
{
    static QPointer<QCompleter> shared;
    if (!shared)
        shared = new QCompleter(qApp);
    return shared;
}

} // namespace

QLineEdit* installTypedTextField(QComboBox& combo)
{
    auto* field = new QLineEdit(&combo);
    field->setCompleter(placeholderCompleter());
    combo.setLineEdit(field);
    combo.setCompleter(nullptr);
    // Enter must not add the typed text to the list.
    combo.setInsertPolicy(QComboBox::NoInsert);
    // Qt's combo box answers the field's editingFinished by selecting an item
    // that matches the text. Not needed on Qt 6.4.2: without a completer its
    // match there changes neither the text nor the selection, disconnected or
    // not; it stays, since that answer is Qt's private behaviour. Enter never
    // reaches the field (the key router takes it), so returnPressed, which
    // would select a match too, cannot fire from the keyboard. Both signals
    // reach nothing else of the combo box.
    QObject::disconnect(field, &QLineEdit::editingFinished, &combo, nullptr);
    QObject::disconnect(field, &QLineEdit::returnPressed, &combo, nullptr);
    return field;
}

} // namespace quelt::workarounds
