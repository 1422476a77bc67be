// SPDX-License-Identifier: LGPL-2.1-or-later
// Showing a window modally, its result, and the three closing rules.
#include "probe/ProbeForm.h"
#include "support/Helpers.h"

#include "kit/kinds/TButton.h"
#include "kit/model/Exception.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::test;
using namespace quelt::probe;

namespace {

// Shows a dialog modally beside a second visible window and checks the number the showing ends
// with and what happens to both windows during and after it. Each call of showModal gets a lambda
// that acts while the showing runs and does something that ends it: a click, a set result, a close
// or a quit request. State that exists only during the showing is copied into locals there and
// checked afterwards. Of the dialog's three buttons, OK has only a result, Plain only a handler,
// and Seven both, so the two can be tested apart.
const std::string kDialog = formHeader("Dialog", "TDialog",
                                       "  Left = 200\n  Top = 150\n  BorderStyle = bsDialog\n"
                                       "  ClientWidth = 300\n  ClientHeight = 80\n") +
                            R"(  object OK: TButton
    Left = 8
    Top = 8
    Caption = 'OK'
    ModalResult = 1
    TabOrder = 0
  end
  object Plain: TButton
    Left = 100
    Top = 8
    Caption = 'Plain'
    TabOrder = 1
    OnClick = PlainClick
  end
  object Seven: TButton
    Left = 200
    Top = 8
    Caption = 'Seven'
    ModalResult = 7
    TabOrder = 2
    OnClick = SevenClick
  end
end
)";

class ModalTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The owner has to be active before a test body starts, because one test expects the
        // activation to come back to it. A failed wait ends the test before its body.
        owner = std::make_unique<ProbeForm>(&app(), ProbeForm::Declares{"TOwner", {}, {}});
        // The two lists repeat the object names and the OnClick names in kDialog, so keep them in
        // step with that text.
        dialog = std::make_unique<ProbeForm>(
            &app(), ProbeForm::Declares{"TDialog", {"OK", "Plain", "Seven"}, {"PlainClick", "SevenClick"}});
        owner->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(owner.get()));
    }
    // Runs before the fixture's members are destroyed, so both windows still exist during the
    // clean-up.
    void TearDown() override { app().cleanUp(); }

    TButton* button(const char* name) { return dialog->get<TButton>(name); }

    // Declared before the windows, so it is ready when SetUp builds them and is destroyed only
    // after them.
    Descriptions descriptions{app(), {{"TOwner", formHeader("Owner", "TOwner") + "end\n"}, {"TDialog", kDialog}}};
    std::unique_ptr<ProbeForm> owner, dialog;
};

TEST_F(ModalTest, AButtonsModalResultEndsTheShowingWithThatNumber)
{
    EXPECT_EQ(showModal(*dialog, [&] { click(button("OK")); }), 1);
    EXPECT_EQ(showModal(*dialog, [&] { click(button("Seven")); }), 7);
    // OK was clicked too, but it has no OnClick and so leaves no entry. An entry reads handler,
    // colon, sender.
    EXPECT_EQ(dialog->calls, std::vector<std::string>{"SevenClick:Seven"});
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ModalTest, AButtonWithoutModalResultEndsNothing)
{
    bool stillShown = false;
    EXPECT_EQ(showModal(*dialog,
                        [&] {
                            click(button("Plain"));
                            // Gives a wrongly ended showing time to finish, so that the flags read
                            // next would reveal it.
                            settle();
                            stillShown = dialog->isVisible() && dialog->inModalShowing() && dialog->ModalResult() == 0;
                            dialog->Close();
                        }),
              2);
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(dialog->calls, std::vector<std::string>{"PlainClick:Plain"});
}

TEST_F(ModalTest, TheModalResultIsSetBeforeTheClickHandlerRuns)
{
    // No result used here is -1, so a handler that never ran is told apart from one that saw 0.
    int seen = -1;
    dialog->actions["SevenClick"] = [&] { seen = dialog->ModalResult(); };
    showModal(*dialog, [&] { click(button("Seven")); });
    EXPECT_EQ(seen, 7);
}

TEST_F(ModalTest, EveryShowingStartsWithResultZero)
{
    // A leftover from before the showing: it must neither end the showing at once nor be returned.
    // The 3 set inside ends it without any button.
    dialog->setModalResult(5);
    int atStart = -1;
    EXPECT_EQ(showModal(*dialog,
                        [&] {
                            atStart = dialog->ModalResult();
                            dialog->setModalResult(3);
                        }),
              3);
    EXPECT_EQ(atStart, 0);
}

