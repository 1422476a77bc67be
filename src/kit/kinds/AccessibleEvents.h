// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

class QAccessibleEvent;
class QWidget;

namespace quelt {

// What the kinds tell assistive technology, posted as Qt's own widgets post
// theirs: through QAccessible, never through the interfaces that read the
// kinds, so that the kinds stand beneath the accessibility units.

// Whether anything hears the events: events need not be made otherwise.
bool accessibleEventsHeard();
// Hands `event` on to assistive technology, and to a test listening.
void postAccessibleEvent(QAccessibleEvent& event);

// Tests hear the events posted here, as Qt hands them on only while a client
// listens; null stops listening.
using AccessibleEventListener = void (*)(QAccessibleEvent* event);
void listenToAccessibleEvents(AccessibleEventListener listener);

// Tells assistive technology which drawn part of `widget` has the focus (the
// open page's tab, the current cell), once Qt has named the widget itself as
// focused: a reader says only the widget otherwise.
void announceFocusedPart(QWidget* widget);
// The same, each time `widget` takes the focus.
void announceFocusedPartOnFocus(QWidget* widget);

} // namespace quelt
