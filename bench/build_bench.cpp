// Building windows: from their descriptions, and the same widgets by hand.
#include "description/Parser.h"
#include "description/Validation.h"
#include "ui/Application.h"
#include "ui/DescriptionSource.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit6.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Lets the benchmark functions reach the application, since the macros register them before main
// runs and they receive just the state. main sets it before running them; it points to a local of
// main and is not owned here.
quelt::Application* application = nullptr;

void ParseAndValidate(benchmark::State& state, const char* className)
{
    // Fetched once, outside the loop, so that looking up the text is not timed.
    const std::string text = quelt::ResourceDescriptionSource().find(className).value();
    for (auto _ : state) {
        // A fresh tree for each pass, so validation starts from newly parsed input. The tree is
        // destroyed at the end of the loop body, which puts its destruction inside the measured
        // time.
        auto root = quelt::desc::parseDescription(text);
        quelt::desc::validateDescription(root, className);
        benchmark::DoNotOptimize(root);
    }
}
// The second argument becomes part of the reported name, here ParseAndValidate/TForm3, and the
// third is passed on as className.
BENCHMARK_CAPTURE(ParseAndValidate, TForm3, "TForm3");
BENCHMARK_CAPTURE(ParseAndValidate, TForm4, "TForm4");
BENCHMARK_CAPTURE(ParseAndValidate, TForm6, "TForm6");

template <class T>
void BuildFromDescription(benchmark::State& state)
{
    // The form is destroyed within each pass, so this times building plus destroying. timeBuilds
    // in Benchmarks.h differs: it pauses the clock for the destruction and also delivers posted
    // events.
    for (auto _ : state) {
        auto form = std::make_unique<T>(application);
        benchmark::DoNotOptimize(form.get());
    }
}
BENCHMARK_TEMPLATE(BuildFromDescription, quelt::TForm3);
BENCHMARK_TEMPLATE(BuildFromDescription, quelt::TForm4);
BENCHMARK_TEMPLATE(BuildFromDescription, quelt::TForm6);

// The sound dialog's widgets, made by hand-written code.
void BuildSoundDialogByHand(benchmark::State& state)
{
    // Destruction of the window and its children is timed here too, which keeps the result
    // comparable with BuildFromDescription.
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>(nullptr, Qt::Dialog);
        window->setWindowTitle(QStringLiteral("quelt Sound Settings"));
        auto* pages = new QTabWidget(window.get());
        pages->setGeometry(8, 8, 393, 353);
        auto* page = new QWidget;
        pages->addTab(page, QStringLiteral("General"));
        auto* c1 = new QCheckBox(QStringLiteral("Enable Sound effects and music"), page);
        c1->setGeometry(24, 8, 217, 17);
        c1->setChecked(true);
        auto* c2 = new QCheckBox(QStringLiteral("Enable CD music (redbook audio)"), page);
        c2->setGeometry(24, 32, 185, 17);
        c2->setChecked(true);
        (new QGroupBox(QStringLiteral("Quality"), page))->setGeometry(16, 64, 361, 105);
        (new QGroupBox(page))->setGeometry(32, 80, 89, 57);
        (new QRadioButton(QStringLiteral("Mono"), page))->setGeometry(40, 96, 73, 17);
        // Mono and Stereo are children of the page, not of the box drawn around them, and exclude
        // each other through that shared parent.
        auto* stereo = new QRadioButton(QStringLiteral("Stereo"), page);
        stereo->setGeometry(40, 112, 65, 17);
        stereo->setChecked(true);
        (new QGroupBox(QStringLiteral("Rate"), page))->setGeometry(240, 80, 121, 57);
        auto* combo = new QComboBox(page);
        combo->setEditable(true);
        combo->addItems({QStringLiteral("8000 Hz"), QStringLiteral("11025 Hz"), QStringLiteral("16000 Hz"),
                         QStringLiteral("22050 Hz"), QStringLiteral("44100 Hz")});
        // addItems has selected the first entry, 8000 Hz. Clearing the selection and then setting
        // the text shows 11025 Hz with no list entry selected.
        combo->setCurrentIndex(-1);
        combo->setEditText(QStringLiteral("11025 Hz"));
        combo->setGeometry(248, 104, 105, 21);
        // The sample size buttons need this parent to be a set of their own; directly on the page,
        // checking 8-Bit would uncheck Stereo. Their positions are relative to the group, so 8, 8
        // is 136, 88 on the page.
        auto* group = new QGroupBox(page);
        group->setGeometry(128, 80, 105, 57);
        auto* eight = new QRadioButton(QStringLiteral("8-Bit Samples"), group);
        eight->setGeometry(8, 8, 89, 25);
        eight->setChecked(true);
        (new QRadioButton(QStringLiteral("16-Bit Samples"), group))->setGeometry(8, 32, 89, 17);
        (new QPushButton(QStringLiteral("OK"), window.get()))->setGeometry(240, 368, 75, 25);
        (new QPushButton(QStringLiteral("Cancel"), window.get()))->setGeometry(320, 368, 75, 25);
        window->setFixedSize(407, 401);
        window->move(304, 172);
        benchmark::DoNotOptimize(window.get());
    }
}
BENCHMARK(BuildSoundDialogByHand);

} // namespace

int main(int argc, char** argv)
{
    // Qt reads this variable when the application object is created, so it must be set first. A
    // platform chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quelt::Application app(argv[0]);
    // Has to be set before the benchmarks run, as the forms are constructed with this pointer.
    application = &app;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
