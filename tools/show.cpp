// SPDX-License-Identifier: LGPL-2.1-or-later
// quelt-show: shows the window of a description as the program would build
// it, for people who write descriptions (usage below).
#include "kit/app/Application.h"
#include "kit/windowing/SessionEndWatcher.h"
#include "preview/Preview.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr const char* kUsage = "usage: quelt-show [--watch] [--platform NAME] [--] FILE\n"
                               "       quelt-show --bench [--platform NAME] [--] FILE\n";

constexpr const char* kHelp =
    "\n"
    "Builds the window FILE describes with the program's kit and shows it as the main\n"
    "window; closing it ends the preview. A FILE that does not check is reported as\n"
    "FILE:LINE:COLUMN: message, with exit 1. Handlers the description names do nothing.\n"
    "  --watch    builds it again whenever FILE changes, in the window's place; while\n"
    "             the text does not check, a window in its place says why\n"
    "  --bench    builds and shows it (offscreen unless a platform is given), runs one\n"
    "             full Tab cycle and prints one line:\n"
    "             parse_ms=... build_ms=... show_ms=... tab_cycle_ms=... presses=... peak_kib=...\n"
    "  --platform NAME\n"
    "             the Qt platform to show it on (xcb, wayland, offscreen ...);\n"
    "             by default QT_QPA_PLATFORM's, or the desktop's\n";

struct Options {
    bool watch = false, bench = false;
    std::string platform;
    std::optional<std::string> file;
};

int usageError(const std::string& what)
{
    std::cerr << "quelt-show: " << what << '\n' << kUsage;
    return 2;
}

// Fills `o` from the command line; an exit code when the run ends here.
std::optional<int> readCommandLine(int argc, char** argv, Options& o)
{
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            std::cout << kUsage << kHelp;
            return 0;
        }
        if (optionsEnded || arg.empty() || arg[0] != '-') {
            if (o.file)
                return usageError("one FILE at a time");
            o.file = arg;
        } else if (arg == "--")
            optionsEnded = true;
        else if (arg == "--watch")
            o.watch = true;
        else if (arg == "--bench")
            o.bench = true;
        else if (arg == "--platform" || arg.rfind("--platform=", 0) == 0) {
            o.platform = arg.size() > 10 ? arg.substr(11) : i + 1 < argc ? argv[++i] : "";
            if (o.platform.empty())
                return usageError("--platform needs the name of a Qt platform");
        } else
            return usageError("unknown option " + arg);
    }
    if (!o.file)
        return usageError("no FILE given");
    if (o.watch && o.bench)
        return usageError("--watch and --bench exclude each other");
    return std::nullopt;
}

// Shows the preview until its window is closed, or runs the bench; the exit code.
int show(quelt::Application& app, const Options& options)
{
    quelt::preview::Preview preview(app, *options.file);
    if (options.watch)
        preview.watch();
    try {
        if (!preview.load()) {
            std::cerr << preview.error() << '\n';
            if (!options.watch)
                return 1;
        }
        if (options.bench) {
            std::cout << quelt::preview::figuresLine(quelt::preview::bench(preview)) << std::endl;
            return std::cout ? 0 : 1;
        }
        app.run();
    } catch (const std::exception& e) {
        std::cerr << "quelt-show: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (const std::optional<int> ended = readCommandLine(argc, argv, options))
        return *ended;
    // A file that does not check needs no display to say so; a watched one is shown saying why.
    if (!options.watch)
        try {
            quelt::preview::checkedDeclares(*options.file, quelt::preview::readFile(*options.file));
        } catch (const quelt::preview::Refusal& e) {
            std::cerr << e.what() << '\n';
            return 1;
        }
    if (!options.platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(options.platform));
    else if (options.bench && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (options.bench) {
        // The offscreen platform says so at every showing; nothing else is kept quiet.
        static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message != QLatin1String("This plugin does not support raise()"))
                standard(type, context, message);
        });
    }
    quelt::Application app(argv[0]);
    app.watchSessionEnd();
    const int code = show(app, options);
    // From here an exit is the program's own, with its own code.
    quelt::SessionEndWatcher::endingInOrder();
    return code;
}
