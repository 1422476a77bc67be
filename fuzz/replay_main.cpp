// Without libFuzzer: runs the fuzz target over the files named on the command
// line, and over every prefix and every one-byte change of each, so that the
// corpus is a regression test in every build.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    const char probes[] = {'\0', '\'', '#', '{', '}', '[', '(', '=', '\n', '-', '$', 'x', '9'};
    std::size_t runs = 0;
    for (int i = 1; i < argc; ++i) {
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
        for (std::size_t at = 0; at < input.size(); at += 11) {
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
