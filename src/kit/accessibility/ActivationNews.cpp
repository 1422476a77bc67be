// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/accessibility/ActivationNews.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace quelt {

namespace {
// Decides whether a window's change of activation is worth telling a reader. Window system events
// are checked against disabled windows and then against what was last told of that window, while
// Qt's own state events get the first check alone. The flag here marks the stretch in which a
// QuietActivation is held.
bool quiet = false;
} // namespace

// Keeping the earlier value lets guards nest: when an inner one ends, the flag stays set for the
// outer one.
QuietActivation::QuietActivation() : outer_(quiet) { quiet = true; }

QuietActivation::~QuietActivation() { quiet = outer_; }

bool deliveringQuietActivation() { return quiet; }

namespace {

bool handedToDisabled(const QWidget& window, bool active)
{
    // A window that cannot be used takes nothing from the user.
    if (active)
        return !window.isEnabled();
    const QWidget* taker = QApplication::activeWindow();
    return taker && taker != &window && !taker->isEnabled();
}

} // namespace

bool activeStateIsNews(const QWidget& window) { return !handedToDisabled(window, window.isActiveWindow()); }

bool activationIsNews(QObject* receiver, const QEvent& event)
{
    const bool active = event.type() == QEvent::WindowActivate;
    if (!active && event.type() != QEvent::WindowDeactivate)
        return true;
    auto* window = qobject_cast<QWidget*>(receiver);
    if (!window || !window->isWindow())
        return true;
    // Leaves before the record changes. If a disabled window takes the activation from A and gives
    // it back, A is still on record as active, so its return is no news either.
    if (handedToDisabled(*window, active))
        return false;
    // What a reader was last told of each window that still exists.
    static std::vector<std::pair<QPointer<QWidget>, bool>> told;
    std::erase_if(told, [](const auto& entry) { return entry.first.isNull(); });
    auto last = std::find_if(told.begin(), told.end(), [&](const auto& entry) { return entry.first == window; });
    // A window not yet on record enters with the opposite state, so its first event counts as a
    // change.
    if (last == told.end())
        last = told.insert(told.end(), {window, !active});
    if (last->second == active)
        return false;
    last->second = active;
    return true;
}

} // namespace quelt
