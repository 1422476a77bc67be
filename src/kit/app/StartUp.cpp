// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/app/StartUp.h"

#include "kit/workarounds/DeepVisual.h"

#include <QString>
#include <QStringList>
#include <qpa/qplatformintegrationfactory_p.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace quelt {

namespace {

// Finds, before Qt is started, a platform that can show the windows, and words the refusal when
// there is none. The environment becomes an ordered list of candidates; they are checked in turn
// against Qt's plugins, and X11 and Wayland displays are also probed over a connection opened for
// that. A check returns its fault as text, where empty means passed: the first empty fault ends
// the search, and otherwise the collected ones form the message. File descriptors are counted
// apart from this. A guard object turns a later fatal message of Qt's into the same exit, through
// state that its message handler shares.
std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

// Empty parts are dropped: "a;;b" gives "a" and "b", and ";" gives nothing. Where no separator is
// left, find returns npos, which min cuts to the text's length, so the last part needs none after
// it.
std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0)
            parts.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

std::string quoted(const std::string& text) { return '"' + text + '"'; }

// %g drops trailing zeros: 10000 ms reads "10 seconds", 1500 ms "1.5 seconds".
std::string seconds(std::chrono::milliseconds deadline)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g seconds", double(deadline.count()) / 1000);
    return text;
}

// Runs `ask` on a thread of its own and waits for it up to `deadline`; empty
// when it did not end in time. A thread that never ends is left waiting: the
// process ends soon after.
template <class T>
std::optional<T> withDeadline(std::function<T()> ask, std::chrono::milliseconds deadline)
{
    // Owned by the caller and the thread together: after a timeout the caller returns while the
    // thread may still write its result here.
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<T> result;
    };
    auto shared = std::make_shared<Shared>();
    std::thread thread;
    try {
        // `ask` is copied into the thread, which may outlive this call, so it must not hold
        // references to the caller's locals.
        thread = std::thread([shared, ask] {
            T result = ask();
            const std::lock_guard lock(shared->mutex);
            shared->result = std::move(result);
            shared->done.notify_all();
        });
    } catch (const std::system_error&) {
        return ask(); // no thread to be had: asked without a deadline, as Qt would ask
    }
    std::unique_lock lock(shared->mutex);
    // The predicate catches a result stored before the wait began, whose notification nobody
    // heard, and ignores wake-ups without a result.
    const bool ended = shared->done.wait_for(lock, deadline, [&] { return shared->result.has_value(); });
    lock.unlock();
    if (!ended) {
        thread.detach();
        return std::nullopt;
    }
    // The result is already stored, so the thread is at its end and the join is short.
    thread.join();
    return std::move(shared->result);
}

// What the probing thread hands back: xcb's connection error, 0 for none, and a visual that is
// looked up only when there was no error.
struct XAnswer {
    int error = 0;
    std::string visual;
};

// Why the X display does not take the program; empty when it does, with
// DeepVisual's visual read from the same connection.
std::string xFault(const Environment& env, std::chrono::milliseconds deadline, std::string& visual)
{
    const char* name = env("DISPLAY");
    if (!name)
        return "xcb (X11): DISPLAY is not set.";
    // A copy, as the thread may still use the name after this function has given up and returned.
    const std::string display = name;
    const std::optional<XAnswer> answer = withDeadline<XAnswer>(
        [display] {
            int screen = 0;
            // xcb_connect returns an object even when it fails; the error is read from it, and it
            // has to be disconnected in either case.
            xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
            XAnswer a{xcb_connection_has_error(connection), {}};
            if (!a.error)
                a.visual = workarounds::deepVisualForShallowScreen(connection, screen);
            xcb_disconnect(connection);
            return a;
        },
        deadline);
    const std::string named = "xcb (X11): the display " + quoted(display) + " (DISPLAY)";
    // No answer at all means the deadline passed; a refused connection does come back, with an
    // error code.
    if (!answer)
        return named + " took the connection but did not answer within " + seconds(deadline) + ".";
    switch (answer->error) {
    // The only case that writes `visual`; on a fault the caller's string is left as it was.
    case 0: visual = answer->visual; return {};
    case XCB_CONN_CLOSED_PARSE_ERR: return named + " is not a display name such as :0.";
    case XCB_CONN_CLOSED_INVALID_SCREEN: return named + " has no such screen.";
    case XCB_CONN_ERROR:
        return named + " did not take the connection: no X server runs there, or it refused the program "
                       "(see xhost and XAUTHORITY).";
    default: return named + " failed to connect (xcb error " + std::to_string(answer->error) + ").";
    }
}

