// SPDX-License-Identifier: LGPL-2.1-or-later
// Start-up from the entry point to the end of the process: the window set,
// a failed start, and the clean-up.
#include "probe/ProbeForm.h"
#include "support/Helpers.h"

#include "kit/app/Application.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"
#include "windows/WindowSet.h"

#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::test;
using namespace quelt::probe;

namespace {

// The program's own descriptions, to leave one out or break one.
std::map<std::string, std::string, std::less<>> programDescriptions()
{
    std::map<std::string, std::string, std::less<>> texts;
    ResourceDescriptionSource source;
    for (int i = 1; i <= 8; ++i) {
        const std::string name = "TForm" + std::to_string(i);
        // The keys are the class names TForm1 to TForm8, the names by which a test erases or
        // replaces one entry.
        texts[name] = source.find(name).value();
    }
    return texts;
}

// One flag for each window pointer, in order, so position 0 stands for Form1 and position 7 for
// Form8. A whole start can then be compared with one expected list.
std::vector<bool> builtWindows()
{
    return {Form1 != nullptr, Form2 != nullptr, Form3 != nullptr, Form4 != nullptr,
            Form5 != nullptr, Form6 != nullptr, Form7 != nullptr, Form8 != nullptr};
}

// What a start leaves to be checked. The defaults fail the tests' expectations: if the error
// display never appears, shown stays empty and anyWindowShown stays true.
struct FailedStart {
    QString shown;
    std::vector<bool> builtDuringDisplay;
    bool anyWindowShown = true;
    int exitCode = -1;
};

// Runs the whole program on the given descriptions. runProgram returns only at the end of the run,
// so a timer looks for the error display meanwhile and notes the state while it is open.
FailedStart startWith(std::map<std::string, std::string, std::less<>> texts)
{
    Descriptions d(app(), std::move(texts));
    FailedStart result;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QMessageBox* box = errorDisplay();
        if (!box)
            return;
        // Stopped first, so that no later tick notes the state again or accepts the box twice.
        watch.stop();
        result.shown = box->text();
        // Has to be read before the box closes: after the run the clean-up has emptied the
        // pointers.
        result.builtDuringDisplay = builtWindows();
        result.anyWindowShown = false;
        for (TForm* f : app().windows())
            result.anyWindowShown = result.anyWindowShown || f->isVisible();
        box->accept();
    });
    // Started before the blocking call below; it ticks only once an event loop runs, here that of
    // the error display.
    watch.start(10);
    result.exitCode = runProgram(app());
    return result;
}

TEST(StartUp, AMissingDescriptionStopsTheStartWithResourceNotFoundAndExitCodeOne)
{
    auto texts = programDescriptions();
    texts.erase("TForm5");
    const FailedStart start = startWith(std::move(texts));
    EXPECT_EQ(start.shown, QStringLiteral("Resource TForm5 not found."));
    // Form1 to Form4 were built and never shown; Form5 is empty again; Form6 to Form8 were never built.
    EXPECT_EQ(start.builtDuringDisplay, (std::vector<bool>{true, true, true, true, false, false, false, false}));
    EXPECT_FALSE(start.anyWindowShown);
    EXPECT_EQ(start.exitCode, 1) << "a failed start is reported to whatever started the program";
    EXPECT_EQ(builtWindows(), std::vector<bool>(8, false)) << "the clean-up destroyed every window";
}

TEST(StartUp, ABrokenDescriptionNamesTheLineAndColumn)
{
    auto texts = programDescriptions();
    texts["TForm3"] = "object Form3: TForm3\n  Caption = 'ERROR!'\n  Colour = clRed\nend\n";
    const FailedStart start = startWith(std::move(texts));
    EXPECT_EQ(start.shown, QStringLiteral("TForm3: line 3, column 3: Form3: unknown setting Colour of kind TForm."));
    // Form3 is empty although its description was faulty only from its third line on; Form1 and
    // Form2 were complete by then.
    EXPECT_EQ(start.builtDuringDisplay, (std::vector<bool>{true, true, false, false, false, false, false, false}));
    EXPECT_EQ(start.exitCode, 1);
}

TEST(StartUp, AnOrdinaryEndReturnsZeroAndDestroysTheWindowsInReverseOrder)
{
    std::vector<std::string> visible, destroyed;
    std::vector<bool> built;
    bool mainIsFirst = false;
    // A zero timer fires once the event loop runs, so the lambda finds the windows that runProgram
    // has built. ASSERT_TRUE leaves only the lambda, not the test.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        built = builtWindows();
        mainIsFirst = app().mainForm() == Form1;
        for (TForm* f : app().windows()) {
            if (f->isVisible())
                visible.push_back(f->name().toStdString());
            // The name is copied now because destroyed is emitted from the QObject destructor,
            // when the TForm part of the window is already gone.
            QObject::connect(f, &QObject::destroyed,
                             [&destroyed, name = f->name().toStdString()] { destroyed.push_back(name); });
        }
        Form1->close(); // the main window's close box
    });
    EXPECT_EQ(runProgram(app()), 0);
    EXPECT_EQ(built, std::vector<bool>(8, true));
    EXPECT_TRUE(mainIsFirst);
    EXPECT_EQ(visible, std::vector<std::string>{"Form1"});
    EXPECT_EQ(destroyed,
              (std::vector<std::string>{"Form8", "Form7", "Form6", "Form5", "Form4", "Form3", "Form2", "Form1"}));
    EXPECT_EQ(builtWindows(), std::vector<bool>(8, false));
}

TEST(StartUp, AQuitRequestDuringADialogEndsTheShowingThenTheRun)
{
    int dialogResult = -1;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        // Queued before ShowModal blocks the outer lambda, so it fires inside the dialog's own
        // event loop.
        QTimer::singleShot(0, [] {
            ASSERT_TRUE(QTest::qWaitForWindowActive(Form6));
            app().terminate();
        });
        // Returns only when the showing has ended; the quit request ends it with 2, and the run
        // itself still ends with 0.
        dialogResult = Form6->ShowModal();
    });
    EXPECT_EQ(runProgram(app()), 0);
    EXPECT_EQ(dialogResult, 2);
}

} // namespace

// Repaints leave Qt's search of the opaque siblings above a control out: it
// grows with the number of siblings at every repaint (bench: Growth/TabCycle).
TEST(StartUp, RepaintsDoWithoutQtsSearchOfOpaqueSiblings)
{
    // An unset variable or one that is not a number reads as 0, so it fails here too.
    EXPECT_EQ(qEnvironmentVariableIntValue("QT_NO_SUBTRACTOPAQUESIBLINGS"), 1);
}
