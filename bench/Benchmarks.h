#pragma once

#include <benchmark/benchmark.h>

class QWidget;

namespace quelt {
class Application;
}

namespace quelt::bench {

class Figures;

// Each file registers its benchmarks and prints its figures from the results.
void registerWindowBenchmarks(Application& app);
void printWindowFigures(const Figures& figures);
void registerGrowthBenchmarks(Application& app);
void printGrowthFigures(const Figures& figures);

// Handles what building left queued, as the run loop would.
void settle();

// Times building what `make` returns, with what the building queued handled
// as the run loop would; destroys it outside the timing.
template <class Make>
void timeBuilds(benchmark::State& state, Make make)
{
    for (auto _ : state) {
        auto built = make();
        settle();
        state.PauseTiming();
        built.reset();
        settle();
        state.ResumeTiming();
    }
}

// Runs the event loop until `widget` has drawn its first frame.
void waitForFirstFrame(QWidget& widget);

} // namespace quelt::bench
