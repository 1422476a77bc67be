// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/windowing/ErrorDisplay.h"

#include "kit/windowing/ModalScope.h"

#include <QMessageBox>

namespace quelt {

void ErrorDisplay::show(const QString& title, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, title, textFor(message), QMessageBox::Ok);
    // A failure's message is shown as it stands, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("ErrorDisplay"));
    const ModalScope scope(ModalScope::Reach::EveryWindow);
    box.exec();
}

} // namespace quelt
