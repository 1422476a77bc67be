// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

class QEvent;
class QObject;
class QWidget;

namespace quelt {

// Whether the window system's activation or deactivation of a window is news
// to a reader. Not when the window manager hands the activation to a window
// that a modal showing has disabled and back again, as it does when a dialog
// hides and shows again at once (the CD-ROM prompt's OK): a reader told of
// each change reads the dialog once more. Events of other kinds are news.
bool activationIsNews(QObject* receiver, const QEvent& event);
// The same of Qt's accessibility event that `window` became active or not,
// which it sends apart from the window system's event.
bool activeStateIsNews(const QWidget& window);

// Held while such an activation is delivered: what Qt says of it meanwhile
// (the window's active state, the focus it gives) is no news either.
class QuietActivation {
public:
    QuietActivation();
    QuietActivation(const QuietActivation&) = delete;
    QuietActivation& operator=(const QuietActivation&) = delete;
    ~QuietActivation();

private:
    bool outer_;
};
bool deliveringQuietActivation();

} // namespace quelt
