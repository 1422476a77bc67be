// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/model/Failure.h"

#include <QObject>

class QKeyEvent;

namespace quelt {

class TForm;

// The one place where the program's windows decide what a key does: menu
// shortcuts of the main window, Tab and Shift+Tab, arrow keys among
// siblings, Enter, Escape, Space, mnemonics, Ctrl+Tab, Alt+F4 and the first
// focus of a window, one short handler per family of keys. Keys it does not
// take reach the focused control. Which control that is, and where the focus
// goes next, the focus model answers (FocusChain.h).
class KeyRouter : public QObject {
    Q_OBJECT
public:
    explicit KeyRouter(FailureHandler onFailure) : onFailure_(std::move(onFailure)) {}

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FailureHandler onFailure_;
    bool altCombined_ = false; // a key came with Alt since Alt was last let go

    // Whether `key` is the late press of an Alt still held, which must not
    // close the menu it opened.
    bool staleAltPress(const QKeyEvent& key);

    // Whether the router takes the key; acts on it only when `perform` is set.
    static bool route(TForm& form, const QKeyEvent& key, bool perform);
};

} // namespace quelt