// Why no Wayland compositor answers; empty when one does. The compositor is
// asked for a wl_display.sync, the protocol's round trip, and any answer will do.
std::string waylandFault(const Environment& env, std::chrono::milliseconds deadline)
{
    if (env("WAYLAND_SOCKET"))
        return {}; // a connection handed over open: Qt's to use
    const char* given = env("WAYLAND_DISPLAY");
    const std::string name = given ? given : "wayland-0";
    const std::string variable = given ? " (WAYLAND_DISPLAY)" : " (the default, as WAYLAND_DISPLAY is not set)";
    std::string path = name;
    // A name starting with a slash is the whole path. Another is looked up in the runtime
    // directory: "wayland-0" with XDG_RUNTIME_DIR=/run/user/1000 gives /run/user/1000/wayland-0.
    if (name.empty() || name.front() != '/') {
        const char* runtime = env("XDG_RUNTIME_DIR");
        if (!runtime)
            return "wayland: XDG_RUNTIME_DIR is not set, where the compositor's socket " + quoted(name) + variable +
                   " would be.";
        path = std::string(runtime) + "/" + name;
    }
    const std::string named = "wayland: the compositor socket " + quoted(path) + variable;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too, so a path exactly as long as sun_path is already refused;
    // the copy below relies on this.
    if (path.size() >= sizeof address.sun_path)
        return named + " is too long a path.";
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Non-blocking, so that connect cannot hang on a full queue: it fails with EAGAIN instead,
    // which gets its own message below.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return "wayland: no socket to be had: " + std::string(std::strerror(errno)) + ".";
    std::string fault;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        fault = errno == EAGAIN ? named + " takes no more connections."
                                : named + " did not take the connection: no compositor runs there.";
    } else {
        // Object 1 (the display), request 0 (sync) of 12 bytes, the callback's new id 2.
        const std::uint32_t sync[3] = {1, 12u << 16, 2};
        pollfd answer{fd, POLLIN, 0};
        char reply[8];
        // MSG_NOSIGNAL turns a connection closed by the other side into an error here, where
        // SIGPIPE would end the program without a message.
        const bool sent = send(fd, sync, sizeof sync, MSG_NOSIGNAL) == ssize_t(sizeof sync);
        // Zero from poll means the time ran out. A hang-up wakes it as well, and then recv returns
        // 0 and the fault says the connection was closed.
        if (sent && poll(&answer, 1, int(deadline.count())) == 0)
            fault = named + " took the connection but did not answer within " + seconds(deadline) + ".";
        else if (!sent || recv(fd, reply, sizeof reply, 0) <= 0)
            fault = named + " closed the connection.";
    }
    close(fd);
    return fault;
}

// Lower case, because findStartingPlatform compares these with the lowered names of the
// candidates.
std::vector<std::string> qtPlatformPlugins(const Environment& env)
{
    const char* path = env("QT_QPA_PLATFORM_PLUGIN_PATH");
    std::vector<std::string> keys;
    for (const QString& key : QPlatformIntegrationFactory::keys(path ? QString::fromLocal8Bit(path) : QString()))
        keys.push_back(lowered(key.toStdString()));
    return keys;
}

std::string joined(const std::vector<std::string>& parts, const char* separator)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

// Stops as soon as `needed` are found, so a huge limit costs little: with only 0 to 2 open and 32
// needed, it looks at 35 numbers. A result below `needed` means that every number under the limit
// was looked at.
std::size_t freeDescriptors(rlim_t limit, int needed)
{
    std::size_t free = 0;
    for (rlim_t fd = 0; fd < limit && free < std::size_t(needed); ++fd)
        if (fcntl(int(fd), F_GETFD) == -1 && errno == EBADF)
            ++free;
    return free;
}

struct GuardState {
    std::string program;
    std::string platform;
    QtMessageHandler previous = nullptr;
};
// Qt's message handler is a plain function and carries no data, so the guard's state is global;
// there is room for one guard at a time.
GuardState* guardState = nullptr;

void guardedMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // refuseStart does not return, so Qt never gets to its own abort after a fatal message.
    if (type == QtFatalMsg && guardState)
        refuseStart(guardState->program, qtFatalFault(guardState->platform, message.toStdString()));
    if (guardState && guardState->previous)
        guardState->previous(type, context, message);
}

} // namespace

Environment processEnvironment()
{
    // The pointers are getenv's, good only until the environment changes; text to be kept is
    // copied.
    return [](const char* name) { return static_cast<const char*>(std::getenv(name)); };
}

std::vector<PlatformCandidate> platformCandidates(const Environment& env)
{
    std::string list;
    // An empty QT_QPA_PLATFORM counts as unset, but an empty WAYLAND_DISPLAY below counts as set.
    if (const char* asked = env("QT_QPA_PLATFORM"); asked && *asked) {
        list = asked;
    } else {
        const char* session = env("XDG_SESSION_TYPE");
        list = env("WAYLAND_DISPLAY") || (session && std::string_view(session) == "wayland") ? "wayland;xcb" : "xcb";
    }
    std::vector<PlatformCandidate> candidates;
    for (const std::string& entry : split(list, ';')) {
        // "XCB:arguments" gives the name "xcb" and keeps the entry as written. An entry of nothing
        // but colons has no parts and is skipped.
        const std::vector<std::string> parts = split(entry, ':');
        if (!parts.empty())
            candidates.push_back({lowered(parts.front()), entry});
    }
    return candidates;
}

