// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/input/MenuBarMode.h"

#include "kit/model/TForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace quelt::menubar {

namespace {

// Hands `event` to the bar's own handling, past the application's filters,
// which would route it again.
void deliver(QMenuBar& bar, QEvent& event) { static_cast<QObject&>(bar).event(&event); }

} // namespace

QMenuBar* of(const TForm& form)
{
    QMenuBar* bar = form.menuBar();
    return bar && bar->isVisible() ? bar : nullptr;
}

bool inKeyboardMode(const TForm& form)
{
    const QMenuBar* bar = of(form);
    return bar && bar->hasFocus() && bar->activeAction() && !QApplication::activePopupWidget();
}

bool holdsFocusOutsideMode(const TForm& form)
{
    const QMenuBar* bar = of(form);
    return bar && bar->hasFocus() && !bar->activeAction() && !QApplication::activePopupWidget();
}

void leave(TForm& form)
{
    QMenuBar* bar = of(form);
    if (!bar || !bar->hasFocus())
        return;
    // Qt's own way out clears the highlight and gives the focus back to the
    // control that had it; with none, the bar would keep it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    deliver(*bar, escape);
    if (bar->hasFocus())
        bar->clearFocus();
}

void openByMnemonic(TForm& form, int key, QChar typed)
{
    if (QMenuBar* bar = of(form)) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, QString(typed.toLower()));
        deliver(*bar, press);
    }
}

} // namespace quelt::menubar
