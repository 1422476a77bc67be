// SPDX-License-Identifier: LGPL-2.1-or-later
// Parsing descriptions of 1 KB to 10 MB: bytes per second, and the peak heap
// the parse holds per input byte (counted by this program's own allocator,
// so it is the model's memory and nothing else). Figures only: nothing here
// passes or fails.
#include "description/Parser.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void counted(std::size_t size)
{
    const std::size_t now = live.fetch_add(size) + size;
    std::size_t high = peak.load();
    while (now > high && !peak.compare_exchange_weak(high, now)) {
    }
}

} // namespace

// Each block carries its size in front, so that the release knows what to count;
// the compiler cannot see that the block it frees is the one malloc gave.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (!block)
        throw std::bad_alloc();
    *block = size;
    counted(size);
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}
void operator delete(void* p) noexcept
{
    if (!p)
        return;
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - sizeof(std::max_align_t));
    live.fetch_sub(*block);
    std::free(block);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#pragma GCC diagnostic pop

namespace {

// What the text of a description is mostly made of, in the proportions a
// window has: controls with bounds, captions and handlers, lists, a picture.
std::string control(int n)
{
    const std::string i = std::to_string(n);
    return "  object Button" + i + ": TButton\n    Left = " + std::to_string(8 + n % 300) +
           "\n    Top = 16\n    Width = 75\n    Height = 25\n    Caption = '&OK " + i +
           "'\n    ModalResult = 1\n    TabOrder = " + i + "\n    OnClick = Button1Click\n  end\n";
}

std::string mixed(int n)
{
    const std::string i = std::to_string(n);
    switch (n % 4) {
    case 0: return control(n);
    case 1:
        return "  object Combo" + i + ": TComboBox\n    Left = 8\n    Top = 40\n    Text = 'Red'\n" +
               "    Items.Strings = (\n      'Red'\n      'Green'\n      'Blue '#13#10)\n  end\n";
    case 2:
        return "  object Label" + i + ": TLabel\n    Left = 8\n    Font.Style = [fsBold, fsUnderline]\n" +
               "    Caption = 'Don''t resize'\n  end\n";
    default: {
        std::string t = "  object Glyph" + i + ": TBitBtn\n    Glyph.Data = {\n";
        for (int line = 0; line < 4; ++line)
            t += "      00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF\n";
        return t + "      }\n  end\n";
    }
    }
}

// Siblings that hold nothing: the case where the model's own overhead shows most.
std::string bare(int n) { return "  object L" + std::to_string(n) + ": TLabel\n  end\n"; }

// Lists of the smallest items: a value for every two bytes of text.
std::string repeated(const char* item, int times)
{
    std::string t;
    for (int i = 0; i < times; ++i)
        t += item;
    return t;
}
std::string numbers(int n)
{
    static const std::string items = repeated(" 1", 1000);
    return "  object P" + std::to_string(n) + ": TPaintBox\n    Points = (" + items + ")\n  end\n";
}
std::string strings(int n)
{
    static const std::string items = repeated("\n      'a'", 250);
    return "  object M" + std::to_string(n) + ": TMemo\n    Lines.Strings = (" + items + ")\n  end\n";
}

std::string description(std::size_t bytes, std::string (*part)(int))
{
    std::string t = "object Form1: TForm1\n  Caption = 'quelt'\n";
    for (int n = 0; t.size() + 4 < bytes; ++n)
        t += part(n);
    return t + "end\n";
}

void parse(benchmark::State& state, std::string (*part)(int))
{
    const std::string text = description(std::size_t(state.range(0)), part);
    double perByte = 0;
    for (auto _ : state) {
        const std::size_t before = live.load();
        peak.store(before);
        auto root = quelt::desc::parseDescription(text);
        benchmark::DoNotOptimize(root);
        perByte = double(peak.load() - before) / double(text.size());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["peak_per_byte"] = perByte;
    state.counters["input_bytes"] = double(text.size());
}

void parseMixed(benchmark::State& state) { parse(state, mixed); }
void parseBare(benchmark::State& state) { parse(state, bare); }
void parseNumbers(benchmark::State& state) { parse(state, numbers); }
void parseStrings(benchmark::State& state) { parse(state, strings); }

} // namespace

BENCHMARK(parseMixed)->RangeMultiplier(10)->Range(1 << 10, 10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(parseBare)->RangeMultiplier(10)->Range(1 << 10, 10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(parseNumbers)->RangeMultiplier(10)->Range(1 << 10, 10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(parseStrings)->RangeMultiplier(10)->Range(1 << 10, 10 << 20)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
