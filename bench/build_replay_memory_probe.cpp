// SPDX-License-Identifier: LGPL-2.1-or-later
// The window-build fuzz target run over one fixed set of varied inputs, round
// after round in one process, with the heap in use, the heap taken from the
// system, resident memory and the live widgets after each round: memory that
// grows per round keeps something of every build. The set is made once from
// the files named: each file, its prefixes and one-byte changes at every
// `stride`-th position, and variants with values of its settings changed
// (strings, numbers, identifiers), the same ones in every run.
// With --fresh-strings, every quoted string of the set gets the round's number
// each round, as a fuzzer makes new font names and captions: what grows then
// is kept per distinct string.
// Usage: quelt_build_replay_memory_probe [--rounds=N] [--warm-up=N] [--stride=N]
//        [--variants=N] [--fresh-strings] files...
#include "PeakMemory.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from + 1));
        from = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// A value of another setting's type, or of the same type with another content.
std::string otherValue(const std::string& value, std::mt19937& random)
{
    static const char* const strings[] = {"''",
                                          "'Arial'",
                                          "'No Such Family'",
                                          "'Courier New'",
                                          "'&Caption with &mnemonic'",
                                          "'\xc3\xbc\xc3\xb1\xc3\xaf\xe2\x9c\x93 \xe4\xb8\xad\xe6\x96\x87'",
                                          "'a very long caption, long enough to wrap and be cut in a narrow control'",
                                          "#65#66'C'",
                                          "'MS Sans Serif'"};
    static const char* const numbers[] = {"0", "-1", "1", "7", "-11", "13", "96", "255", "1000", "65535", "-32768"};
    static const char* const identifiers[] = {"True",     "False",    "clRed",  "clBtnFace",       "bsDialog",
                                              "alClient", "taCenter", "bsNone", "poDesktopCenter", "fsBold",
                                              "Unknown",  "[]"};
    auto pick = [&](const auto& table) {
        return std::string(table[std::uniform_int_distribution<std::size_t>(0, std::size(table) - 1)(random)]);
    };
    // Mostly a value of the same type, so that most variants still build.
    if (std::uniform_int_distribution<int>(0, 3)(random) != 0) {
        if (!value.empty() && (value[0] == '\'' || value[0] == '#'))
            return pick(strings);
        if (!value.empty() && (value[0] == '-' || (value[0] >= '0' && value[0] <= '9')))
            return pick(numbers);
        return pick(identifiers);
    }
    switch (std::uniform_int_distribution<int>(0, 2)(random)) {
    case 0: return pick(strings);
    case 1: return pick(numbers);
    default: return pick(identifiers);
    }
}

// The file with one to three settings' values changed.
std::string variant(const std::vector<std::string>& lines, std::mt19937& random)
{
    std::vector<std::size_t> settings;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t equals = lines[i].find(" = ");
        // A value going on over more lines stays as it is.
        if (equals != std::string::npos && std::strchr("{(<[", lines[i][equals + 3]) == nullptr)
            settings.push_back(i);
    }
    std::vector<std::string> changed = lines;
    for (int n = std::uniform_int_distribution<int>(1, 3)(random); n > 0 && !settings.empty(); --n) {
        std::string& line =
            changed[settings[std::uniform_int_distribution<std::size_t>(0, settings.size() - 1)(random)]];
        const std::size_t equals = line.find(" = ");
        std::string value = line.substr(equals + 3);
        if (!value.empty() && value.back() == '\n')
            value.pop_back();
        line = line.substr(0, equals + 3) + otherValue(value, random) + "\n";
    }
    std::string out;
    for (const auto& line : changed)
        out += line;
    return out;
}

// What replay_main.cpp runs: the file, its prefixes and one-byte changes.
void addChanged(const std::string& input, std::size_t stride, std::vector<std::string>& set)
{
    const char probes[] = {'\0', '\'', '#', '{', '}', '[', '(', '=', '\n', '-', '$', 'x', '9'};
    set.push_back(input);
    for (std::size_t at = 0; at < input.size(); at += stride) {
        set.push_back(input.substr(0, at));
        for (char probe : probes) {
            std::string changed = input;
            changed[at] = probe;
            set.push_back(changed);
        }
    }
}

