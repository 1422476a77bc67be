// SPDX-License-Identifier: LGPL-2.1-or-later
// Without libFuzzer: runs the fuzz target over the files named on the command
// line, and over prefixes and one-byte changes of each at every `stride`-th
// position (--stride=N, default 11), so that the corpus is a regression test
// in every build.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Targets that need a set-up define it, as libFuzzer has them do.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

int main(int argc, char** argv)
{
    const char probes[] = {'\0', '\'', '#', '{', '}', '[', '(', '=', '\n', '-', '$', 'x', '9'};
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::size_t runs = 0;
    std::size_t stride = 11;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--stride=", 9) == 0) {
            stride = std::max<std::size_t>(1, std::strtoul(argv[i] + 9, nullptr, 10));
            continue;
        }
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto run = [&](const std::string& s) {
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
            ++runs;
        };
        run(input);
        // Every 11th position keeps the run short while touching every construct of the files.
        for (std::size_t at = 0; at < input.size(); at += stride) {
            run(input.substr(0, at));
            for (char probe : probes) {
                std::string changed = input;
                changed[at] = probe;
                run(changed);
            }
        }
    }
    std::printf("%zu inputs ran\n", runs);
    return 0;
}
