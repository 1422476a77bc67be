// SPDX-License-Identifier: LGPL-2.1-or-later
#include "preview/Preview.h"

#include "DescriptionMessage.h"
#include "description/DescriptionError.h"
#include "description/Formatter.h"
#include "description/KindTable.h"
#include "description/Parser.h"
#include "description/Validation.h"
#include "kit/app/Application.h"
#include "kit/input/FocusChain.h"
#include "probe/FirstFrame.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollArea>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

namespace quelt::preview {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void declare(const desc::DescriptionObject& object, bool isWindow, probe::ProbeForm::Declares& declares)
{
    if (!isWindow)
        declares.members.push_back(object.name);
    const desc::KindInfo& kind = desc::kindOf(object);
    for (const desc::Setting& s : object.settings)
        if (const desc::SettingInfo* info = kind.setting(s.id); info && info->type == desc::SettingType::Event)
            declares.handlers.push_back(s.value.asIdentifier());
    for (const desc::DescriptionObject& child : object.children)
        declare(child, false, declares);
}

// The window that says why a file does not check: a window of the kit too,
// its message quoted by the formatter.
constexpr const char* kErrorClass = "TPreviewError";

std::string errorDescription(const std::string& message, QSize client)
{
    const auto setting = [](const char* name, desc::Value value) { return desc::Setting{name, std::move(value), {}}; };
    desc::DescriptionObject label;
    label.name = "Message";
    label.kind = "TLabel";
    label.settings = {setting("Left", desc::Value::integer(8)),
                      setting("Top", desc::Value::integer(8)),
                      setting("Width", desc::Value::integer(client.width() - 16)),
                      setting("Height", desc::Value::integer(client.height() - 16)),
                      setting("AutoSize", desc::Value::boolean(false)),
                      setting("WordWrap", desc::Value::boolean(true)),
                      setting("ShowAccelChar", desc::Value::boolean(false)),
                      setting("Caption", desc::Value::string(message))};
    desc::DescriptionObject window;
    window.name = "PreviewError";
    window.kind = kErrorClass;
    window.settings = {setting("Caption", desc::Value::string("The description does not check")),
                       setting("ClientWidth", desc::Value::integer(client.width())),
                       setting("ClientHeight", desc::Value::integer(client.height()))};
    window.children.push_back(std::move(label));
    return desc::formatDescription(window, {true});
}

// The window is built with its native window made: a move alone would now
// place its client area where the frame was. The window system is told the
// frame's place as such.
void placeFrameAt(TForm& form, QPoint place)
{
    form.move(place);
    if (QWindow* window = form.windowHandle())
        window->setFramePosition(place);
}

// Runs the event loop until `done`, or until `milliseconds` have passed (never, if negative).
template <class Done>
void waitFor(Done done, int milliseconds = -1)
{
    bool late = false;
    QTimer deadline;
    if (milliseconds >= 0) {
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [&late] { late = true; });
        deadline.start(milliseconds);
    }
    while (!done() && !late)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

int tabCycle(TForm& form)
{
    const std::vector<Control*>& sequence = form.tabSequence();
    const auto stops =
        std::count_if(sequence.begin(), sequence.end(), [](Control* c) { return c->tabStop() && c->canTakeFocus(); });
    if (stops == 0)
        return 0;
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    const int presses = int(stops) + 1;
    for (int i = 0; i < presses; ++i) {
        QWidget* focused = QApplication::focusWidget();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(focused ? focused : &form, &tab);
        // What the event loop delivers before the next key comes.
        QCoreApplication::sendPostedEvents();
    }
    Control* first = focus::nextTabStop(form, nullptr, true);
    if (!first || focus::focusedControl(form) != first)
        throw std::runtime_error("a full Tab cycle did not come back to the first Tab stop");
    return presses;
}

// The process's peak resident memory so far (VmHWM), in KiB.
long peakKib()
{
    long kib = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
                break;
        std::fclose(status);
    }
    return kib;
}

} // namespace

std::string readFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (QFileInfo(file).isDir())
        throw Refusal(path + ": cannot read: it is a directory");
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal(path + ": cannot read: " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Refusal(path + ": cannot read: " + file.errorString().toStdString());
    return bytes.toStdString();
}

probe::ProbeForm::Declares checkedDeclares(const std::string& path, const std::string& text)
{
    try {
        desc::DescriptionObject root = desc::parseDescription(text);
        // Whatever its class: one of the program's windows or not, it is built the same way.
        desc::validateDescription(root, root.kind);
        probe::ProbeForm::Declares declares;
        declares.className = root.kind;
        declare(root, true, declares);
        return declares;
    } catch (const desc::DescriptionError& e) {
        throw Refusal(desc::fileMessage(path, e));
    }
}

