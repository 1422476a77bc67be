// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <Qt>

#include <functional>
#include <string>

class QMessageBox;

namespace quelt {
class Application;
class Control;
class TForm;
} // namespace quelt

namespace quelt::test {

// The application object of this test process.
Application& app();

// Builds the program's window set from the real descriptions and shows the
// main window, as the run does; cleanUp() ends it.
void startProgram();
void endProgram();

// Shows `form` modally; `interaction` runs inside the showing once the form
// is active. Returns the modal result; a showing that the interaction left
// running ends with -1.
int showModal(TForm& form, const std::function<void()>& interaction);

// Keys as the user types them, through the active window's input path.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void type(const QString& text);
// A click at a point of a widget, through its window.
void clickAt(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
void click(QWidget* widget);
// A turn of the wheel over a point of a widget, through its window: 120 per
// step in `angle`, y away from the user, x to the right.
void wheelAt(QWidget* widget, QPoint point, QPoint angle);

// Lets queued events run.
void settle(int milliseconds = 0);

// The error display, while it is shown; null otherwise.
QMessageBox* errorDisplay();

// What a user sees of a widget, and a copy saved under build/screenshots.
QImage look(QWidget* widget);
void saveScreenshot(QWidget* widget, const QString& name);
void saveImage(const QImage& image, const QString& name);

// The control that has the keyboard focus in the active window.
Control* focused();
QString focusedName();

} // namespace quelt::test
