// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace quelt {

// What is found out before Qt starts. Where no platform can start, Qt 6.4
// aborts (exit 134, "Reinstalling the application may fix this problem"); it
// waits forever for a display that takes the connection and never answers;
// and with too few file descriptors it aborts or GLib traps. Here each such
// start ends with exit code 1 and a message in the program's own words.

// The environment as start-up reads it: nullptr for a name that is not set.
using Environment = std::function<const char*(const char*)>;
// The process's own.
Environment processEnvironment();

// A platform Qt would try: its plugin's name and the text QT_QPA_PLATFORM
// gives it, arguments included ("xcb:arguments").
struct PlatformCandidate {
    std::string name;
    std::string withArguments;
};

// The platforms Qt 6.4 tries, in its order: QT_QPA_PLATFORM's list where it
// is set; else Wayland first where WAYLAND_DISPLAY is set or the session is a
// Wayland one, then X11.
std::vector<PlatformCandidate> platformCandidates(const Environment& env);

// How long a display may take to answer a new connection.
inline constexpr std::chrono::milliseconds kDisplayDeadline{10000};

struct StartingPlatform {
    // What Qt is told to start (its "-platform" parameter); empty on a fault.
    std::string platform;
    // On X11, the visual DeepVisual asks for, or empty.
    std::string visual;
    // Why no platform can start, a paragraph of the program's own; empty when one can.
    std::string fault;
};

// The first of the candidates that can start: X11 and Wayland displays are
// asked whether they answer, within `deadline`; a platform Qt has no plugin
// for is passed over; others are left to Qt. `available` lists Qt's platform
// plugins; an empty list asks Qt.
StartingPlatform findStartingPlatform(const Environment& env, std::chrono::milliseconds deadline = kDisplayDeadline,
                                      std::vector<std::string> available = {});

// The file descriptors a run needs free at start: the display's connection,
// Qt's and GLib's wake-ups, the accessibility bus, an input method, fonts
// being read. About ten are open once the main window shows; this leaves
// room for as many again and more.
inline constexpr int kDescriptorsNeeded = 32;

// Why the program cannot have `needed` free descriptors; empty when it can.
// A soft limit below what is needed is raised towards the hard limit first.
std::string descriptorFault(int needed = kDescriptorsNeeded);

// The end of a start-up that cannot go on: "program: message" on standard
// error, exit code 1.
[[noreturn]] void refuseStart(const std::string& program, const std::string& message);

// While it lives, a fatal message of Qt's (a platform that fails after all)
// ends the start as refuseStart does; Qt's other messages go where they went.
class QtFatalGuard {
public:
    QtFatalGuard(std::string program, std::string platform);
    ~QtFatalGuard();
    QtFatalGuard(const QtFatalGuard&) = delete;
    QtFatalGuard& operator=(const QtFatalGuard&) = delete;
};

// What the guard says for Qt's fatal `message` on `platform`.
std::string qtFatalFault(const std::string& platform, const std::string& message);

} // namespace quelt