std::string figuresLine(const Figures& f)
{
    char line[256];
    std::snprintf(line, sizeof line,
                  "parse_ms=%.3f build_ms=%.3f show_ms=%.3f tab_cycle_ms=%.3f presses=%d peak_kib=%ld", f.parseMs,
                  f.buildMs, f.showMs, f.tabCycleMs, f.presses, f.peakKib);
    return line;
}

Preview::Preview(Application& app, std::string path) : app_(app), path_(std::move(path)), descriptions_(app, {})
{
    // Editors write a file in steps: it is read once they have paused.
    changed_.setSingleShot(true);
    changed_.setInterval(100);
    connect(&changed_, &QTimer::timeout, this, &Preview::fileMayHaveChanged);
}

// The windows go before this object does: the window set clears form_ as it destroys them.
Preview::~Preview() { app_.cleanUp(); }

bool Preview::load()
{
    const bool hadWindow = form_ != nullptr;
    const QPoint place = hadWindow ? form_->frameGeometry().topLeft() : QPoint();
    const QSize clientSize = hadWindow ? form_->clientArea()->size() : QSize(400, 100);
    const bool shown = hadWindow && form_->isVisible();
    try {
        text_.reset();
        const std::string text = readFile(path_);
        text_ = text;
        const Clock::time_point start = Clock::now();
        const probe::ProbeForm::Declares declares = checkedDeclares(path_, text);
        parseMs_ = msSince(start);
        build(declares, text);
        error_.clear();
    } catch (const Refusal& e) {
        error_ = e.what();
    } catch (const std::exception& e) {
        error_ = path_ + ": " + e.what();
    }
    if (!error_.empty() && watching_)
        buildErrorWindow(clientSize.expandedTo(QSize(360, 80)));
    if (form_ && hadWindow) {
        placeFrameAt(*form_, place);
        if (shown) {
            form_->Show();
            // Once more: on a scaled screen the first showing places it by its description.
            placeFrameAt(*form_, place);
        }
    }
    ++loads_;
    return error_.empty();
}

void Preview::build(const probe::ProbeForm::Declares& declares, const std::string& text)
{
    descriptions_.source().erase(className_);
    className_ = declares.className;
    descriptions_.source().set(className_, text);
    const Clock::time_point start = Clock::now();
    // The window before goes first: the first window built is the main window.
    app_.cleanUp();
    app_.buildWindow(form_, declares);
    // What building queued, handled as the run loop would.
    QCoreApplication::sendPostedEvents();
    buildMs_ = msSince(start);
}

void Preview::buildErrorWindow(QSize clientSize)
{
    probe::ProbeForm::Declares declares;
    declares.className = kErrorClass;
    declares.members = {"Message"};
    build(declares, errorDescription(error_, clientSize));
}

void Preview::watch()
{
    if (watching_)
        return;
    watching_ = true;
    const QFileInfo file(QString::fromStdString(path_));
    watcher_.addPath(file.absoluteFilePath());
    // A file replaced by a rename is another file: the folder sees it come.
    watcher_.addPath(file.absolutePath());
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &changed_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &changed_, qOverload<>(&QTimer::start));
}

void Preview::fileMayHaveChanged()
{
    const QString file = QFileInfo(QString::fromStdString(path_)).absoluteFilePath();
    if (!watcher_.files().contains(file) && QFileInfo::exists(file))
        watcher_.addPath(file);
    // Other files of the folder change too: only a new text is loaded again.
    try {
        if (text_ && readFile(path_) == *text_)
            return;
    } catch (const Refusal&) {
        if (!text_)
            return; // unreadable still
    }
    if (!load())
        std::cerr << error_ << '\n';
}

Figures bench(Preview& preview)
{
    TForm& form = *preview.window();
    Figures figures;
    figures.parseMs = preview.parseMs();
    figures.buildMs = preview.buildMs();

    Clock::time_point start = Clock::now();
    form.Show();
    probe::waitForFirstFrame(form);
    figures.showMs = msSince(start);
    // The activation gives the first focus: it must not land in the cycle.
    // Where no window manager gives it, the cycle goes on without.
    waitFor([&] { return QApplication::activeWindow() == &form; }, 5000);

    start = Clock::now();
    figures.presses = tabCycle(form);
    figures.tabCycleMs = msSince(start);
    figures.peakKib = peakKib();
    return figures;
}

} // namespace quelt::preview