StartingPlatform findStartingPlatform(const Environment& env, std::chrono::milliseconds deadline,
                                      std::vector<std::string> available)
{
    if (available.empty())
        available = qtPlatformPlugins(env);
    const std::vector<PlatformCandidate> candidates = platformCandidates(env);
    StartingPlatform found;
    std::vector<std::string> reasons;
    // The deadline holds for each probe, not for the search: with "wayland;xcb", two silent
    // displays take up to 20 seconds at the default of 10.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const PlatformCandidate& candidate = candidates[i];
        std::string fault;
        if (std::find(available.begin(), available.end(), candidate.name) == available.end())
            fault =
                candidate.name + ": Qt has no platform plugin of that name; it has " + joined(available, ", ") + ".";
        else if (candidate.name == "xcb")
            fault = xFault(env, deadline, found.visual);
        else if (candidate.name.rfind("wayland", 0) == 0)
            fault = waylandFault(env, deadline);
        if (fault.empty()) {
            // From here on as Qt would go on: should this one fail in Qt after all, the next.
            std::vector<std::string> rest;
            // If Wayland answers in "wayland;xcb", Qt gets both; if only X11 does, it gets "xcb"
            // alone. X11 is not probed in the first case, so `visual` stays empty.
            for (std::size_t j = i; j < candidates.size(); ++j)
                rest.push_back(candidates[j].withArguments);
            found.platform = joined(rest, ";");
            return found;
        }
        reasons.push_back("  " + fault);
    }
    found.visual.clear();
    const char* asked = env("QT_QPA_PLATFORM");
    std::string text = "no window system to show the windows on.\n";
    // Reached when the list holds only separators, such as ";", and so gives no candidate.
    if (reasons.empty())
        text += "  QT_QPA_PLATFORM=" + quoted(asked ? asked : "") + " names no platform.\n";
    text += joined(reasons, "\n") + (reasons.empty() ? "" : "\n");
    if (asked && *asked)
        text += "Set QT_QPA_PLATFORM to a platform that can start here, or unset it.";
    else
        text += "Start the program in a desktop session, or set DISPLAY to a running X server (such as "
                "DISPLAY=:0) or WAYLAND_DISPLAY to a running Wayland compositor.";
    found.fault = text;
    return found;
}

std::string descriptorFault(int needed)
{
    rlimit limit{};
    // With no limit, or one that cannot be read, there is nothing to count against and the start
    // goes on.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return {};
    std::size_t free = freeDescriptors(limit.rlim_cur, needed);
    // The soft limit is the process's to raise up to the hard one; the numbers
    // it adds may hold descriptors opened before it was lowered.
    while (free < std::size_t(needed) && limit.rlim_cur < limit.rlim_max) {
        // Raised by just what is missing: with a limit of 20, three open and 32 needed, 17 are
        // free and the limit becomes 35. Where added numbers turn out to be taken, the next round
        // adds more, until the hard limit ends the loop.
        rlimit raised = limit;
        raised.rlim_cur = std::min(limit.rlim_max, limit.rlim_cur + rlim_t(std::size_t(needed) - free));
        if (setrlimit(RLIMIT_NOFILE, &raised) != 0)
            break;
        limit = raised;
        free = freeDescriptors(limit.rlim_cur, needed);
    }
    if (free >= std::size_t(needed))
        return {};
    char text[320];
    // The number in use is exact here: fewer than `needed` were found, so the count covered the
    // whole limit.
    std::snprintf(text, sizeof text,
                  "cannot start with a limit of %llu open files (ulimit -n), %llu of them in use: it needs %d "
                  "free. Raise the limit (such as ulimit -n 1024) and start it again.",
                  static_cast<unsigned long long>(limit.rlim_cur),
                  static_cast<unsigned long long>(limit.rlim_cur - free), needed);
    return text;
}

void refuseStart(const std::string& program, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
    // _Exit flushes no streams and runs no destructors or exit handlers, which suits a process
    // where a probing thread may still be waiting.
    std::fflush(stderr);
    std::_Exit(1);
}

std::string qtFatalFault(const std::string& platform, const std::string& message)
{
    // Qt's first sentence; what follows may advise reinstalling.
    std::string first = message.substr(0, std::min(message.find(". "), message.find('\n')));
    while (!first.empty() && (first.back() == '.' || first.back() == ' '))
        first.pop_back();
    return "Qt could not start the platform " + quoted(platform) + ": " + first +
           ".\nQt's messages above say more; set QT_QPA_PLATFORM to another platform, or unset it.";
}

QtFatalGuard::QtFatalGuard(std::string program, std::string platform)
{
    // The state is set before the handler is installed, so the handler finds it from its first
    // message on.
    guardState = new GuardState{std::move(program), std::move(platform), nullptr};
    guardState->previous = qInstallMessageHandler(guardedMessage);
}

QtFatalGuard::~QtFatalGuard()
{
    // The old handler goes back first; the state can then be deleted without a new message
    // reaching it.
    qInstallMessageHandler(guardState->previous);
    delete guardState;
    guardState = nullptr;
}

} // namespace quelt
