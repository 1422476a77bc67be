// SPDX-License-Identifier: LGPL-2.1-or-later
// The modal scope that ShowModal and the error display share: which windows
// it disables, what it gives back, nesting, and a body that fails.
#include "probe/ProbeForm.h"
#include "support/Helpers.h"

#include "kit/model/Exception.h"
#include "kit/windowing/ModalScope.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quelt;
using namespace quelt::test;
using namespace quelt::probe;

namespace {

// Puts five forms into known states, opens a modal scope over them, and checks which are enabled
// and which is active during the scope and after it. Some tests open the scope directly in a
// block, so that its destructor gives the state back at the closing brace. The others go through
// showModal, whose body records what it sees in local flags that are asserted once the showing has
// returned. Activation comes from the platform through the event loop, so the tests wait for it
// instead of reading it once.
class ModalScopeTest : public testing::Test {
protected:
    // Shown, shown and disabled, hidden; `front` is shown last, so it is active.
    void SetUp() override
    {
        // Disabled before any scope exists, so a scope that simply enabled every window at its end
        // would fail the later checks on this one.
        disabled->setEnabled(false);
        for (ProbeForm* w : {back.get(), disabled.get(), front.get()})
            w->Show();
        // The scope must open with `front` already active, since the tests expect the activation
        // to return there. A failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(front.get()));
    }
    // Runs before the fixture's members are destroyed, so the forms still exist during the
    // clean-up.
    void TearDown() override { app().cleanUp(); }

    std::unique_ptr<ProbeForm> window()
    {
        return std::make_unique<ProbeForm>(&app(), ProbeForm::Declares{"TWin", {}, {}});
    }
    // Processes events until `w` is active, and returns false if the default timeout of qWaitFor
    // passes first.
    static bool becomesActive(QWidget* w)
    {
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
    }
    // What a modal showing does inside its scope: another window comes to the front.
    void showInFront()
    {
        shown->Show();
        ASSERT_TRUE(becomesActive(shown.get()));
    }

