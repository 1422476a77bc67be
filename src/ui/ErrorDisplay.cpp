/*
 * Shows a message in a modal box while the program's enabled windows are disabled, then enables
 * those same windows and reactivates the one that was active.
 */
#include "ui/ErrorDisplay.h"

#include "ui/TForm.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <vector>

namespace quelt {

void ErrorDisplay::show(const QString& title, const QString& message)
{
    QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    // exec() below runs an event loop in which a window may be destroyed; its QPointer then turns
    // null.
    std::vector<QPointer<QWidget>> disabled;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<TForm*>(w) && w->isEnabled()) {
            // A window that was already disabled is not recorded, so it stays disabled afterwards.
            w->setEnabled(false);
            disabled.emplace_back(w);
        }

    QMessageBox box(QMessageBox::Critical, title, textFor(message), QMessageBox::Ok);
    // A failure's message is shown as it stands, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("ErrorDisplay"));
    box.exec();

    for (auto& w : disabled)
        if (w)
            w->setEnabled(true);
    if (previouslyActive && previouslyActive->isVisible())
        previouslyActive->activateWindow();
}

} // namespace quelt
