// SPDX-License-Identifier: LGPL-2.1-or-later
// Random keys, clicks and close requests hammer the real program in its own
// run: after every step at most one dialog is shown, the main window is
// disabled exactly while a dialog's modal showing lasts, and no failure has
// reached the error display. Every run that the main window's close ends
// must end with exit code 0; the next run starts on a fresh window set.
//
// QUELT_RANDOM_SEED replays a run; QUELT_RANDOM_STEPS sets its length.
#include "support/Helpers.h"

#include "kit/app/Application.h"
#include "kit/kinds/TMenuItem.h"
#include "kit/model/TForm.h"
#include "windows/Unit1.h"
#include "windows/WindowSet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace quelt::test {
namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// The keys the windows decide on, the main window's shortcuts and the window keys among them.
const Key kKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Alt, Qt::AltModifier, "Alt"},
    {Qt::Key_F1, Qt::NoModifier, "F1"},
    {Qt::Key_F1, Qt::ShiftModifier, "Shift+F1"},
    {Qt::Key_R, Qt::ControlModifier, "Ctrl+R"},
    {Qt::Key_F12, Qt::ControlModifier, "Ctrl+F12"},
    {Qt::Key_F4, Qt::ControlModifier, "Ctrl+F4"},
    {Qt::Key_F4, Qt::AltModifier, "Alt+F4"},
    {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
    {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Tab"},
    {Qt::Key_F10, Qt::NoModifier, "F10"},
};

// A whole number from the environment: `fallback` when unset; a value that
// is not a number from `least` to `most`, digits only, is refused, so that a
// replay never runs something else.
struct Number {
    std::uint64_t value = 0;
    std::string refused; // why, naming the variable; empty when taken
};

Number parseNumber(const char* name, const QByteArray& text, std::uint64_t fallback, std::uint64_t least,
                   std::uint64_t most)
{
    if (text.isEmpty())
        return {fallback, {}};
    std::uint64_t value = 0;
    const char* end = text.constData() + text.size();
    const auto [stop, error] = std::from_chars(text.constData(), end, value);
    if (error == std::errc() && stop == end && value >= least && value <= most)
        return {value, {}};
    return {0, std::string(name) + "=" + text.toStdString() + " is refused: it must be a whole number from " +
                   std::to_string(least) + " to " + std::to_string(most)};
}

Number environmentNumber(const char* name, std::uint64_t fallback, std::uint64_t least, std::uint64_t most)
{
    return parseNumber(name, qgetenv(name), fallback, least, most);
}

TEST(RandomInputSettings, ANumberIsTakenWholeOrRefused)
{
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        const char* text;
        std::uint64_t least, most;
        bool taken;
        std::uint64_t value;
    };
    for (const Case& c :
         {Case{"", 0, kMost, true, 7}, Case{"0", 0, kMost, true, 0}, Case{"42", 0, kMost, true, 42},
          Case{"18446744073709551615", 0, kMost, true, kMost}, Case{"18446744073709551616", 0, kMost, false, 0},
          Case{"abc", 0, kMost, false, 0}, Case{"12abc", 0, kMost, false, 0}, Case{" 12", 0, kMost, false, 0},
          Case{"-1", 0, kMost, false, 0}, Case{"+1", 0, kMost, false, 0}, Case{"0", 1, 1000, false, 0},
          Case{"1001", 1, 1000, false, 0}, Case{"1000", 1, 1000, true, 1000}}) {
        SCOPED_TRACE(c.text);
        const Number n = parseNumber("QUELT_RANDOM_STEPS", c.text, 7, c.least, c.most);
        EXPECT_EQ(n.refused.empty(), c.taken) << n.refused;
        EXPECT_EQ(n.value, c.value);
        if (!c.taken) {
            EXPECT_EQ(n.refused.rfind(std::string("QUELT_RANDOM_STEPS=") + c.text + " is refused", 0), 0u) << n.refused;
        }
    }
}

// One run of the program, driven by steps that each schedule the next before
// they act: an action that starts a modal showing (or a message box, or a
// popup menu's own loop) runs the following steps inside that showing, so
// nothing the driver does ever waits.
class Driver : public QObject {
public:
    Driver(std::mt19937_64& random, long& stepsLeft, std::vector<std::string>& failures)
        : random_(random), stepsLeft_(stepsLeft), failures_(failures)
    {}

