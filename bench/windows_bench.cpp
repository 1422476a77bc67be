// SPDX-License-Identifier: LGPL-2.1-or-later
// The eight windows: parsing, building, first showing; and the graphics
// settings dialog built by hand-written code and by Qt's form loader.
#include "Benchmarks.h"
#include "Figures.h"
#include "GraphicsByHand.h"
#include "UiConverter.h"

#include "description/Parser.h"
#include "description/Validation.h"
#include "kit/app/Application.h"
#include "kit/model/DescriptionSource.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"

#include <QBuffer>
#include <QUiLoader>

#include <memory>
#include <string>

namespace quelt::bench {

namespace {

// Set once by registerWindowBenchmarks and not owned here. The benchmark functions receive only
// their state, so they reach the application through this pointer, and it must stay valid for as
// long as they run.
Application* application = nullptr;

void parse(benchmark::State& state, const std::string& className)
{
    // Looked up once, ahead of the loop, so that the timing covers parsing and validation only. A
    // description must exist under the class name.
    const std::string text(ResourceDescriptionSource().find(className).value());
    for (auto _ : state) {
        auto root = desc::parseDescription(text);
        // Validation writes the resolved kinds into the tree, so each round validates one that it
        // has just parsed.
        desc::validateDescription(root, className);
        benchmark::DoNotOptimize(root);
    }
}

// Built, with what the building queued handled; destroyed outside the timing.
template <class T>
void build(benchmark::State& state)
{
    // The window comes back in a unique_ptr, which leaves timeBuilds to choose the moment it is
    // destroyed.
    timeBuilds(state, [] { return std::make_unique<T>(application); });
}

// A built dialog shown for the first time, to its first frame.
template <class T>
void firstFrame(benchmark::State& state)
{
    timeFirstFrames(state, [] { return std::make_unique<T>(application); });
}

// The TForm4 that supplies the icon is a temporary, gone at the end of its statement. The icon
// stays usable because a QIcon keeps its own reference to the shared image data.
void graphicsByHand(benchmark::State& state)
{
    // The icon is decoded once, as a program would keep it.
    const QIcon icon = TForm4(application).windowIcon();
    timeBuilds(state, [&] { return buildGraphicsDialogByHand(icon); });
}

// The description is converted to the form loader's format once, before timing, so the figure
// holds the loader's work and not the conversion.
void graphicsByFormLoader(benchmark::State& state)
{
    const std::string text(ResourceDescriptionSource().find("TForm4").value());
    auto root = desc::parseDescription(text);
    desc::validateDescription(root, "TForm4");
    const QByteArray ui = uiFromDescription(root);
    QUiLoader loader;
    // Reading moves a buffer's position to the end, so each load opens a new one over the same
    // bytes.
    auto load = [&] {
        QBuffer buffer;
        buffer.setData(ui);
        buffer.open(QIODevice::ReadOnly);
        return std::unique_ptr<QWidget>(loader.load(&buffer));
    };
    // One trial load before timing: the loader returns null on failure, and the benchmark is then
    // reported as skipped with the loader's own message instead of timing failed loads.
    if (!load()) {
        state.SkipWithError(("the form loader failed: " + loader.errorString().toStdString()).c_str());
        return;
    }
    timeBuilds(state, load);
}

// Builds the benchmark names from the class name, for example Build/TForm4. A window that is not a
// dialog gets no FirstFrame entry.
template <class T>
void windowBenchmarks(const std::string& className, bool dialog)
{
    benchmark::RegisterBenchmark(("Parse/" + className).c_str(), parse, className)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Build/" + className).c_str(), build<T>)->Unit(benchmark::kMicrosecond);
    if (dialog)
        benchmark::RegisterBenchmark(("FirstFrame/" + className).c_str(), firstFrame<T>)->Unit(benchmark::kMicrosecond);
}

} // namespace

void registerWindowBenchmarks(Application& app)
{
    // Must be set before a benchmark runs, since building a window reads it.
    application = &app;
    windowBenchmarks<TForm1>("TForm1", false);
    windowBenchmarks<TForm2>("TForm2", true);
    windowBenchmarks<TForm3>("TForm3", true);
    windowBenchmarks<TForm4>("TForm4", true);
    windowBenchmarks<TForm5>("TForm5", true);
    windowBenchmarks<TForm6>("TForm6", true);
    windowBenchmarks<TForm7>("TForm7", true);
    windowBenchmarks<TForm8>("TForm8", true);
    benchmark::RegisterBenchmark("Graphics/ByHand", graphicsByHand)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Graphics/ByFormLoader", graphicsByFormLoader)->Unit(benchmark::kMicrosecond);
}

void printWindowFigures(const Figures& figures)
{
    // Both ratios are looked up by name, so these strings must match the registered names letter
    // for letter.
    figures.printRatio("graphics dialog: description / hand-written", "Build/TForm4", "Graphics/ByHand", 1.2);
    figures.printRatio("graphics dialog: description / form loader", "Build/TForm4", "Graphics/ByFormLoader", 0.30);
}

} // namespace quelt::bench
