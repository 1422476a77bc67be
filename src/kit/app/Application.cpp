// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/app/Application.h"

#include <QClipboard>
#include <QGuiApplication>

#include "kit/accessibility/ActivationNews.h"
#include "kit/accessibility/InterfaceFactory.h"
#include "kit/app/AddressSanitizer.h"
#include "kit/app/ScaleCheck.h"
#include "kit/app/StartUp.h"
#include "kit/input/KeyRouter.h"
#include "kit/input/PointerRouter.h"
#include "kit/look/ClassicLook.h"
#include "kit/model/Exception.h"
#include "kit/model/TForm.h"
#include "kit/windowing/DrawnFrame.h"
#include "kit/windowing/SessionEndWatcher.h"
#include "kit/workarounds/FocusWindowLinks.h"
#include "kit/workarounds/NoSiblingSearch.h"
#include "kit/workarounds/OffscreenWindowAreas.h"

#include <QEvent>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace quelt {

namespace {

// The quit request, posted to the event queue like any other event.
const QEvent::Type kQuitRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

// Qt is given the program's name only: the program reads none of its start
// parameters. It is told the platform start-up found able to start and, on a
// shallow X screen, which visual to use (DeepVisual). Qt keeps referring to
// them, so they live as long as the process.
struct ProgramName {
    int argc = 1;
    char* argv[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    StartingPlatform platform;
    // Qt's own fatal ends while it makes the application object.
    std::optional<QtFatalGuard> guard;
};

std::string programTitle(const char* argv0)
{
    return Application::titleFromExecutable(QString::fromLocal8Bit(argv0)).toStdString();
}

// Before the application object: a start that cannot go on ends here.
ProgramName& programName(char* argv0)
{
    static ProgramName name;
    if (name.argv[0] == argv0)
        return name;
    const std::string program = programTitle(argv0);
    if (const std::string fault = descriptorFault(); !fault.empty())
        refuseStart(program, fault);
    name.platform = findStartingPlatform(processEnvironment());
    if (!name.platform.fault.empty())
        refuseStart(program, name.platform.fault);
    name.argc = 1;
    name.argv[0] = argv0;
    static char platformOption[] = "-platform";
    name.argv[name.argc++] = platformOption;
    name.argv[name.argc++] = name.platform.platform.data();
    if (!name.platform.visual.empty()) {
        static char visualOption[] = "-visual";
        name.argv[name.argc++] = visualOption;
        name.argv[name.argc++] = name.platform.visual.data();
    }
    name.argv[name.argc] = nullptr;
    name.guard.emplace(program, name.platform.platform);
    return name;
}

} // namespace

Application::Application(char* argv0)
    : QApplication(programName(argv0).argc, programName(argv0).argv)
    , descriptions_(std::make_unique<ResourceDescriptionSource>())
    , keyRouter_(std::make_unique<KeyRouter>(failureHandler()))
    , pointerRouter_(std::make_unique<PointerRouter>(failureHandler()))
{
    programName(argv0).guard.reset();
    // The windows are built once the screens are known to take them.
    if (const std::string fault = scaleFault(screens(), processEnvironment()); !fault.empty())
        refuseStart(programTitle(argv0), fault);
    title_ = titleFromExecutable(QCoreApplication::applicationFilePath());
    // The taskbar entry and the window class take the title; set before any window exists.
    setApplicationName(title_);
    // The installed desktop entry, quelt.desktop, whatever the executable is
    // called: desktops find the taskbar entry's icon and name through it.
    setDesktopFileName(QStringLiteral("quelt"));
    setQuitOnLastWindowClosed(false);
    look::install(*this);
    workarounds::noOpaqueSiblingSearch();
    workarounds::dropLinksOfWindowsLeft();
    workarounds::dropAreasOfClosedOffscreenWindows();
    useDrawnClassicFrame();
    installAccessibility();
    installEventFilter(keyRouter_.get());
    installEventFilter(pointerRouter_.get());
}

Application::~Application()
{
    cleanUp();
    removeEventFilter(pointerRouter_.get());
    removeEventFilter(keyRouter_.get());
}

QString Application::titleFromExecutable(const QString& path)
{
    QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype stop = name.indexOf(u'.');
    if (stop >= 0)
        name.truncate(stop);
    if (name.isEmpty())
        return name;
    // The first character stays as it is, surrogate pairs included.
    const qsizetype first = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(first) + name.mid(first).toLower();
}

std::vector<TForm*> Application::windows() const
{
    std::vector<TForm*> out;
    for (const auto& slot : windows_)
        out.push_back(slot.form);
    return out;
}

void Application::adoptWindow(TForm* form)
{
    if (mainForm_)
        return;
    mainForm_ = form;
    // The main window's native window exists from here on; the window manager
    // labels the program's taskbar entry with the title.
    form->setWindowIconText(title_);
    form->winId();
}

void Application::run()
{
    if (!mainForm_)
        return;
    mainForm_->Show();
    while (!terminated_)
        HandleMessage();
}

void Application::HandleMessage()
{
    // Blocks while nothing happens: no timers, no polling.
    processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void Application::terminate() { postEvent(this, new QEvent(kQuitRequest)); }

bool Application::event(QEvent* e)
{
    if (e->type() == kQuitRequest) {
        terminated_ = true;
        return true;
    }
    return QApplication::event(e);
}

void Application::handleFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const EAbort&) {
        // a silent abort ends the action without a word
    } catch (const std::exception& e) {
        showException(e);
    } catch (...) {
        showFailure(QStringLiteral("An unexpected failure occurred"));
    }
}

void Application::showException(const std::exception& e) { showFailure(QString::fromUtf8(e.what())); }

void Application::showFailure(const QString& message) { errorDisplay_.show(title_, message); }

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Failures must not cross Qt's event dispatch: they end here, shown.
    try {
        if (event->spontaneous() && !activationIsNews(receiver, *event)) {
            // Delivered as the program's own event: Qt tells assistive
            // technology only of the window system's.
            QEvent quiet(event->type());
            const QuietActivation quietly;
            return QApplication::notify(receiver, &quiet);
        }
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleFailure(std::current_exception());
        return true;
    }
}

void Application::cleanUp()
{
    for (const auto& slot : windows_)
        slot.form->hide();
    while (!windows_.empty()) {
        WindowSlot slot = std::move(windows_.back());
        windows_.pop_back();
        if (slot.form == mainForm_)
            mainForm_ = nullptr;
        slot.destroy();
    }
    mainForm_ = nullptr;
    terminated_ = false;
}

void Application::exitProcess(int code)
{
    cleanUp();
    std::fflush(nullptr);
    if (processEnd_)
        processEnd_(code);
    std::_Exit(code);
}

bool Application::teardownNeeded()
{
    if (kAddressSanitizer)
        return true;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard->ownsClipboard() || clipboard->ownsSelection();
}

void Application::watchSessionEnd()
{
    if (!sessionEnd_)
        sessionEnd_ = std::make_unique<SessionEndWatcher>([this] { exitProcess(0); });
}

} // namespace quelt
