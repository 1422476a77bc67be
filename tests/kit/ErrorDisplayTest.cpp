// SPDX-License-Identifier: LGPL-2.1-or-later
// The error display and the guarded handling of failures.
#include "probe/ProbeForm.h"
#include "support/Helpers.h"

#include "kit/model/Exception.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::test;
using namespace quelt::probe;

namespace {

// Checks the message box that a guarded failure brings up, and the state of the windows around it.
// guarded() queues a timer, runs a throwing function through the application's guard and returns
// what the timer read from the box as a Seen. The timer has to be queued before the failure,
// because the box holds the guard call until something closes it. The last test uses the same
// timer but lets the failure come out of a button's handler after a real key press.
struct Seen {
    bool shown = false;
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QString buttonText;
    bool formsDisabled = false;
};

// Runs `fail` under the guarded handling and reads the error display it brings up.
Seen guarded(const std::function<void()>& fail, const std::vector<QWidget*>& windows = {})
{
    Seen seen;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = errorDisplay();
        if (!box)
            return;
        seen.shown = true;
        seen.text = box->text();
        seen.caption = box->windowTitle();
        seen.icon = box->icon();
        seen.buttons = int(box->buttons().size());
        // value(0) gives null for an empty list, so a box without buttons reads as an empty text.
        seen.buttonText = box->buttons().value(0) ? box->buttons().value(0)->text() : QString();
        // Starts true, so one enabled window is enough to turn it false; with no windows passed it
        // stays true and says nothing.
        seen.formsDisabled = true;
        for (QWidget* w : windows)
            seen.formsDisabled = seen.formsDisabled && !w->isEnabled();
        // Ends the box's own event loop; without it guard() would not return and the test would
        // hang.
        box->accept();
    });
    app().guard(fail);
    return seen;
}

struct TextCase {
    const char* message;
    const char* shown;
};

class ErrorDisplayTexts : public testing::TestWithParam<TextCase> {};

TEST_P(ErrorDisplayTexts, ShowTheMessageWithOneFullStopAdded)
{
    const Seen seen = guarded([] { throw Exception(QString::fromUtf8(GetParam().message)); });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, QString::fromUtf8(GetParam().shown));
}

// The stop is added whatever the message ends with, so "It ended." gets a second one and an empty
// message becomes a lone ".". Markup has to come back unescaped.
INSTANTIATE_TEST_SUITE_P(Messages, ErrorDisplayTexts,
                         testing::Values(TextCase{"Resource TForm5 not found", "Resource TForm5 not found."},
                                         TextCase{"It ended.", "It ended.."}, TextCase{"", "."},
                                         TextCase{"<b>not markup</b>", "<b>not markup</b>."},
                                         TextCase{"Fehler \xC3\xBC", "Fehler \xC3\xBC."}));

TEST(ErrorDisplay, IsAStopBoxCaptionedWithTheApplicationTitleWithOneOKButton)
{
    const Seen seen = guarded([] { throw std::runtime_error("any failure"); });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.caption, app().title());
    EXPECT_EQ(seen.caption, QStringLiteral("quelt_kit_tests")) << "the title comes from the executable's name";
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.buttonText, QStringLiteral("OK"));
}

TEST(ErrorDisplay, ASilentAbortShowsNothing)
{
    EXPECT_FALSE(guarded([] { throw EAbort(); }).shown);
}

TEST(ErrorDisplay, DisablesEveryWindowWhileShownAndReactivatesTheActiveOneAfter)
{
    Descriptions d(app(), {{"TOwner", formHeader("Owner", "TOwner") + "end\n"}});
    ProbeForm first(&app(), {"TOwner", {}, {}}), second(&app(), {"TOwner", {}, {}});
    // Shown before first, so that first ends up as the active window, the one expected to be
    // active again after the box.
    second.Show();
    first.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    const Seen seen = guarded([] { throw Exception(QStringLiteral("x")); }, {&first, &second});
    EXPECT_TRUE(seen.formsDisabled);
    EXPECT_TRUE(first.isEnabled());
    EXPECT_TRUE(second.isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&first));
}

TEST(ErrorDisplay, AFailureInAnEventHandlerReachesItAndTheProgramGoesOn)
{
    Descriptions d(app(),
                   {{"TProbe", formHeader("Probe", "TProbe") +
                                   "  object Go: TButton\n    Caption = 'Go'\n    OnClick = GoClick\n  end\nend\n"}});
    ProbeForm form(&app(), {"TProbe", {"Go"}, {"GoClick"}});
    int runs = 0;
    form.actions["GoClick"] = [&] {
        ++runs;
        throw Exception(QStringLiteral("Go failed"));
    };
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The second round works only if the first failure left the window enabled, active and with
    // its button still reachable by Return.
    for (int i = 0; i < 2; ++i) {
        // Stays empty if no box appears, which fails the comparison below.
        QString text;
        QTimer::singleShot(0, [&] {
            if (QMessageBox* box = errorDisplay()) {
                text = box->text();
                box->accept();
            }
        });
        press(Qt::Key_Return);
        EXPECT_EQ(text, QStringLiteral("Go failed."));
    }
    EXPECT_EQ(runs, 2) << "the window stays usable after a failure";
}

} // namespace
