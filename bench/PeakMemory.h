// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <cstdio>
#include <cstring>

// Prints the process's peak resident memory so far (VmHWM) to standard error,
// for bench/startup.sh; called once a probe has ended cleanly.
inline void printPeakMemory()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            std::fprintf(stderr, "peak memory:%s", line + 6);
    std::fclose(status);
}
