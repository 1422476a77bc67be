// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windows/WindowSet.h"

#include <cstdio>
#include <cstdlib>

#include "kit/app/Application.h"
#include "kit/windowing/SessionEndWatcher.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"

namespace quelt {

// Builds the windows, runs the application with exceptions turned into exit code 1, then ends in
// one of two ways. The public runProgram cleans up before it returns. runProgramToItsEnd lets that
// step be skipped, and asks teardownNeeded again to choose between deleting the application and
// leaving at once.
void buildWindowSet(Application& app)
{
    app.buildWindow(Form1);
    app.buildWindow(Form2);
    app.buildWindow(Form3);
    app.buildWindow(Form4);
    app.buildWindow(Form5);
    app.buildWindow(Form6);
    app.buildWindow(Form7);
    app.buildWindow(Form8);
}

namespace {

int runProgram(Application& app, bool teardownLeftToTheEnd)
{
    app.watchSessionEnd();
    int exitCode = 0;
    try {
        buildWindowSet(app);
        app.run();
    } catch (const std::exception& e) {
        // Shown, and reported to whatever started the program.
        app.showException(e);
        exitCode = 1;
    } catch (...) {
        app.showFailure(QStringLiteral("An unexpected failure occurred"));
        exitCode = 1;
    }
    if (teardownLeftToTheEnd && !Application::teardownNeeded()) {
        SessionEndWatcher::endingInOrder();
        return exitCode;
    }
    app.cleanUp();
    SessionEndWatcher::endingInOrder();
    return exitCode;
}

} // namespace

int runProgram(Application& app) { return runProgram(app, false); }

void runProgramToItsEnd(Application* app, const std::function<void()>& atEnd)
{
    const int code = runProgram(*app, true);
    if (Application::teardownNeeded()) {
        // The application goes before atEnd runs, so atEnd must not use it on this path.
        delete app;
        if (atEnd)
            atEnd();
        std::exit(code);
    }
    if (atEnd)
        atEnd();
    // _Exit runs no static destructors or atexit handlers and may leave stdio buffers unwritten,
    // so they are flushed here first.
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace quelt