    void start() { schedule(); }
    long steps() const { return steps_; }
    // Steps taken while each dialog was shown, by name; and with a popup open.
    std::map<std::string, long> shownSteps;

private:
    std::mt19937_64& random_;
    long& stepsLeft_;
    std::vector<std::string>& failures_;
    long steps_ = 0;
    int timestamp_ = 0;
    bool rebound_ = false;
    bool ending_ = false;
    std::deque<std::string> recent_;

    void schedule()
    {
        QTimer::singleShot(0, this, [this] { ending_ ? end() : step(); });
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }

    void log(std::string what)
    {
        recent_.push_back(std::move(what));
        if (recent_.size() > 12)
            recent_.pop_front();
    }

    void fail(const std::string& what)
    {
        std::ostringstream out;
        out << "step " << steps_ << ": " << what << "\n  last actions:";
        for (const auto& a : recent_)
            out << " [" << a << "]";
        failures_.push_back(out.str());
    }

    void step()
    {
        if (!rebound_) {
            // File, Exit ends the process from inside the command; here it
            // ends the run through the quit request instead, so the run can
            // go on. The process end itself is checked end-to-end.
            Form1->Exit1->bindEvent(desc::SettingId::OnClick, [](Control*) { app().terminate(); });
            rebound_ = true;
        }
        check();
        if (!failures_.empty() || stepsLeft_ <= 0) {
            ending_ = true;
            schedule();
            return;
        }
        --stepsLeft_;
        ++steps_;
        schedule();
        act();
    }

    // --- what must hold after every step ---

    void check()
    {
        if (QMessageBox* box = errorDisplay()) {
            fail("the error display is shown: " + box->text().toStdString());
            box->reject();
        }
        int shown = 0, modal = 0;
        for (TForm* form : app().windows()) {
            if (form == Form1)
                continue;
            if (form->isVisible()) {
                ++shown;
                ++shownSteps[form->name().toStdString()];
                if (!form->inModalShowing())
                    fail(form->name().toStdString() + " is shown outside a modal showing");
                if (!form->isEnabled())
                    fail(form->name().toStdString() + " is shown disabled");
            }
            if (form->inModalShowing())
                ++modal;
        }
        if (QApplication::activePopupWidget())
            ++shownSteps["(popup)"];
        if (shown > 1)
            fail(std::to_string(shown) + " dialogs are shown");
        if (modal > 1)
            fail(std::to_string(modal) + " modal showings at once");
        if (!Form1->isVisible())
            fail("the main window is hidden");
        if (Form1->isEnabled() != (modal == 0))
            fail(std::string("the main window is ") + (Form1->isEnabled() ? "enabled" : "disabled") +
                 (modal ? " during a modal showing" : " with no modal showing"));
    }

    // --- actions ---
    //
    // Input takes the window system's path, as QTest's does, but without
    // QTest's processing of events after each one: that would run the next
    // step inside this one, and the steps would nest without end.

    static void sendKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        QPointer<QWindow> to(window);
        auto send = [&](QEvent::Type type, int code, Qt::KeyboardModifiers held, const QString& t) {
            // A step may have run a whole modal showing in between: the window may be gone.
            if (to)
                qt_handleKeyEvent(to, type, code, held, t);
        };
        const std::pair<Qt::KeyboardModifier, Qt::Key> kModifierKeys[] = {
            {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};
        Qt::KeyboardModifiers held;
        for (auto [modifier, modifierKey] : kModifierKeys)
            if (modifiers & modifier && key != modifierKey) {
                send(QEvent::KeyPress, modifierKey, held, {});
                held |= modifier;
            }
        send(QEvent::KeyPress, key, modifiers, text);
        send(QEvent::KeyRelease, key, modifiers, text);
        for (auto it = std::rbegin(kModifierKeys); it != std::rend(kModifierKeys); ++it)
            if (held & it->first) {
                held &= ~it->first;
                send(QEvent::KeyRelease, it->second, held | it->first, {});
            }
    }

