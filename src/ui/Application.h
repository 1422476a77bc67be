#pragma once

#include "ui/DescriptionSource.h"
#include "ui/ErrorDisplay.h"

#include <QApplication>

#include <exception>
#include <functional>
#include <memory>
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
    // becomes the main window. If construction fails the variable is empty again.
    template <class T>
    void buildWindow(T*& instance)
    {
        instance = nullptr;
        T* form = new T(this);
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
        try {
            action();
        } catch (...) {
            handleFailure(std::current_exception());
        }
    }
    void handleFailure(std::exception_ptr failure);
    void showException(const std::exception& e);
    void showFailure(const QString& message);

    // The end of the process on every path: hide every window, then destroy
    // the window set in the reverse of its build order.
    void cleanUp();
    // Ends the process at once after the clean-up.
    [[noreturn]] void exitProcess(int code);
    // Log-off, shutdown and termination signals end the program as an ordinary end.
    void watchSessionEnd();

    KeyRouter& keyRouter() { return *keyRouter_; }

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* e) override;

private:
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
