// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

// One line of /proc/self/status, in KiB ("VmRSS:", "VmHWM:"); 0 where it cannot be read.
inline long statusKiB(const char* field)
{
    long kib = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t length = std::strlen(field);
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, field, length) == 0)
                kib = std::atol(line + length);
        std::fclose(status);
    }
    return kib;
}

inline long residentKiB() { return statusKiB("VmRSS:"); }

// Prints the process's peak resident memory so far (VmHWM) to standard error,
// for bench/startup.sh; called once a probe has ended cleanly.
inline void printPeakMemory() { std::fprintf(stderr, "peak memory: %8ld kB\n", statusKiB("VmHWM:")); }
