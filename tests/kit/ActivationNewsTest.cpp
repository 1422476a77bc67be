// SPDX-License-Identifier: LGPL-2.1-or-later
// Which activations of windows a reader is told of: not those the window
// manager hands to a window that a modal showing disabled, nor the same news
// twice. (Given up to a disabled window is seen end to end, by the screen
// reader test: here the program's own activations would interfere.)
#include "kit/accessibility/ActivationNews.h"

#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quelt;

namespace {

bool news(QWidget& window, QEvent::Type type)
{
    const QEvent event(type);
    return activationIsNews(&window, event);
}

TEST(ActivationNews, ADisabledWindowTakesNothingAndNothingIsToldTwice)
{
    QWidget main;
    QWidget dialog;
    EXPECT_TRUE(news(main, QEvent::WindowActivate));
    // The dialog opens over the disabled main window.
    main.setEnabled(false);
    EXPECT_TRUE(news(main, QEvent::WindowDeactivate));
    EXPECT_TRUE(news(dialog, QEvent::WindowActivate));
    // The window manager hands the activation to the main window and back.
    EXPECT_FALSE(news(main, QEvent::WindowActivate)) << "a disabled window takes nothing";
    EXPECT_FALSE(news(main, QEvent::WindowDeactivate)) << "never told it was active";
    EXPECT_FALSE(news(dialog, QEvent::WindowActivate)) << "told it is active already";
    // The dialog goes and the main window is enabled again.
    EXPECT_TRUE(news(dialog, QEvent::WindowDeactivate));
    main.setEnabled(true);
    EXPECT_TRUE(news(main, QEvent::WindowActivate));
}

TEST(ActivationNews, OtherEventsAndWidgetsInsideWindowsAreNews)
{
    QWidget window;
    auto* child = new QWidget(&window);
    window.setEnabled(false);
    EXPECT_TRUE(news(window, QEvent::FocusIn));
    EXPECT_TRUE(news(*child, QEvent::WindowActivate));
}

} // namespace