    void sendClick(QWindow* window, QPoint at, Qt::MouseButton button, bool twice)
    {
        QPointer<QWindow> to(window);
        const QPointF global = window->mapToGlobal(at);
        // Apart by more than the double-click interval, unless a double click is meant.
        timestamp_ += 10000;
        for (int i = 0; i < (twice ? 2 : 1); ++i) {
            if (to)
                qt_handleMouseEvent(to, at, global, button, button, QEvent::MouseButtonPress, Qt::NoModifier,
                                    timestamp_ += 10);
            if (to)
                qt_handleMouseEvent(to, at, global, Qt::NoButton, button, QEvent::MouseButtonRelease, Qt::NoModifier,
                                    timestamp_ += 10);
        }
    }

    // The top-level window that input goes to: an open popup, else the active window.
    static QWidget* inputWindow()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* active = QApplication::activeWindow())
            return active;
        return Form1;
    }

    std::vector<QWidget*> shownWindows() const
    {
        std::vector<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowHandle())
                out.push_back(w);
        return out;
    }

    void act()
    {
        // Left to chance, the dialogs behind the menus would see few steps:
        // from the main window, now and then the one seen least opens.
        if (Form1->isEnabled() && !QApplication::activePopupWidget() && chance(15)) {
            openTheDialogSeenLeast();
            return;
        }
        const int roll = below(100);
        if (roll < 55)
            pressKey();
        else if (roll < 62)
            typeCharacter();
        else if (roll < 94)
            clickSomewhere();
        else
            requestClose();
    }

    // Chosen from its menu entry, as the user would; its steps run inside its showing.
    void openTheDialogSeenLeast()
    {
        const std::pair<TMenuItem*, const char*> kEntries[] = {
            {Form1->About, "Form2"},    {Form1->HelpTopics1, "Form3"}, {Form1->Graphics1, "Form4"},
            {Form1->Manager1, "Form5"}, {Form1->Sound1, "Form6"},      {Form1->MotionVideo1, "Form7"},
            {Form1->Reset1, "Form8"}};
        const std::pair<TMenuItem*, const char*>* least = nullptr;
        for (const auto& entry : kEntries)
            if (!least || shownSteps[entry.second] < shownSteps[least->second])
                least = &entry;
        log("menu " + least->first->name().toStdString() + " for " + least->second);
        least->first->action()->trigger();
    }

    void pressKey()
    {
        const Key* k = &kKeys[below(std::size(kKeys))];
        // Ctrl+F4 and Alt+F4 end the run from the main window: seldom, so a run gets deep.
        while (Form1->isEnabled() && k->key == Qt::Key_F4 && !chance(10))
            k = &kKeys[below(std::size(kKeys))];
        QWidget* window = inputWindow();
        log(std::string("key ") + k->name + " to " + window->objectName().toStdString());
        sendKey(window->windowHandle(), k->key, k->modifiers, QString(QChar::fromLatin1(QTest::keyToAscii(k->key))));
    }

    // Letters and digits, alone (mnemonics, typing) or with Alt (menu titles, mnemonics).
    void typeCharacter()
    {
        static const char kCharacters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        const char c = kCharacters[below(sizeof kCharacters - 1)];
        const bool alt = chance(40);
        QWidget* window = inputWindow();
        log(std::string(alt ? "Alt+" : "") + c + " to " + window->objectName().toStdString());
        sendKey(window->windowHandle(), QTest::asciiToKey(c), alt ? Qt::AltModifier : Qt::NoModifier,
                QString(QChar::fromLatin1(c)));
    }

    // A point worth clicking in `window`: a menu entry, a menu title, a
    // control, or anywhere at all.
    QPoint target(QWidget* window)
    {
        if (auto* menu = qobject_cast<QMenu*>(window); menu && !menu->actions().isEmpty() && chance(85)) {
            const auto actions = menu->actions();
            return menu->actionGeometry(actions[below(actions.size())]).center();
        }
        if (auto* form = dynamic_cast<TForm*>(window)) {
            QMenuBar* bar = form->menuBar();
            if (bar && bar->isVisible() && chance(25)) {
                const auto actions = bar->actions();
                if (!actions.isEmpty())
                    return bar->mapTo(form, bar->actionGeometry(actions[below(actions.size())]).center());
            }
        }
        const auto children = window->findChildren<QWidget*>();
        std::vector<QWidget*> visible;
        for (QWidget* c : children)
            if (c->isVisible() && c->width() > 0 && c->height() > 0)
                visible.push_back(c);
        if (!visible.empty() && chance(70)) {
            QWidget* c = visible[below(int(visible.size()))];
            const QPoint inside(below(c->width()), below(c->height()));
            return c->mapTo(window, inside);
        }
        return QPoint(below(std::max(1, window->width())), below(std::max(1, window->height())));
    }

    void clickSomewhere()
    {
        const auto windows = shownWindows();
        // Mostly where the user looks: an open popup, else the active window.
        QWidget* window = chance(80) || windows.empty() ? inputWindow() : windows[below(int(windows.size()))];
        const QPoint at = target(window);
        const Qt::MouseButton button = chance(8) ? Qt::RightButton : Qt::LeftButton;
        const bool twice = chance(5);
        std::ostringstream what;
        what << (twice ? "double-click" : "click") << (button == Qt::RightButton ? " right" : "") << " at " << at.x()
             << "," << at.y() << " in " << window->objectName().toStdString();
        log(what.str());
        sendClick(window->windowHandle(), at, button, twice);
    }

    // The window manager's close, to any of the program's windows; the main
    // window's ends the run, so it comes seldom.
    void requestClose()
    {
        std::vector<TForm*> shown;
        for (TForm* form : app().windows())
            if (form->isVisible() && (form != Form1 || chance(3)))
                shown.push_back(form);
        if (shown.empty())
            return;
        TForm* form = shown[below(int(shown.size()))];
        log("close request to " + form->name().toStdString());
        QCloseEvent close;
        QApplication::sendEvent(form, &close);
    }

    // Unwinds whatever is open, one step at a time, then closes the main
    // window: the run ends as the user ends it.
    void end()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            schedule();
            return;
        }
        if (QMessageBox* box = errorDisplay()) {
            box->reject();
            schedule();
            return;
        }
        for (TForm* form : app().windows())
            if (form->inModalShowing()) {
                QCloseEvent close;
                QApplication::sendEvent(form, &close);
                schedule();
                return;
            }
        check();
        log("close request to the main window");
        QCloseEvent close;
        QApplication::sendEvent(Form1, &close);
    }
};

