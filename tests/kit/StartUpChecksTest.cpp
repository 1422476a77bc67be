// SPDX-License-Identifier: LGPL-2.1-or-later
// What start-up finds out before Qt starts, and what it says where nothing
// can start; the program's own runs are in tests/e2e/test_start_up.py.
#include "kit/app/ScaleCheck.h"
#include "kit/app/StartUp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quelt;
using namespace std::chrono_literals;

namespace {

using Variables = std::map<std::string, std::string>;

// The map is captured by value, so the lookup still works once the argument, often a temporary, is
// gone. A pointer it returns points into that captured copy and is good only as long as the copy
// lives. A variable not in the map gives null, as getenv does for one that is not set.
Environment environment(const Variables& variables)
{
    return [variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

// The order matters: the message for an unknown platform lists the plugins in this order, and a
// case below compares that text. The name "bogus" has to stay out of the list.
const std::vector<std::string> kPlugins = {"xcb", "wayland", "wayland-egl", "offscreen", "minimal"};

// A socket that takes connections and never answers: a display that hangs.
// On X11 display :N, libxcb connects to the abstract socket
// "/tmp/.X11-unix/XN" first, so no file is made for it.
class SilentListener {
public:
    // A failure is not thrown but kept for bound(), which callers have to ask before they rely on
    // the listener. The path must leave one byte of sun_path free for the NUL that leads or ends
    // it.
    explicit SilentListener(const std::string& path, bool abstract)
    {
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The zeroed structure supplies that NUL: the first byte of an abstract name, or the end
        // of a file path.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // An abstract name begins with a NUL byte, so its text is copied from the second byte on.
        std::copy(path.begin(), path.end(), address.sun_path + (abstract ? 1 : 0));
        // In an abstract name every byte within the length counts, so the whole structure's size
        // would bind another name, padded with NULs. The 1 added is the leading NUL there and the
        // ending one for a file path.
        const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + path.size() + 1);
        // Once listen() succeeds, the kernel completes connections by itself, up to the backlog.
        // With no accept() anywhere, a client gets its connection and then waits for an answer.
        bound_ = bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(fd_, 8) == 0;
    }
    // Closing frees an abstract name, but leaves the file of a path socket for the test to remove.
    ~SilentListener() { close(fd_); }
    bool bound() const { return bound_; }

private:
    int fd_ = -1;
    bool bound_ = false;
};

// A display number no server uses, and a silent listener on it.
struct SilentDisplay {
    int number = 0;
    std::unique_ptr<SilentListener> listener;
};

// Tries the numbers 700 to 799 in turn and returns the first that could be bound. Where none
// could, the listener is null, which the caller has to check.
SilentDisplay silentDisplay()
{
    for (int n = 700; n < 800; ++n) {
        // A socket file means that a server has, or had, this number, so it is passed over even if
        // the abstract name is free.
        struct stat file {};
        if (stat(("/tmp/.X11-unix/X" + std::to_string(n)).c_str(), &file) == 0)
            continue;
        // The bind fails where another process holds the name, such as a second run of these
        // tests; the listener is then dropped and the next number tried.
        auto listener = std::make_unique<SilentListener>("/tmp/.X11-unix/X" + std::to_string(n), true);
        if (listener->bound())
            return {n, std::move(listener)};
    }
    return {};
}

} // namespace

TEST(StartUpChecks, ThePlatformsTriedAreQtsInItsOrder)
{
    // For each platform, the name is compared in lower case and without arguments, the text just
    // as it was asked for.
    struct Case {
        Variables variables;
        std::vector<std::string> names, texts;
    };
    for (const Case& c : {
             // "Bogus;;XCB:foo=1:bar" is split at the semicolons and the part between the two is
             // dropped: names bogus and xcb, texts "Bogus" and "XCB:foo=1:bar". A lone ";" gives
             // no candidates at all, not the default ones.
             Case{{}, {"xcb"}, {"xcb"}},
             Case{{{"DISPLAY", ":0"}}, {"xcb"}, {"xcb"}},
             Case{{{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":0"}}, {"wayland", "xcb"}, {"wayland", "xcb"}},
             Case{{{"WAYLAND_DISPLAY", ""}}, {"wayland", "xcb"}, {"wayland", "xcb"}},
             Case{{{"XDG_SESSION_TYPE", "wayland"}}, {"wayland", "xcb"}, {"wayland", "xcb"}},
             Case{{{"XDG_SESSION_TYPE", "x11"}}, {"xcb"}, {"xcb"}},
             Case{{{"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", "w"}}, {"wayland", "xcb"}, {"wayland", "xcb"}},
             Case{{{"QT_QPA_PLATFORM", "offscreen"}, {"WAYLAND_DISPLAY", "w"}}, {"offscreen"}, {"offscreen"}},
             Case{{{"QT_QPA_PLATFORM", "Bogus;;XCB:foo=1:bar"}}, {"bogus", "xcb"}, {"Bogus", "XCB:foo=1:bar"}},
             Case{{{"QT_QPA_PLATFORM", ";"}}, {}, {}},
         }) {
        std::vector<std::string> names, texts;
        for (const PlatformCandidate& candidate : platformCandidates(environment(c.variables))) {
            names.push_back(candidate.name);
            texts.push_back(candidate.withArguments);
        }
        const std::string asked = c.variables.count("QT_QPA_PLATFORM") ? c.variables.at("QT_QPA_PLATFORM") : "unset";
        EXPECT_EQ(names, c.names) << "QT_QPA_PLATFORM " << asked;
        EXPECT_EQ(texts, c.texts) << "QT_QPA_PLATFORM " << asked;
    }
}

// Platforms before the first that can start are dropped; it and those after it keep their order
// and arguments, so "bogus;offscreen:x=1;minimal" becomes "offscreen:x=1;minimal".
TEST(StartUpChecks, QtIsToldTheFirstPlatformThatCanStartAndThoseAfterIt)
{
    struct Case {
        Variables variables;
        std::string platform;
    };
    for (const Case& c : {
             Case{{{"QT_QPA_PLATFORM", "offscreen"}}, "offscreen"},
             Case{{{"QT_QPA_PLATFORM", "bogus;offscreen:x=1;minimal"}}, "offscreen:x=1;minimal"},
             // No display to ask on X11: the next one.
             Case{{{"QT_QPA_PLATFORM", "xcb;minimal"}}, "minimal"},
             Case{{{"QT_QPA_PLATFORM", "wayland;offscreen"}, {"WAYLAND_DISPLAY", "/nonexistent/wayland-0"}},
                  "offscreen"},
         }) {
        const StartingPlatform found = findStartingPlatform(environment(c.variables), 200ms, kPlugins);
        // Each case has to set QT_QPA_PLATFORM, since at() throws where it is missing.
        EXPECT_EQ(found.platform, c.platform) << c.variables.at("QT_QPA_PLATFORM");
        EXPECT_EQ(found.fault, "") << c.variables.at("QT_QPA_PLATFORM");
    }
}

TEST(StartUpChecks, WhereNothingCanStartItSaysWhatWasTriedAndWhatToDo)
{
    // Both listeners have to live until the last case has run: once closed, they would refuse
    // connections instead of leaving them unanswered.
    const SilentDisplay silent = silentDisplay();
    ASSERT_TRUE(silent.listener) << "no display number free for a silent listener";
    // An array and not a pointer to a literal, because mkdtemp writes the folder's final name over
    // the X's.
    char folder[] = "/tmp/quelt-start-up-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // Must not be called wayland-0: the "no compositor" case looks for that name in this same
    // folder and has to find nothing.
    const std::string socketPath = std::string(folder) + "/wayland-silent";
    const SilentListener silentCompositor(socketPath, false);
    ASSERT_TRUE(silentCompositor.bound());
    const std::string silentX = ":" + std::to_string(silent.number);

    const std::string desktop = "Start the program in a desktop session, or set DISPLAY";
    const std::string platformVariable = "Set QT_QPA_PLATFORM to a platform that can start here, or unset it.";
    struct Case {
        const char* what;
        Variables variables;
        std::vector<std::string> said;
    };
    for (const Case& c : {
             // The "0.2 seconds" in these texts is the 200ms passed to findStartingPlatform below;
             // change both together. Parts with leading spaces and a line end pin down the whole
             // line for one platform.
             Case{"no display", {}, {"  xcb (X11): DISPLAY is not set.\n", desktop}},
             Case{"not a display name",
                  {{"DISPLAY", "nowhere"}},
                  {"the display \"nowhere\" (DISPLAY) is not a display name such as :0."}},
             Case{"a display that never answers",
                  {{"DISPLAY", silentX}},
                  {"the display \"" + silentX +
                       "\" (DISPLAY) took the connection but did not answer within 0.2 "
                       "seconds.",
                   desktop}},
             Case{"a compositor that never answers",
                  {{"WAYLAND_DISPLAY", socketPath}},
                  {"  wayland: the compositor socket \"" + socketPath +
                       "\" (WAYLAND_DISPLAY) took the connection but did not answer within 0.2 seconds.\n",
                   "  xcb (X11): DISPLAY is not set.\n"}},
             Case{"no compositor and no runtime folder",
                  {{"XDG_SESSION_TYPE", "wayland"}},
                  {"wayland: XDG_RUNTIME_DIR is not set, where the compositor's socket \"wayland-0\""}},
             Case{"no compositor",
                  {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", folder}},
                  {"\"" + std::string(folder) +
                   "/wayland-0\" (the default, as WAYLAND_DISPLAY is not set) did not "
                   "take the connection"}},
             Case{"an unknown platform",
                  {{"QT_QPA_PLATFORM", "bogus"}},
                  {"  bogus: Qt has no platform plugin of that name; it has xcb, wayland, wayland-egl, offscreen, "
                   "minimal.\n",
                   platformVariable}},
             Case{"no platform named", {{"QT_QPA_PLATFORM", ";"}}, {"QT_QPA_PLATFORM=\";\" names no platform."}},
         }) {
        SCOPED_TRACE(c.what);
        const auto start = std::chrono::steady_clock::now();
        const StartingPlatform found = findStartingPlatform(environment(c.variables), 200ms, kPlugins);
        // Far above the 200ms limit, so a slow machine passes while a wait without end on a silent
        // socket does not.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
        EXPECT_EQ(found.platform, "");
        EXPECT_EQ(found.visual, "");
        // Searching backwards from position 0 can match only there, so this asks whether the fault
        // begins with the text.
        EXPECT_EQ(found.fault.rfind("no window system to show the windows on.\n", 0), 0u) << found.fault;
        for (const std::string& part : c.said)
            EXPECT_NE(found.fault.find(part), std::string::npos) << "no \"" << part << "\" in:\n" << found.fault;
    }
    // The socket file goes first, as rmdir removes only an empty folder.
    unlink(socketPath.c_str());
    rmdir(folder);
}

// The advice to reinstall and the plugin list after it are dropped, and advice on QT_QPA_PLATFORM
// takes their place.
TEST(StartUpChecks, QtsFatalMessageIsCutBeforeItsAdvice)
{
    EXPECT_EQ(qtFatalFault("xcb", "This application failed to start because no Qt platform plugin could be "
                                  "initialized. Reinstalling the application may fix this problem.\n\nAvailable "
                                  "platform plugins are: xcb."),
              "Qt could not start the platform \"xcb\": This application failed to start because no Qt platform "
              "plugin could be initialized.\nQt's messages above say more; set QT_QPA_PLATFORM to another "
              "platform, or unset it.");
    // The position found must equal the length of the text before the quoted name, so nothing
    // stands between them. This message comes without a full stop and gets one.
    EXPECT_EQ(qtFatalFault("eglfs", "Could not open DRM device").find("\"eglfs\": Could not open DRM device.\n"),
              std::string("Qt could not start the platform ").size());
}

TEST(ScaleCheck, OnlyScalesTheWindowsCanBeDrawnAtPass)
{
    struct Case {
        double scale;
        bool drawable;
    };
    // Both limits, 0.5 and 16, are themselves allowed; 0.49 and 16.01 lie just outside. NaN has to
    // be refused as well, though it compares false with every number.
    for (const Case& c : {Case{1, true}, Case{0.5, true}, Case{1.25, true}, Case{16, true}, Case{0, false},
                          Case{-1, false}, Case{0.49, false}, Case{16.01, false}, Case{1e6, false}, Case{5e8, false},
                          Case{NAN, false}, Case{INFINITY, false}, Case{-INFINITY, false}}) {
        EXPECT_EQ(drawableScale(c.scale), c.drawable) << c.scale;
        // The first screen is always good, so a bad scale is found only if the screens after it
        // are checked too.
        const std::string fault = scaleFault("xcb", {{"screen", 1.0}, {"HDMI-1", c.scale}}, environment({}));
        EXPECT_EQ(fault.empty(), c.drawable) << c.scale << ": " << fault;
    }
}

TEST(ScaleCheck, ARefusedScaleNamesTheScreenAndWhatGaveIt)
{
    // The scale is printed as a number, 1e+06, but the variable is quoted as it was set, 1e6.
    EXPECT_EQ(scaleFault("xcb", {{"HDMI-1", 1e6}}, environment({{"QT_SCALE_FACTOR", "1e6"}, {"QT_FONT_DPI", "96"}})),
              "the screen \"HDMI-1\" would draw a layout pixel as 1e+06 screen pixels: the windows can be drawn at "
              "0.5 to 16.\nThe scale comes from QT_SCALE_FACTOR=1e6, QT_FONT_DPI=96 or the desktop's font "
              "resolution (Xft.dpi); set it within that range.");
    // With neither variable set, the sentence names the font resolution alone.
    EXPECT_NE(scaleFault("xcb", {{"screen", 0}}, environment({})).find("comes from the desktop's font resolution"),
              std::string::npos);
    // Having no screens at all is a fault too, and the advice is then about the platform instead
    // of the scale.
    EXPECT_EQ(scaleFault("linuxfb", {}, environment({})),
              "the platform \"linuxfb\" offers no screen to show the windows on; Qt's messages above say why.\n"
              "Set QT_QPA_PLATFORM to a platform that can start here, or unset it.");
}