TEST_F(ModalTest, TheOtherWindowsAreDisabledDuringTheShowingAndRestoredAfter)
{
    // Built but never shown, to prove that the disabling passes over windows that are not visible.
    ProbeForm hidden(&app(), {"TOwner", {}, {}});
    bool ownerDisabled = false, hiddenUntouched = false, dialogActive = false;
    showModal(*dialog, [&] {
        ownerDisabled = !owner->isEnabled();
        hiddenUntouched = hidden.isEnabled();
        dialogActive = QApplication::activeWindow() == dialog.get();
        dialog->Close();
    });
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(hiddenUntouched) << "only visible windows are disabled";
    EXPECT_TRUE(dialogActive);
    EXPECT_TRUE(owner->isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(owner.get())) << "the window active before is active again";
}

TEST_F(ModalTest, ShowModalIsRefusedForAVisibleDisabledOrModalWindow)
{
    dialog->Show();
    EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
    dialog->Hide();
    dialog->setEnabled(false);
    EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
    dialog->setEnabled(true);
    bool refusedInside = false;
    showModal(*dialog, [&] {
        // Without this the call would be refused for being visible, and the test would say nothing
        // about the modal state.
        dialog->Hide();
        try {
            dialog->ShowModal();
        } catch (const EInvalidOperation&) {
            refusedInside = true;
        }
        dialog->Close();
    });
    EXPECT_TRUE(refusedInside);
    EXPECT_TRUE(owner->isEnabled()) << "a refusal changes nothing";
}

TEST_F(ModalTest, HidingInsideTheShowingKeepsItRunning)
{
    bool runningWhileHidden = false, ownerStillDisabled = false, backInFront = false;
    EXPECT_EQ(showModal(*dialog,
                        [&] {
                            dialog->Hide();
                            settle(20);
                            runningWhileHidden = dialog->inModalShowing() && !dialog->isVisible();
                            ownerStillDisabled = !owner->isEnabled();
                            // Shown again with the plain Show, since the first showing still runs;
                            // the click on OK then ends that one with 1.
                            dialog->Show();
                            backInFront = QTest::qWaitForWindowActive(dialog.get());
                            click(button("OK"));
                        }),
              1);
    EXPECT_TRUE(runningWhileHidden);
    EXPECT_TRUE(ownerStillDisabled);
    EXPECT_TRUE(backInFront);
}

TEST_F(ModalTest, AQuitRequestEndsTheShowingWithTwo)
{
    EXPECT_EQ(showModal(*dialog,
                        [&] {
                            // Nothing closes the dialog here. The request alone must end the
                            // showing, with the same 2 that a close gives.
                            app().terminate();
                            settle();
                        }),
              2);
    EXPECT_TRUE(app().terminated());
    EXPECT_TRUE(owner->isEnabled());
}

TEST_F(ModalTest, TheCloseRequestFollowsTheClosingRules)
{
    // During its own showing: result 2, whether asked in code or by the window system.
    EXPECT_EQ(showModal(*dialog, [&] { dialog->close(); }), 2);
    // Any other window but the main one is hidden.
    dialog->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(app().terminated());
}

TEST_F(ModalTest, ADisabledWindowIgnoresTheCloseRequest)
{
    bool ownerOpen = false;
    showModal(*dialog, [&] {
        // The owner is disabled at this point, so the request must neither hide it nor end the
        // program.
        owner->close();
        settle();
        ownerOpen = owner->isVisible() && !app().terminated();
        dialog->Close();
    });
    EXPECT_TRUE(ownerOpen);
}

TEST_F(ModalTest, AFailureInAHandlerIsShownAndTheShowingGoesOn)
{
    dialog->actions["PlainClick"] = [] { throw Exception(QStringLiteral("Plain failed")); };
    QString shown;
    bool goesOn = false;
    EXPECT_EQ(showModal(*dialog,
                        [&] {
                            // Set up before the click so that it can run while the error box is
                            // open and accept it. If no box is found, the text stays empty and the
                            // check below fails.
                            QTimer::singleShot(0, [&] {
                                if (QMessageBox* box = errorDisplay()) {
                                    shown = box->text();
                                    box->accept();
                                }
                            });
                            click(button("Plain"));
                            settle();
                            goesOn = dialog->inModalShowing() && dialog->isVisible();
                            click(button("OK"));
                        }),
              1);
    // The message was thrown without a full stop; the display adds it.
    EXPECT_EQ(shown, QStringLiteral("Plain failed."));
    EXPECT_TRUE(goesOn);
}

} // namespace
