#pragma once

#include <QObject>

class QKeyEvent;

namespace quelt {

class Application;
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
    explicit KeyRouter(Application& app) : app_(app) {}

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Tab and Shift+Tab: the next (previous) Tab stop that can take the focus, wrapping.
    static void moveTab(TForm& form, bool forward);
    // A window that becomes active gives the focus back to the control that
    // had it last, or the first time to its first Tab stop.
    static void windowActivated(TForm& form);

private:
    Application& app_;

    // Whether the router takes the key; acts on it only when `perform` is set.
    static bool route(TForm& form, const QKeyEvent& key, bool perform);
};

} // namespace quelt
