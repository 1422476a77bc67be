// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/windowing/SessionEndWatcher.h"

#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quelt {

namespace {

// A signal becomes a byte on a socket pair, which wakes a notifier on the event loop, and that
// runs the caller's callback outside the signal handler. The pair is global because a handler is
// given no object to find it through. Separately, an exit hook turns an exit that comes before
// endingInOrder() into code 0.
int signalPipe[2] = {-1, -1};

extern "C" void onSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here: the event loop does the rest.
    [[maybe_unused]] auto written = ::write(signalPipe[1], &byte, 1);
}

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<bool> orderlyEnd{false};

extern "C" void onProcessExit()
{
    // Ends the process from inside exit(): hooks registered earlier do not run and the code exit()
    // was given is lost.
    if (!orderlyEnd.load())
        std::_Exit(0);
}

} // namespace

void SessionEndWatcher::endingInOrder() { orderlyEnd = true; }

SessionEndWatcher::SessionEndWatcher(std::function<void()> onEnd) : onEnd_(std::move(onEnd))
{
    static const bool exitHooked = std::atexit(onProcessExit) == 0;
    (void)exitHooked;
    orderlyEnd = false;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        // Empties the socket, so three signals waiting together give one onEnd_ call; being
        // non-blocking, read() fails once nothing is left.
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        onEnd_();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kSignals)
        ::sigaction(s, &action, nullptr);
}

SessionEndWatcher::~SessionEndWatcher()
{
    // Default actions return before the sockets close, so onSignal no longer writes to them.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int s : kSignals)
        ::sigaction(s, &action, nullptr);
    delete notifier_;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

} // namespace quelt
