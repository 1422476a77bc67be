// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QString>

namespace quelt {

// The message box that shows a failure: the message and one full stop, the
// application title as caption, one OK button and the stop icon. The
// program's windows take no input while it is shown (a ModalScope).
class ErrorDisplay {
public:
    static QString textFor(const QString& message) { return message + u'.'; }
    void show(const QString& title, const QString& message);
};

} // namespace quelt
