// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/app/Application.h"
#include "windows/WindowSet.h"

// Of the command line, only argv[0] reaches the application object.
int main(int, char** argv) { quelt::runProgramToItsEnd(new quelt::Application(argv[0])); }