    // Declared ahead of the forms because members are built in order and destroyed in reverse: the
    // TWin description is there before the first window() call and outlasts the last form.
    Descriptions descriptions{app(), {{"TWin", formHeader("Win", "TWin") + "end\n"}}};
    std::unique_ptr<ProbeForm> back = window(), disabled = window(), hidden = window(), front = window(),
                               shown = window();
};

TEST_F(ModalScopeTest, DisablesExactlyTheOtherShownEnabledWindowsAndGivesBackTheirStateAndTheActivation)
{
    {
        const ModalScope scope(ModalScope::Reach::ShownWindows);
        EXPECT_FALSE(front->isEnabled());
        EXPECT_FALSE(back->isEnabled());
        EXPECT_TRUE(hidden->isEnabled()) << "a hidden window is left alone";
        // `shown` is still hidden when the scope opens, so it is not among the windows taken.
        // Showing it also moves the activation off `front`, which gives the last check something
        // to prove.
        showInFront();
        EXPECT_TRUE(shown->isEnabled()) << "a window shown inside the scope takes input";
    }
    EXPECT_TRUE(front->isEnabled());
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(disabled->isEnabled()) << "a window disabled before stays disabled";
    EXPECT_TRUE(hidden->isEnabled());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(becomesActive(front.get())) << "the window active before is active again";
}

// The error display takes every window of the program, hidden ones too, so
// that none takes input while the box is up, and gives each back.
TEST_F(ModalScopeTest, ReachingEveryWindowTakesTheHiddenOnesTooAndGivesThemBack)
{
    {
        const ModalScope scope(ModalScope::Reach::EveryWindow);
        EXPECT_FALSE(front->isEnabled());
        EXPECT_FALSE(back->isEnabled());
        EXPECT_FALSE(hidden->isEnabled());
        EXPECT_FALSE(shown->isEnabled());
    }
    for (ProbeForm* w : {front.get(), back.get(), hidden.get(), shown.get()})
        EXPECT_TRUE(w->isEnabled()) << w->name().toStdString();
    EXPECT_FALSE(disabled->isEnabled()) << "a window disabled before stays disabled";
    EXPECT_TRUE(becomesActive(front.get()));
}

TEST_F(ModalScopeTest, GivesEverythingBackWhenTheBodyFails)
{
    try {
        const ModalScope scope(ModalScope::Reach::ShownWindows);
        showInFront();
        // Unwinding destroys the scope before the handler is entered, so the checks below already
        // see the state given back.
        throw std::runtime_error("the body fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(front->isEnabled());
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_TRUE(becomesActive(front.get()));
}

TEST_F(ModalScopeTest, TheErrorDisplayOverAModalShowingTakesOnlyTheDialogAndGivesItBack)
{
    bool boxShown = false, dialogDisabledMeanwhile = false, ownerDisabledMeanwhile = false;
    bool dialogEnabledAfter = false, ownerStillDisabled = false, dialogActiveAgain = false;
    showModal(*shown, [&] {
        // Queued before guard() is called, so that it fires while the error box is up and can
        // close it from inside.
        QTimer::singleShot(0, [&] {
            if (QMessageBox* box = errorDisplay()) {
                boxShown = true;
                dialogDisabledMeanwhile = !shown->isEnabled();
                ownerDisabledMeanwhile = !front->isEnabled() && !back->isEnabled();
                box->accept();
            }
        });
        app().guard([] { throw Exception(QStringLiteral("inside the showing")); });
        // The box is gone but the showing still runs: `front` and `back` were already disabled
        // when the box came up, so they must still be so, while `shown` is enabled again.
        dialogEnabledAfter = shown->isEnabled();
        ownerStillDisabled = !front->isEnabled() && !back->isEnabled();
        dialogActiveAgain = becomesActive(shown.get());
        shown->Close();
    });
    ASSERT_TRUE(boxShown);
    EXPECT_TRUE(dialogDisabledMeanwhile);
    EXPECT_TRUE(ownerDisabledMeanwhile);
    EXPECT_TRUE(dialogEnabledAfter);
    EXPECT_TRUE(ownerStillDisabled) << "the error display gives back only what it took";
    EXPECT_TRUE(dialogActiveAgain);
    EXPECT_TRUE(front->isEnabled() && back->isEnabled()) << "the showing gives back the others";
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_TRUE(becomesActive(front.get()));
}

} // namespace

namespace {

// Activating a disabled window while a window is shown modally activates the modal one again.
TEST_F(ModalScopeTest, ActivatingADisabledWindowActivatesTheModalOneAgain)
{
    bool reachedBack = false, modalWindowActiveAgain = false;
    showModal(*shown, [&] {
        back->activateWindow();
        // Confirms that the focus really reached `back`; otherwise the next wait would succeed
        // merely because `shown` had never lost it.
        reachedBack = QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == back->windowHandle(); }, 200);
        modalWindowActiveAgain = becomesActive(shown.get());
        shown->Close();
    });
    EXPECT_TRUE(reachedBack) << "the platform activated the disabled window";
    EXPECT_TRUE(modalWindowActiveAgain);
}

// Iconifying the modal window iconifies the program; restoring a window brings the modal one back in front.
TEST_F(ModalScopeTest, IconifyingTheModalWindowIconifiesTheOthersAndRestoringBringsItBack)
{
    bool othersIconified = false, modalBack = false, othersBack = false;
    showModal(*shown, [&] {
        shown->showMinimized();
        othersIconified = QTest::qWaitFor([&] { return front->isMinimized() && back->isMinimized(); });
        front->showNormal();
        modalBack =
            QTest::qWaitFor([&] { return !shown->isMinimized() && QApplication::activeWindow() == shown.get(); });
        // The test restores only `front`, so `back` can leave the minimized state only as part of
        // the whole program's return.
        othersBack = QTest::qWaitFor([&] { return !back->isMinimized(); }, 500);
        shown->Close();
    });
    EXPECT_TRUE(othersIconified) << "the program is iconified as a whole";
    EXPECT_TRUE(modalBack) << "the modal window is back, active";
    EXPECT_TRUE(othersBack);
    EXPECT_FALSE(hidden->isVisible()) << "a hidden window stays hidden";
}

} // namespace
