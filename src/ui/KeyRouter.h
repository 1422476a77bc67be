#pragma once

#include <QObject>

#include <vector>

class QKeyEvent;

namespace quelt {

class Application;
class Control;
class TForm;

// The one place where the program's windows decide what a key does: menu
// shortcuts of the main window, Tab and Shift+Tab, arrow keys among
// siblings, Enter, Escape, Space, mnemonics, Ctrl+Tab, Alt+F4 and the first
// focus of a window. Keys it does not take reach the focused control.
class KeyRouter : public QObject {
    Q_OBJECT
public:
    explicit KeyRouter(Application& app) : app_(app) {}

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The window's Tab sequence: its windowed controls depth first, each
    // parent's children in Tab order, each followed by its own.
    static std::vector<Control*> tabSequence(const Control& root);
    // The first Tab stop in a container that can take the focus; else its
    // first control that can take the focus; null when it holds none.
    static Control* firstTabStopIn(const Control& container);
    static Control* firstFocusableIn(const Control& container);
    static Control* focusedControl(const TForm& form);
    // The window's default or cancel button (no window of the program has one).
    static Control* findButton(const TForm& form, bool (Control::*role)() const);

    // Tab and Shift+Tab: the next (previous) Tab stop that can take the focus, wrapping.
    void moveTab(TForm& form, bool forward);
    // A window that becomes active gives the focus back to the control that
    // had it last, or the first time to its first Tab stop.
    void windowActivated(TForm& form);

private:
    Application& app_;

    // Whether the router takes the key; acts on it only when `perform` is set.
    bool route(TForm& form, const QKeyEvent& key, bool perform);
    bool routeMnemonic(TForm& form, QChar typed, bool perform);
    static bool menuTitleMatches(const TForm& form, QChar typed);
    void moveAmongSiblings(Control& focused, bool forward);
};

} // namespace quelt
