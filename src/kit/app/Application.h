// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/model/DescriptionSource.h"
#include "kit/model/Failure.h"
#include "kit/windowing/ErrorDisplay.h"

#include <QApplication>

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quelt {

class KeyRouter;
class PointerRouter;
class SessionEndWatcher;
class TForm;

// The application object: title, window set, run, quit request, guarded
// event handling, error display and the end of the process.
class Application : public QApplication {
    Q_OBJECT
public:
    explicit Application(char* argv0);
    ~Application() override;

    // The executable's file name cut at its first full stop, every character
    // after the first in lower case: MY.GAME.EXE gives My.
    static QString titleFromExecutable(const QString& path);
    const QString& title() const { return title_; }

    const DescriptionSource& descriptions() const { return *descriptions_; }
    void setDescriptionSource(std::unique_ptr<DescriptionSource> source) { descriptions_ = std::move(source); }

    // Builds a window into its instance variable; the first window built
    // becomes the main window. If construction fails the variable is empty
    // again. `args` go to the constructor after the application.
    template <class T, class... Args>
    void buildWindow(T*& instance, Args&&... args)
    {
        instance = nullptr;
        T* form = new T(this, std::forward<Args>(args)...);
        instance = form;
        windows_.push_back({form, [&instance] {
                                delete instance;
                                instance = nullptr;
                            }});
        adoptWindow(form);
    }
    TForm* mainForm() const { return mainForm_; }
    std::vector<TForm*> windows() const;

    // Shows the main window and handles events until the quit request.
    void run();
    // Handles the events that are waiting, or waits for the next one.
    void HandleMessage();
    // Posts the quit request.
    void terminate();
    bool terminated() const { return terminated_; }

    // Runs `action`; a failure is shown by the error display, a silent abort dropped.
    template <class F>
    void guard(F&& action)
    {
        guarded(failureHandler(), std::forward<F>(action));
    }
    void handleFailure(const std::exception_ptr& failure);
    // handleFailure, for those that handle events without knowing the application.
    FailureHandler failureHandler()
    {
        return [this](const std::exception_ptr& failure) { handleFailure(failure); };
    }
    void showException(const std::exception& e);
    void showFailure(const QString& message);

    // The end of the process on every path: hide every window, then destroy
    // the window set in the reverse of its build order.
    void cleanUp();
    // Ends the process at once after the clean-up.
    [[noreturn]] void exitProcess(int code);
    // What ends the process in exitProcess: std::_Exit, unless a test harness
    // makes such an end in the middle of a test a failure of its own.
    using ProcessEnd = void (*)(int code);
    void setProcessEnd(ProcessEnd end) { processEnd_ = end; }
    // Whether the process must take its windows and Qt down before it ends:
    // under the leak checkers, which look at what is left, and while the
    // program holds the clipboard or the selection, which Qt hands to the
    // desktop's clipboard keeper as it goes down. Otherwise the process's end
    // gives back everything at once.
    static bool teardownNeeded();
    // Log-off, shutdown and termination signals end the program as an ordinary end.
    void watchSessionEnd();

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* e) override;

private:
    ProcessEnd processEnd_ = nullptr;
    struct WindowSlot {
        TForm* form;
        std::function<void()> destroy;
    };

    QString title_;
    std::unique_ptr<DescriptionSource> descriptions_;
    std::unique_ptr<KeyRouter> keyRouter_;
    std::unique_ptr<PointerRouter> pointerRouter_;
    std::unique_ptr<SessionEndWatcher> sessionEnd_;
    ErrorDisplay errorDisplay_;
    std::vector<WindowSlot> windows_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;

    void adoptWindow(TForm* form);
};

} // namespace quelt
