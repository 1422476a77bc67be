// SPDX-License-Identifier: LGPL-2.1-or-later
// How the costs grow: synthetic windows of 10 to 10,000 controls in nested
// frames, pages and radio groups, and shapes that pile everything into one
// parent: pages in one page control, checked radio buttons in one window,
// and for every kind its controls side by side (built and shown to the first
// frame, and a full Tab cycle for those that take the focus). Everything
// must grow linearly; quelt_growth_probe counts the same in instructions.
#include "Benchmarks.h"
#include "Figures.h"
#include "KindRows.h"

#include "probe/ProbeForm.h"

#include "description/Parser.h"
#include "description/Validation.h"
#include "kit/input/FocusChain.h"

#include <QApplication>
#include <QKeyEvent>

#include <memory>
#include <string>

namespace quelt::bench {

namespace {

// Both the registration through sized() and printGrowthFigures read this list, so the figures ask
// for the sizes that were run. synthetic() builds whole blocks of ten, so keep the entries
// multiples of ten: 15 would build only 10 controls.
const std::vector<int> kSizes{10, 100, 1000, 3000, 10000};
// The per-kind counterpart, shared by kindSized() and printGrowthFigures in the same way.
const std::vector<int> kKindSizes{100, 1000, 10000};

// Not owned. registerGrowthBenchmarks sets it, and the benchmark bodies dereference it, so
// registration has to come before any run.
Application* application = nullptr;

// A window's description together with the declarations its form needs. The two must agree: each
// object named in the text is also pushed to declares.members, with an index in the name to keep
// it unique where there are many.
struct Synthetic {
    std::string text;
    probe::ProbeForm::Declares declares;
};

// Blocks of ten controls: a frame holding a nested frame of three radio
// buttons, a check box, a label naming an edit field, the field, a button
// and a radio button of its own; every tenth block is a page control of
// three pages instead.
Synthetic synthetic(int controls)
{
    Synthetic s;
    s.declares.className = "TGrowth";
    s.declares.handlers = {"ButtonClick"};
    auto& names = s.declares.members;
    std::string& t = s.text;
    t = probe::formHeader("Growth", "TGrowth",
                          "  Left = 0\n  Top = 0\n  ClientWidth = 800\n  ClientHeight = 600\n  Caption = 'Growth'\n");
    // Records the name and starts the object, but does not close it. A leaf passes its "end" at
    // the tail of settings; a container gets its "end" appended after its children.
    auto open = [&](const std::string& name, const char* kind, const std::string& settings) {
        names.push_back(name);
        t += "object " + name + ": " + kind + "\n" + settings;
    };
    auto box = [](int x, int y, int w, int h) {
        return "Left = " + std::to_string(x) + "\nTop = " + std::to_string(y) + "\nWidth = " + std::to_string(w) +
               "\nHeight = " + std::to_string(h) + "\n";
    };
    // Both kinds of block come to exactly ten controls, a page control counting itself, three
    // sheets and two controls on each sheet. A count below ten gives an empty window.
    for (int b = 0; b < controls / 10; ++b) {
        const std::string n = std::to_string(b);
        // Forty blocks to a row, 200 apart across and 120 down, so the 190 by 110 boxes never
        // overlap: block 41 lands at x = 208, y = 128. From the fifth block of a row on, x is 808
        // or more, outside the 800 wide client area.
        const int x = 8 + (b % 40) * 200, y = 8 + (b / 40) * 120;
        // The first page control is block 9, so the smallest size, 10, has none and 100 has one
        // beside nine frames.
        if (b % 10 == 9) {
            open("Pages" + n, "TPageControl", box(x, y, 190, 110));
            for (const char* page : {"A", "B", "C"}) {
                open("Sheet" + n + page, "TTabSheet", std::string("Caption = '") + page + "'\n");
                open("PageCheck" + n + page, "TCheckBox", box(8, 8, 100, 17) + "Caption = '&Check'\nend\n");
                open("PageRadio" + n + page, "TRadioButton",
                     box(8, 32, 100, 17) + "Caption = 'Radio'\nChecked = True\nend\n");
                t += "end\n";
            }
            t += "end\n";
            continue;
        }
        open("Frame" + n, "TGroupBox", box(x, y, 190, 110) + "Caption = 'Frame'\n");
        open("Inner" + n, "TGroupBox", box(8, 16, 90, 70));
        // The letter gives the row: A, B and C sit at 4, 24 and 44. Only B is checked.
        for (const char* r : {"A", "B", "C"})
            open("Radio" + n + r, "TRadioButton",
                 box(4, 4 + 20 * (*r - 'A'), 80, 17) + "Caption = 'Radio'\n" + (*r == 'B' ? "Checked = True\n" : "") +
                     "end\n");
        t += "end\n";
        open("Check" + n, "TCheckBox", box(104, 16, 80, 17) + "Caption = 'Check'\nend\n");
        // FocusControl names the edit field before the text has declared it, so this also
        // exercises a forward reference.
        open("Label" + n, "TLabel", box(104, 40, 30, 13) + "Caption = '&Field'\nFocusControl = Edit" + n + "\nend\n");
        open("Edit" + n, "TEdit", box(136, 36, 50, 21) + "end\n");
        // Written fifth among the frame's six direct children, yet asking for tab position 0, so
        // the requested tab order differs from the order in the text.
        open("Button" + n, "TButton",
             box(104, 64, 80, 25) + "Caption = 'Go'\nTabOrder = 0\nOnClick = ButtonClick\nend\n");
        open("Single" + n, "TRadioButton", box(104, 90, 80, 17) + "Caption = 'Single'\nend\n");
        t += "end\n";
    }
    t += "end\n";
    return s;
}

// One page control of `pages` pages, each with its caption.
Synthetic manyPages(int pages)
{
    Synthetic s;
    s.declares.className = "TGrowth";
    s.declares.members.push_back("Pages");
    s.text = probe::formHeader("Growth", "TGrowth", "  ClientWidth = 800\n  ClientHeight = 600\n") +
             "object Pages: TPageControl\nLeft = 0\nTop = 0\nWidth = 800\nHeight = 600\n";
    for (int p = 0; p < pages; ++p) {
        const std::string n = std::to_string(p);
        s.declares.members.push_back("Sheet" + n);
        s.text += "object Sheet" + n + ": TTabSheet\nCaption = 'Page " + n + "'\nend\n";
    }
    // The first "end" closes the page control, the second the form.
    s.text += "end\nend\n";
    return s;
}

// `radios` radio buttons in the window itself, each checked in turn.
Synthetic manyCheckedRadios(int radios)
{
    Synthetic s;
    s.declares.className = "TGrowth";
    s.text = probe::formHeader("Growth", "TGrowth", "  ClientWidth = 800\n  ClientHeight = 600\n");
    for (int r = 0; r < radios; ++r) {
        const std::string n = std::to_string(r);
        s.declares.members.push_back("Radio" + n);
        // Eight columns and thirty rows keep every button inside the client area; the last row
        // ends at 8 + 29 * 19 + 17 = 576. After 240 buttons the positions repeat, so button 240
        // lies on top of button 0.
        s.text += "object Radio" + n + ": TRadioButton\nLeft = " + std::to_string(8 + (r % 8) * 96) +
                  "\nTop = " + std::to_string(8 + (r / 8) % 30 * 19) +
                  "\nWidth = 90\nHeight = 17\nCaption = 'Radio'\nChecked = True\nend\n";
    }
    s.text += "end\n";
    return s;
}

// Selects the generator, and with it what the size argument counts: controls, pages or radio
// buttons.
enum class Shape { Mixed, Pages, Radios };

// Builds each text once per shape and size, since the library may call a benchmark function
// several times while settling its iteration count. The returned reference stays valid as more
// entries are added, because std::map does not move its elements.
const Synthetic& syntheticOf(int controls, Shape shape = Shape::Mixed)
{
    static std::map<std::pair<Shape, int>, Synthetic> made;
    auto it = made.find({shape, controls});
    if (it == made.end())
        it = made.emplace(std::pair{shape, controls}, shape == Shape::Pages    ? manyPages(controls)
                                                      : shape == Shape::Radios ? manyCheckedRadios(controls)
                                                                               : synthetic(controls))
                 .first;
    return it->second;
}

// Takes only the declarations from s. The text reaches the form through a probe::Descriptions
// registered under "TGrowth", which callers create first and keep alive around the builds.
std::unique_ptr<probe::ProbeForm> buildSynthetic(const Synthetic& s)
{
    return std::make_unique<probe::ProbeForm>(application, s.declares);
}

// An iteration covers the parse, the validation and the release of the tree, as root dies at the
// end of the loop body.
void parse(benchmark::State& state)
{
    const Synthetic& s = syntheticOf(int(state.range(0)));
    for (auto _ : state) {
        auto root = desc::parseDescription(s.text);
        desc::validateDescription(root, "TGrowth");
        benchmark::DoNotOptimize(root);
    }
}

void build(benchmark::State& state)
{
    const Synthetic& s = syntheticOf(int(state.range(0)));
    probe::Descriptions source(*application, {{"TGrowth", s.text}});
    timeBuilds(state, [&] { return buildSynthetic(s); });
}

// With the shape as a template argument, each instance has the plain signature that registration
// takes.
template <Shape shape>
void buildShape(benchmark::State& state)
{
    const Synthetic& s = syntheticOf(int(state.range(0)), shape);
    probe::Descriptions source(*application, {{"TGrowth", s.text}});
    timeBuilds(state, [&] { return buildSynthetic(s); });
}

// The first showing of a window of many pages, to its first frame: where
// the tab row is laid out, once.
void showPages(benchmark::State& state)
{
    const Synthetic& s = syntheticOf(int(state.range(0)), Shape::Pages);
    probe::Descriptions source(*application, {{"TGrowth", s.text}});
    timeFirstFrames(state, [&] { return buildSynthetic(s); });
}

// The form is built once, outside the timing, and is never shown; the loop measures only the
// computing of the sequence.
void tabSequence(benchmark::State& state)
{
    const Synthetic& s = syntheticOf(int(state.range(0)));
    probe::Descriptions source(*application, {{"TGrowth", s.text}});
    auto form = buildSynthetic(s);
    for (auto _ : state)
        benchmark::DoNotOptimize(focus::tabSequence(*form));
}

// Times full Tab cycles through one shown window. Pressing Tab once per stop brings the focus back
// to where it began (with three stops: first, second, third, first), so every iteration starts
// from the same state without resetting the focus inside the timed loop.
void tabCycleOf(benchmark::State& state, const std::string& text, const probe::ProbeForm::Declares& declares)
{
    // Declared before the form, so it is destroyed after it.
    probe::Descriptions source(*application, {{"TGrowth", text}});
    auto form = std::make_unique<probe::ProbeForm>(application, declares);
    form->Show();
    waitForFirstFrame(*form);
    Control* first = focus::firstTabStopIn(*form);
    if (!first) {
        state.SkipWithError("the window has no Tab stop");
        return;
    }
    first->takeFocus();
    const std::size_t stops = tabStops(*form);
    for (auto _ : state) {
        pressTabs(stops);
        // If the focus ended elsewhere, the presses did not make one full cycle and the time would
        // mean nothing. SkipWithError does not leave the loop by itself, hence the break.
        if (QApplication::focusWidget() != first->widget()) {
            state.SkipWithError("a full Tab cycle did not come back to the first control");
            break;
        }
    }
    // The presses of one cycle, not the total over all iterations.
    state.counters["presses"] = double(stops);
    form->Hide();
}

void tabCycle(benchmark::State& state)
{
    const Synthetic& s = syntheticOf(int(state.range(0)));
    tabCycleOf(state, s.text, s.declares);
}

void showKind(benchmark::State& state, const std::string& kind)
{
    const KindRows rows = kindRows(kind, int(state.range(0)));
    probe::Descriptions source(*application, {{"TGrowth", rows.text}});
    timeBuildsAndFirstFrames(state, [&] { return std::make_unique<probe::ProbeForm>(application, rows.declares); });
}

// The final true is what the growth probe also passes for its tab phase, so both measure the same
// rows.
void tabCycleKind(benchmark::State& state, const std::string& kind)
{
    const KindRows rows = kindRows(kind, int(state.range(0)), true);
    tabCycleOf(state, rows.text, rows.declares);
}

void sized(benchmark::internal::Benchmark* b)
{
    for (int n : kSizes)
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

void kindSized(benchmark::internal::Benchmark* b)
{
    for (int n : kKindSizes)
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

} // namespace

// The application must outlive the benchmark run, as only its address is kept. The family names
// given here are repeated in printGrowthFigures, so rename them in both places.
void registerGrowthBenchmarks(Application& app)
{
    application = &app;
    benchmark::RegisterBenchmark("Growth/Parse", parse)->Apply(sized);
    benchmark::RegisterBenchmark("Growth/Build", build)->Apply(sized);
    benchmark::RegisterBenchmark("Growth/TabSequence", tabSequence)->Apply(sized);
    benchmark::RegisterBenchmark("Growth/TabCycle", tabCycle)->Apply(sized);
    benchmark::RegisterBenchmark("Growth/BuildPages", buildShape<Shape::Pages>)->Apply(sized);
    benchmark::RegisterBenchmark("Growth/ShowPages", showPages)->Apply(sized);
    benchmark::RegisterBenchmark("Growth/BuildCheckedRadios", buildShape<Shape::Radios>)->Apply(sized);
    for (const std::string& kind : everyKind())
        benchmark::RegisterBenchmark(("Growth/Show/" + kind).c_str(), showKind, kind)->Apply(kindSized);
    for (const std::string& kind : focusKinds())
        benchmark::RegisterBenchmark(("Growth/TabCycle/" + kind).c_str(), tabCycleKind, kind)->Apply(kindSized);
}

// Call after the run, with the collected results. Each family is paired with the size list it was
// registered with: kSizes for the fixed ones, kKindSizes for those made per kind.
void printGrowthFigures(const Figures& figures)
{
    for (const char* family : {"Growth/Parse", "Growth/Build", "Growth/TabSequence", "Growth/TabCycle",
                               "Growth/BuildPages", "Growth/ShowPages", "Growth/BuildCheckedRadios"})
        figures.printExponent(family, kSizes);
    for (const std::string& kind : everyKind())
        figures.printExponent("Growth/Show/" + kind, kKindSizes);
    for (const std::string& kind : focusKinds())
        figures.printExponent("Growth/TabCycle/" + kind, kKindSizes);
}

} // namespace quelt::bench