// The offscreen platform says so each time a window is raised or a popup
// grabs the keyboard: thousands of lines that hide what matters.
QtMessageHandler previousHandler = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}

TEST(RandomInput, KeepsOneDialogAtATimeAndEndsWithCode0)
{
    previousHandler = qInstallMessageHandler(quietOffscreen);
    const Number first =
        environmentNumber("QUELT_RANDOM_SEED", std::random_device{}(), 0, std::numeric_limits<std::uint64_t>::max());
    const Number length = environmentNumber("QUELT_RANDOM_STEPS", 40000, 1, std::numeric_limits<long>::max());
    for (const Number* n : {&first, &length})
        if (!n->refused.empty()) {
            qInstallMessageHandler(previousHandler);
            FAIL() << n->refused;
        }
    const std::uint64_t start = first.value;
    long stepsLeft = long(length.value);
    const long steps = stepsLeft;
    std::printf("random input: %ld steps from QUELT_RANDOM_SEED=%llu\n", steps, static_cast<unsigned long long>(start));
    std::fflush(stdout);
    std::mt19937_64 random(start);
    std::vector<std::string> failures;

    int runs = 0;
    std::map<std::string, long> shownSteps;
    while (stepsLeft > 0 && failures.empty()) {
        Driver driver(random, stepsLeft, failures);
        driver.start();
        const int code = runProgram(app());
        ++runs;
        if (code != 0)
            failures.push_back("run " + std::to_string(runs) + " ended with code " + std::to_string(code));
        if (driver.steps() == 0)
            failures.push_back("run " + std::to_string(runs) + " took no step");
        for (const auto& [name, n] : driver.shownSteps)
            shownSteps[name] += n;
    }
    std::printf("random input: %ld steps in %d runs; steps with", steps - stepsLeft, runs);
    for (const auto& [name, n] : shownSteps)
        std::printf(" %s %ld", name.c_str(), n);
    std::printf("\n");
    qInstallMessageHandler(previousHandler);
    for (const auto& f : failures)
        ADD_FAILURE() << f << "\n  replay with QUELT_RANDOM_SEED=" << start << " QUELT_RANDOM_STEPS=" << steps;
}

} // namespace
} // namespace quelt::test
