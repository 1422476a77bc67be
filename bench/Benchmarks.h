// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

class QWidget;

namespace quelt {
class Application;
class TForm;
} // namespace quelt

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

// The controls a full Tab cycle of the window stops at.
std::size_t tabStops(TForm& form);
// Presses Tab that many times, the events each press posts handled before the next.
void pressTabs(std::size_t presses);

// Hides and destroys a shown window outside the timing.
template <class Form>
void dropUntimed(benchmark::State& state, Form& form)
{
    state.PauseTiming();
    form->Hide();
    form.reset();
    settle();
    state.ResumeTiming();
}

// Times the first showing of the window `make` returns, to its first frame;
// builds and destroys it outside the timing.
template <class Make>
void timeFirstFrames(benchmark::State& state, Make make)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto form = make();
        settle();
        state.ResumeTiming();
        form->Show();
        waitForFirstFrame(*form);
        dropUntimed(state, form);
    }
}

// Times building the window `make` returns and showing it to its first frame.
template <class Make>
void timeBuildsAndFirstFrames(benchmark::State& state, Make make)
{
    for (auto _ : state) {
        auto form = make();
        form->Show();
        waitForFirstFrame(*form);
        dropUntimed(state, form);
    }
}

} // namespace quelt::bench