// Every quoted string with `tag` added at its end.
std::string tagStrings(const std::string& input, const std::string& tag)
{
    std::string out;
    out.reserve(input.size() + 64);
    bool quoted = false;
    for (char c : input) {
        if (c == '\'' && quoted)
            out += tag;
        if (c == '\'')
            quoted = !quoted;
        else if (c == '\n')
            quoted = false;
        out += c;
    }
    return out;
}

// Counts the widgets given a parent: an input that adds none built no window.
class ChildCount : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && watched->isWidgetType())
            ++added;
        return false;
    }
    unsigned long added = 0;
};

struct Sample {
    double heapInUse;
    double heapFromSystem;
    double residentKiB;
    double widgets;
};

Sample sample()
{
    const struct mallinfo2 heap = mallinfo2();
    return {double(heap.uordblks), double(heap.arena + heap.hblkhd), double(residentKiB()),
            double(QApplication::allWidgets().size())};
}

bool option(const char* arg, const char* name, unsigned long& value)
{
    const std::size_t length = std::strlen(name);
    if (std::strncmp(arg, name, length) != 0)
        return false;
    value = std::strtoul(arg + length, nullptr, 10);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    unsigned long rounds = 20, warmUp = 3, stride = 97, variants = 40;
    bool fresh = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (option(argv[i], "--rounds=", rounds) || option(argv[i], "--warm-up=", warmUp) ||
            option(argv[i], "--stride=", stride) || option(argv[i], "--variants=", variants))
            continue;
        if (std::strcmp(argv[i], "--fresh-strings") == 0) {
            fresh = true;
            continue;
        }
        files.emplace_back(argv[i]);
    }
    if (files.empty() || rounds <= warmUp || stride == 0) {
        std::fprintf(stderr,
                     "usage: %s [--rounds=N] [--warm-up=N] [--stride=N] [--variants=N] [--fresh-strings] "
                     "files...\n",
                     argv[0]);
        return 1;
    }
    std::vector<std::string> set;
    std::mt19937 random(20270103); // a fixed start: every run replays the same set
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 1;
        }
        const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        addChanged(input, stride, set);
        const auto lines = linesOf(input);
        for (unsigned long v = 0; v < variants; ++v)
            set.push_back(variant(lines, random));
    }
    LLVMFuzzerInitialize(&argc, &argv);
    ChildCount children;
    qApp->installEventFilter(&children);
    std::printf("%zu inputs a round%s\n", set.size(), fresh ? ", every string new each round" : "");
    std::printf("round  heap in use  heap from system  resident  widgets left  windows built\n");
    Sample first{};
    for (unsigned long round = 0; round < rounds; ++round) {
        unsigned long built = 0;
        for (const auto& input : set) {
            const std::string text = fresh ? tagStrings(input, " " + std::to_string(round)) : std::string();
            const std::string& run = fresh ? text : input;
            const unsigned long before = children.added;
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(run.data()), run.size());
            built += children.added != before;
        }
        const Sample now = sample();
        std::printf("%5lu  %11.0f  %16.0f  %8.0f  %12.0f  %13lu\n", round + 1, now.heapInUse, now.heapFromSystem,
                    now.residentKiB * 1024, now.widgets, built);
        std::fflush(stdout);
        if (round + 1 == warmUp)
            first = now;
    }
    const Sample last = sample();
    const double measured = double(rounds - warmUp);
    std::printf("per round after %lu rounds of warm-up: heap in use %+.0f B, heap from the system %+.0f B, "
                "resident %+.0f B, widgets %+.1f; per input: heap in use %+.2f B\n",
                warmUp, (last.heapInUse - first.heapInUse) / measured,
                (last.heapFromSystem - first.heapFromSystem) / measured,
                (last.residentKiB - first.residentKiB) * 1024 / measured, (last.widgets - first.widgets) / measured,
                (last.heapInUse - first.heapInUse) / measured / double(set.size()));
    std::fflush(stdout);
    // Nothing taken down: under heaptrack, what two runs of different lengths
    // leave behind differs by what the rounds kept.
    std::_Exit(0);
}
