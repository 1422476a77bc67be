// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

class QComboBox;
class QLineEdit;

namespace quelt::workarounds {

// Makes a combo box editable with a field whose text only the user changes.
// QComboBox::setEditable() would build the drop-down list at once (it is
// built when it first opens) and give a field without a completer Qt's
// default one, built only to be dropped; a completer's inline completion
// would change what the user typed. Returns the field.
QLineEdit* installTypedTextField(QComboBox& combo);

} // namespace quelt::workarounds
