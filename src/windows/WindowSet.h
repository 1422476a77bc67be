#pragma once

namespace quelt {

class Application;

// Builds the eight windows in their fixed order, Form1 (the main window) first.
void buildWindowSet(Application& app);

// The program from start to end: builds the window set, runs, and on every
// path cleans up. Returns the exit code: 0 for every ordinary end, 1 when
// start-up failed or a failure escaped the run.
int runProgram(Application& app);

} // namespace quelt
