// SPDX-License-Identifier: LGPL-2.1-or-later
#include "support/Helpers.h"

#include "kit/app/Application.h"
#include "kit/input/FocusChain.h"
#include "kit/model/Control.h"
#include "kit/model/TForm.h"
#include "windows/Unit1.h"
#include "windows/WindowSet.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/QTest>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace quelt::test {

// Drives the program under test through Qt's own event path and reads back what the user would
// see. Keys go to whichever window is active, while clicks and wheel turns go to the window of the
// widget they are given, so Qt itself picks the receiver. That is why startProgram() waits for
// Form1 to be active before a test may press keys. focused() and errorDisplay() look up the
// current state on each call and keep nothing between calls.
void startProgram()
{
    buildWindowSet(app());
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
}

void endProgram() { app().cleanUp(); }

int showModal(TForm& form, const std::function<void()>& interaction)
{
    bool ran = false;
    // Queued before ShowModal() blocks, so the lambda fires inside the modal event loop. Capturing
    // the locals by reference works because this function stays on the stack until that loop ends.
    QTimer::singleShot(0, &form, [&] {
        // QWindow::isActive counts a dialog as active while its main window is:
        // wait for the dialog itself.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }))
            << form.name().toStdString() << " did not become active";
        interaction();
        ran = true;
        // A showing that the interaction did not end is ended here, so the test can go on.
        if (form.inModalShowing() && form.ModalResult() == mrNone && !app().terminated())
            form.setModalResult(-1);
    });
    const int result = form.ShowModal();
    // Catches a showing that returned before the timer fired, where the interaction's own checks
    // would have been skipped silently.
    EXPECT_TRUE(ran);
    return result;
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* window = QApplication::activeWindow();
    ASSERT_TRUE(window) << "no active window to type into";
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void type(const QString& text)
{
    QWidget* window = QApplication::activeWindow();
    ASSERT_TRUE(window) << "no active window to type into";
    for (QChar c : text) {
        // The text has to be Latin-1: toLatin1() gives 0 for any other character.
        const char latin = c.toLatin1();
        QTest::keyClick(window->windowHandle(), latin);
    }
}

void clickAt(QWidget* widget, QPoint point, Qt::MouseButton button)
{
    QWindow* window = widget->window()->windowHandle();
    // The event goes to the top-level window, so the point is translated from the widget's
    // coordinates to the window's.
    const QPoint at = widget->mapTo(widget->window(), point);
    QTest::mouseClick(window, button, Qt::NoModifier, at);
}

void click(QWidget* widget) { clickAt(widget, widget->rect().center()); }

void wheelAt(QWidget* widget, QPoint point, QPoint angle)
{
    QWindow* window = widget->window()->windowHandle();
    const QPointF at = widget->mapTo(widget->window(), point);
    QWheelEvent turn(at, window->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                     false);
    // As from the window system: Qt passes a wheel event that a widget
    // ignores on to its parent only then.
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QCoreApplication::sendEvent(window, &turn);
}

void settle(int milliseconds)
{
    QCoreApplication::processEvents();
    if (milliseconds > 0)
        QTest::qWait(milliseconds);
    // Runs what the first pass or the wait has queued, such as events posted by a handler.
    QCoreApplication::processEvents();
}

QMessageBox* errorDisplay()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

QImage look(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

void saveScreenshot(QWidget* widget, const QString& name) { saveImage(look(widget), name); }

void saveImage(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("QUELT_SCREENSHOT_DIR", QStringLiteral(QUELT_SCREENSHOT_DIR));
    // An environment variable that is set but empty overrides the built-in directory and turns
    // saving off.
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    image.save(dir + u'/' + name + QStringLiteral(".png"), "PNG");
}

Control* focused()
{
    QWidget* window = QApplication::activeWindow();
    // The cast gives null both without an active window and for one that is no TForm, such as a
    // message box; focusedName() then says "(none)".
    auto* form = dynamic_cast<TForm*>(window);
    return form ? focus::focusedControl(*form) : nullptr;
}

QString focusedName()
{
    Control* c = focused();
    return c ? c->name() : QStringLiteral("(none)");
}

} // namespace quelt::test
