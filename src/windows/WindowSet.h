// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <functional>

namespace quelt {

class Application;

// Builds the eight windows in their fixed order, Form1 (the main window) first.
void buildWindowSet(Application& app);

// The program from start to end: builds the window set, runs, and on every
// path cleans up. Returns the exit code: 0 for every ordinary end, 1 when
// start-up failed or a failure escaped the run.
int runProgram(Application& app);

// The program as its executable runs it: runProgram, then the end of the
// process. Unless Application::teardownNeeded, the windows and Qt are left
// to the process's end, which gives back all they hold at once; `atEnd` runs
// just before the process ends on either path.
[[noreturn]] void runProgramToItsEnd(Application* app, const std::function<void()>& atEnd = {});

} // namespace quelt
