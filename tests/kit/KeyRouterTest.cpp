// SPDX-License-Identifier: LGPL-2.1-or-later
// The window keys, decided in one place: Tab order, first focus, arrows,
// Enter, Escape, Space, mnemonics, Ctrl+Tab and Alt+F4.
#include "support/Helpers.h"
#include "support/Sampler.h"

#include "kit/input/FocusChain.h"
#include "kit/kinds/TButton.h"
#include "kit/kinds/TCheckBox.h"
#include "kit/kinds/TEdit.h"
#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TRadioButton.h"
#include "kit/kinds/TTabSheet.h"

#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::test;
using namespace quelt::probe;

namespace {

// Presses keys in real windows and checks where the focus lands, which page shows and which
// handlers ran, the last from the form's calls list. KeyRouterTest builds the sampler window anew
// for each test, and DefaultAndCancelButtons does the same with a small window of its own
// description. The KeyRouterSequence tests press nothing and ask focus::tabSequence and
// canTakeFocus directly. The focus belongs to the whole application, so a window has to be active
// before a key is pressed or the focus is read.
class KeyRouterTest : public testing::Test {
protected:
    // The descriptions member already exists when this runs, so the form can be built from the
    // sampler text.
    void SetUp() override
    {
        form = std::make_unique<ProbeForm>(&app(), samplerDeclares());
        form->Show();
        // Activation arrives through the event loop; going on without it could read the focus or
        // press a key before the window has either.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override { form.reset(); }

    template <class T = Control>
    T* get(const char* name) const
    {
        return form->get<T>(name);
    }
    // Notes the focused control after each press, so the starting control is not in the list
    // unless the walk comes round to it.
    std::vector<std::string> tabWalk(int steps, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        std::vector<std::string> names;
        for (int i = 0; i < steps; ++i) {
            press(Qt::Key_Tab, mods);
            names.push_back(focusedName().toStdString());
        }
        return names;
    }

    // Declared before form, so it is destroyed after it and outlives the window built from it.
    Descriptions descriptions{app(), {{"TProbe", samplerText()}}};
    std::unique_ptr<ProbeForm> form;
};

// No key is pressed here: showing the window in SetUp has already placed the focus.
TEST_F(KeyRouterTest, TheFirstShowingFocusesTheFirstTabStop) { EXPECT_EQ(focusedName(), QStringLiteral("Button1")); }

// Eight presses visit the other stops and the ninth returns to Button1, which shows the wrap. The
// page control Pages is a stop itself; its sheets are not.
TEST_F(KeyRouterTest, TabFollowsTheTabSequenceDepthFirstAndWraps)
{
    // Group boxes, unchecked radio buttons, disabled controls, pages and
    // everything on the hidden page are skipped.
    EXPECT_EQ(tabWalk(9), (std::vector<std::string>{"Button2", "Edit1", "Radio2", "Check1", "Check2", "Pages", "PCheck",
                                                    "PButton2", "Button1"}));
}

TEST_F(KeyRouterTest, ShiftTabRunsBackwardsFromTheFirstStopToTheLast)
{
    // The walk starts on Button1, the first stop, so its first step already wraps to the last.
    EXPECT_EQ(tabWalk(3, Qt::ShiftModifier), (std::vector<std::string>{"PButton2", "PCheck", "Pages"}));
    // Qt reports Shift+Tab as Key_Backtab, while the walk above sent Key_Tab with Shift. Both
    // forms must step back, here from Pages to Check2.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("Check2"));
}

TEST_F(KeyRouterTest, TheCheckedRadioButtonIsTheGroupsTabStop)
{
    // Checking Radio1 unchecks Radio2, and the group's Tab stop moves along with the check.
    get<TRadioButton>("Radio1")->click();
    EXPECT_FALSE(get<TRadioButton>("Radio2")->isChecked());
    EXPECT_TRUE(get("Radio1")->tabStop());
    EXPECT_FALSE(get("Radio2")->tabStop());
    // The walk counts from the focused control, so it is put on a known one after the click.
    get<TButton>("Button1")->setFocus();
    EXPECT_EQ(tabWalk(3), (std::vector<std::string>{"Button2", "Edit1", "Radio1"}));
}

TEST_F(KeyRouterTest, TabWithAltDoesNothing)
{
    press(Qt::Key_Tab, Qt::AltModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("Button1"));
}

TEST_F(KeyRouterTest, AWindowActiveAgainGivesTheFocusBackToTheControlThatHadIt)
{
    get<TCheckBox>("Check2")->setFocus();
    form->Hide();
    // Another window is active meanwhile, as the main window is between two showings.
    QWidget other;
    // The other window must really become active before the form is shown again. Otherwise the
    // focus might never have left Check2, and finding it there would prove nothing.
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(focusedName(), QStringLiteral("Check2"));
}

// Arrows stay among the children of one parent. Left from Button1 wraps to Pages, the last sibling
// that can take the focus; Up from Check2 reaches the frame Group1, not Check1 inside it; Down
// from Check1, the last in the group, wraps to Radio1 although that is no Tab stop.
TEST_F(KeyRouterTest, ArrowKeysMoveAmongSiblingsInTabOrderAndWrap)
{
    struct Case {
        const char* from;
        Qt::Key key;
        const char* to;
    };
    // Siblings that can take the focus count, Tab stop or not; disabled ones do not.
    for (const Case& c : {Case{"Button1", Qt::Key_Right, "Button2"}, Case{"Button2", Qt::Key_Down, "Edit1"},
                          Case{"Button1", Qt::Key_Left, "Pages"}, Case{"Button2", Qt::Key_Up, "Button1"},
                          Case{"Check2", Qt::Key_Down, "Pages"}, Case{"Check2", Qt::Key_Up, "Group1"},
                          Case{"Check1", Qt::Key_Down, "Radio1"}, Case{"PCheck", Qt::Key_Right, "PButton2"},
                          Case{"PButton2", Qt::Key_Right, "PCheck"}}) {
        // The rows share one window, and the one that reaches Radio1 also checks it. The rows
        // after it stay on the page and do not depend on the radio buttons; keep that in mind when
        // adding or moving rows.
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        get(c.from)->takeFocus();
        press(c.key);
        EXPECT_EQ(focusedName().toStdString(), c.to);
    }
}

// The same moves as with a bare arrow are expected under Shift, Ctrl or both. As soon as Alt is
// among the modifiers, the focus must stay where it was, also with Shift added.
TEST_F(KeyRouterTest, ArrowKeysWithShiftOrCtrlActAsAloneAndWithAltDoNothing)
{
    struct Case {
        const char* from;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* to;
    };
    // Qt would move to the next Tab stop of the whole window: Check2's is Pages.
    for (const Case& c : {Case{"Button1", Qt::Key_Right, Qt::ShiftModifier, "Button2"},
                          Case{"Button2", Qt::Key_Down, Qt::ControlModifier, "Edit1"},
                          Case{"Check2", Qt::Key_Up, Qt::ShiftModifier, "Group1"},
                          Case{"Check2", Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, "Group1"},
                          Case{"Check1", Qt::Key_Left, Qt::ControlModifier, "Radio2"},
                          Case{"PCheck", Qt::Key_Down, Qt::ShiftModifier, "PButton2"},
                          Case{"Button1", Qt::Key_Right, Qt::AltModifier, "Button1"},
                          Case{"Check2", Qt::Key_Down, Qt::AltModifier, "Check2"},
                          Case{"Check2", Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier, "Check2"},
                          Case{"Pages", Qt::Key_Left, Qt::AltModifier, "Pages"}}) {
        // The trace names the modifiers because control and key alone do not tell the rows apart:
        // Up from Check2 occurs three times.
        SCOPED_TRACE(std::string(c.from) + " " + QKeySequence(int(c.mods) | c.key).toString().toStdString());
        get(c.from)->takeFocus();
        press(c.key, c.mods);
        EXPECT_EQ(focusedName().toStdString(), c.to);
    }
    // A page switch by Left leaves the focus on the tabs, so the focus check of the Alt+Left row
    // would not notice one. Page2 is the page shown from the start.
    EXPECT_EQ(get<TPageControl>("Pages")->activePage(), get<TTabSheet>("Page2")) << "Alt+Left showed no other page";
    EXPECT_TRUE(form->calls.empty());
}

TEST_F(KeyRouterTest, AFrameReachedByAnArrowKeyPassesArrowsOn)
{
    get("Check2")->takeFocus();
    press(Qt::Key_Up);
    // The second press has to start on the frame, so the test stops here if the first did not get
    // there.
    ASSERT_EQ(focusedName(), QStringLiteral("Group1"));
    press(Qt::Key_Up);
    EXPECT_EQ(focusedName(), QStringLiteral("Edit1"));
}

TEST_F(KeyRouterTest, ARadioButtonReachedByAnArrowKeyBecomesChecked)
{
    get("Check1")->takeFocus();
    // Check1 is the last control of its group, so Down wraps to the first, Radio1, which was
    // unchecked.
    press(Qt::Key_Down);
    ASSERT_EQ(focusedName(), QStringLiteral("Radio1"));
    EXPECT_TRUE(get<TRadioButton>("Radio1")->isChecked());
    EXPECT_FALSE(get<TRadioButton>("Radio2")->isChecked());
}

TEST_F(KeyRouterTest, EditFieldsKeepTheirArrowKeysAndTypedCharacters)
{
    auto* edit = get<TEdit>("Edit1");
    edit->setFocus();
    // Both letters are mnemonics in this window: A clicks Button1 and G focuses Radio2. An edit
    // field must get them as text before any mnemonic is looked for.
    type(QStringLiteral("ag"));
    press(Qt::Key_Left);
    EXPECT_EQ(focusedName(), QStringLiteral("Edit1"));
    EXPECT_EQ(edit->text(), QStringLiteral("ag")) << "'a' and 'g' are typed, not mnemonics";
    // Typing two characters leaves the cursor at 2, and Left moves it to 1, so the key acted
    // inside the field.
    EXPECT_EQ(edit->cursorPosition(), 1);
    EXPECT_TRUE(form->calls.empty());
}

TEST_F(KeyRouterTest, EnterClicksOnlyAFocusedButton)
{
    press(Qt::Key_Return);
    // Button1 has had the focus since the window was shown.
    EXPECT_EQ(form->calls, std::vector<std::string>{"Button1Click:Button1"});
    get("Check1")->takeFocus();
    press(Qt::Key_Return);
    // Qt has a key code of its own for Enter on the keypad, so both are pressed.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(get<TCheckBox>("Check1")->isChecked());
    get("Edit1")->takeFocus();
    press(Qt::Key_Return);
    // The list is not cleared in this test: the one entry is still the click from the start, and
    // no later Enter added another.
    EXPECT_EQ(form->calls.size(), 1u) << "no window has a default button";
}

TEST_F(KeyRouterTest, EscapeDoesNothing)
{
    press(Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(focusedName(), QStringLiteral("Button1"));
    EXPECT_TRUE(form->calls.empty());
}

TEST_F(KeyRouterTest, SpaceActsOnTheFocusedControlBeforeAnySpaceMnemonic)
{
    // Decided in the key router: the focused button, check box or radio
    // button takes Space; Check2's Space mnemonic does not fire.
    press(Qt::Key_Space);
    EXPECT_EQ(form->calls, std::vector<std::string>{"Button1Click:Button1"});
    get("Check1")->takeFocus();
    press(Qt::Key_Space);
    EXPECT_TRUE(get<TCheckBox>("Check1")->isChecked());
    // Check2 has Space as its mnemonic, so its state tells whether the key went past the focused
    // control.
    EXPECT_FALSE(get<TCheckBox>("Check2")->isChecked());
    get("Radio1")->takeFocus();
    press(Qt::Key_Space);
    EXPECT_TRUE(get<TRadioButton>("Radio1")->isChecked());
    EXPECT_FALSE(get<TCheckBox>("Check2")->isChecked());
}

TEST_F(KeyRouterTest, SpaceOnAFrameFiresTheSpaceMnemonic)
{
    get("Group1")->takeFocus();
    press(Qt::Key_Space);
    // A frame has no use for Space itself, so the key goes on to the mnemonic, which both focuses
    // and toggles the check box.
    EXPECT_EQ(focusedName(), QStringLiteral("Check2"));
    EXPECT_TRUE(get<TCheckBox>("Check2")->isChecked());
}

TEST_F(KeyRouterTest, MnemonicsActByKind)
{
    // One key press from PCheck: focus is where the focus ends up, call the one handler expected
    // to run, or an empty string for none. Since PCheck takes no typed text, a letter works there
    // alone and with Shift as well as with Alt.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* focus;
        const char* call;
    };
    // A button's mnemonic clicks it and leaves the focus where it was.
    for (const Case& c :
         {Case{Qt::Key_A, Qt::AltModifier, "PCheck", "Button1Click:Button1"},
          Case{Qt::Key_A, Qt::NoModifier, "PCheck", "Button1Click:Button1"},
          Case{Qt::Key_A, Qt::ShiftModifier, "PCheck", "Button1Click:Button1"},
          Case{Qt::Key_G, Qt::AltModifier, "Radio2", ""}, Case{Qt::Key_O, Qt::AltModifier, "Radio1", ""},
          Case{Qt::Key_L, Qt::AltModifier, "Edit1", ""}}) {
        SCOPED_TRACE(QKeySequence(int(c.mods) | c.key).toString().toStdString());
        get("PCheck")->takeFocus();
        // Cleared after the focus is placed, so the comparison sees only what this row's key
        // caused.
        form->calls.clear();
        press(c.key, c.mods);
        EXPECT_EQ(focusedName().toStdString(), c.focus);
        // An empty call must become an empty list, not a list holding one empty string.
        EXPECT_EQ(form->calls,
                  std::string(c.call).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
    }
    // A radio button's mnemonic only gives it the focus.
    EXPECT_FALSE(get<TRadioButton>("Radio1")->isChecked());
}

TEST_F(KeyRouterTest, ACheckBoxsMnemonicFocusesAndTogglesIt)
{
    press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("Check1"));
    EXPECT_TRUE(get<TCheckBox>("Check1")->isChecked());
    // Check1 has the focus now and takes no text, so the bare letter fires the mnemonic again and
    // undoes the first toggle.
    press(Qt::Key_C);
    EXPECT_FALSE(get<TCheckBox>("Check1")->isChecked());
}

TEST_F(KeyRouterTest, MnemonicsThatCannotActDoNothing)
{
    // A doubled "&" is no mnemonic, a disabled control's does nothing, a
    // control on the hidden page cannot take the focus, and Alt+Space never fires one.
    for (Qt::Key key : {Qt::Key_F, Qt::Key_D, Qt::Key_1, Qt::Key_Space}) {
        press(key, Qt::AltModifier);
        EXPECT_EQ(focusedName(), QStringLiteral("Button1"));
        EXPECT_TRUE(form->calls.empty());
    }
    // Alt+Space would show here, since Space is Check2's mnemonic.
    EXPECT_FALSE(get<TCheckBox>("Check2")->isChecked());
}

TEST_F(KeyRouterTest, CtrlTabSwitchesPagesFromAnywhereInTheWindowAndWraps)
{
    auto* pages = get<TPageControl>("Pages");
    // Page2, the last page, is showing at first, so one step forward wraps to Page1.
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->activePage(), get<TTabSheet>("Page1")) << "from the last page to the first";
    EXPECT_EQ(focusedName(), QStringLiteral("Button1")) << "the focus was not inside the page";
    // Ctrl+Shift+Tab arrives as Key_Backtab. The first press wraps from Page1 back to Page2, the
    // second is a plain step back.
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pages->activePage(), get<TTabSheet>("Page2"));
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pages->activePage(), get<TTabSheet>("Page1"));
}

TEST_F(KeyRouterTest, SwitchingPagesMovesTheFocusFromTheOldPageToTheNewPagesFirstTabStop)
{
    get("PButton2")->takeFocus();
    // Set before the page is hidden, so the last check can tell whether the state came through
    // both switches.
    get<TCheckBox>("PCheck")->setChecked(true);
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("PButton1"));
    // The focus was on PButton2 when Page2 was left. As that is not the page's first stop, landing
    // on PCheck shows that the old focus is not restored.
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("PCheck")) << "the first Tab stop, not the control that had the focus";
    EXPECT_TRUE(get<TCheckBox>("PCheck")->isChecked()) << "a hidden page keeps its controls' state";
}

TEST_F(KeyRouterTest, LeftAndRightOnTheTabsShowTheNeighbouringPage)
{
    get("Pages")->takeFocus();
    press(Qt::Key_Left);
    EXPECT_EQ(get<TPageControl>("Pages")->activePage(), get<TTabSheet>("Page1"));
    // The focus stays on the tabs after the switch, which lets the next arrow turn the page back.
    EXPECT_EQ(focusedName(), QStringLiteral("Pages"));
    press(Qt::Key_Right);
    EXPECT_EQ(get<TPageControl>("Pages")->activePage(), get<TTabSheet>("Page2"));
}

TEST_F(KeyRouterTest, AltF4IsTheCloseRequest)
{
    press(Qt::Key_F4, Qt::AltModifier);
    settle();
    // The close request hides the window without destroying it: the form can still be asked, and
    // TearDown deletes it.
    EXPECT_FALSE(form->isVisible()) << "a window other than the main window is hidden";
}

TEST(KeyRouterSequence, ControlsInsideHiddenOrDisabledContainersCannotTakeTheFocus)
{
    Descriptions d(app(), {{"TProbe", samplerText()}});
    ProbeForm form(&app(), samplerDeclares());
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Only the group is disabled; its radio buttons and Check1 must then refuse the focus because
    // of the container they are in.
    form.get<QWidget>("Group1")->setEnabled(false);
    for (const char* name : {"Radio1", "Radio2", "Check1", "PButton1", "Button3"})
        EXPECT_FALSE(form.get(name)->canTakeFocus()) << name;
    // Group1 is in this list as the one exception: the expected answer is true for each name but
    // that one.
    for (const char* name : {"Button1", "Group1", "Pages", "PCheck"})
        EXPECT_EQ(form.get(name)->canTakeFocus(), std::string(name) != "Group1") << name;
    // The sequence holds each control, whether or not it can take the focus: the disabled group,
    // the hidden Page1 and their contents are still in it. Depth first, a container stands before
    // its contents, as Page1 does before PButton1. Code that moves the focus must ask canTakeFocus
    // separately.
    std::vector<std::string> sequence;
    for (Control* c : focus::tabSequence(form))
        sequence.push_back(c->name().toStdString());
    EXPECT_EQ(sequence,
              (std::vector<std::string>{"Button1", "Button2", "Edit1", "Group1", "Radio1", "Radio2", "Check1", "Check2",
                                        "Button3", "Pages", "Page1", "PButton1", "Page2", "PCheck", "PButton2"}));
}

// Under each control of a built window the sequence is the window's, cut to
// the controls inside it, in the same order; a leaf has none.
TEST(KeyRouterSequence, TheSequenceUnderAControlIsTheWindowsCutToItsDescendants)
{
    Descriptions d(app(), {{"TProbe", samplerText()}});
    ProbeForm form(&app(), samplerDeclares());
    // The form is not shown here; the sequence follows from the built window alone.
    const std::vector<Control*> all = focus::tabSequence(form);
    ASSERT_FALSE(all.empty());
    std::size_t containers = 0;
    for (Control* root : all) {
        std::vector<Control*> inside;
        for (Control* c : all)
            for (const Control* up = c->parentControl(); up; up = up->parentControl())
                if (up == root) {
                    // Works out the expected list without tabSequence: a control belongs if
                    // climbing its parents meets root. Going through all in order keeps the
                    // window's order, and root is left out because the climb starts at the parent.
                    inside.push_back(c);
                    break;
                }
        // The bool counts as 0 or 1, so this adds one for each control that has others inside.
        containers += !inside.empty();
        EXPECT_EQ(focus::tabSequence(*root), inside) << root->name().toStdString();
    }
    // Keeps the test from passing on a window of leaves alone, where both lists would be empty
    // every time.
    EXPECT_GE(containers, 3u) << "the sampler nests: a group, a page control and its pages";
}

// A window with a default and a cancel button, which no window of the
// program has: Enter and Escape as the kit gives them.
const std::string kButtonsText = formHeader("Buttons", "TButtons",
                                            "  Left = 100\n  Top = 80\n  BorderStyle = bsDialog\n"
                                            "  ClientWidth = 300\n  ClientHeight = 100\n") +
                                 R"(  object Check1: TCheckBox
    Left = 8
    Top = 8
    Caption = 'Check'
    TabOrder = 0
  end
  object Edit1: TEdit
    Left = 100
    Top = 8
    TabOrder = 1
  end
  object Plain: TButton
    Left = 8
    Top = 40
    Caption = 'Plain'
    TabOrder = 2
    OnClick = PlainClick
  end
  object OK: TButton
    Left = 100
    Top = 40
    Caption = 'OK'
    Default = True
    TabOrder = 3
    OnClick = OKClick
  end
  object Quit: TButton
    Left = 200
    Top = 40
    Caption = 'Quit'
    Cancel = True
    TabOrder = 4
    OnClick = QuitClick
  end
end
)";

// Builds the small window of kButtonsText for each test, with OK as its default and Quit as its
// cancel button. There is no TearDown: form is declared after descriptions, so it is destroyed
// first anyway.
class DefaultAndCancelButtons : public testing::Test {
protected:
    void SetUp() override
    {
        // The control and handler names repeat those in kButtonsText and have to be changed
        // together with it.
        form = std::make_unique<ProbeForm>(&app(), ProbeForm::Declares{"TButtons",
                                                                       {"Check1", "Edit1", "Plain", "OK", "Quit"},
                                                                       {"PlainClick", "OKClick", "QuitClick"}});
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    Descriptions descriptions{app(), {{"TButtons", kButtonsText}}};
    std::unique_ptr<ProbeForm> form;
};

TEST_F(DefaultAndCancelButtons, EnterAndEscapeClickThem)
{
    // The ways in which a row can take a button out of use before the key is pressed.
    enum class Off { None, Disabled, Hidden };
    struct Case {
        const char* what;
        const char* focus;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* button; // the button that Off acts on
        Off off;
        // What the press must add to the form's list, written as handler and control, such as
        // OKClick:OK; empty where no button may be clicked.
        std::vector<std::string> calls;
    };
    const auto none = Qt::NoModifier;
    for (const Case& c : {
             Case{"Enter on a check box clicks the default button",
                  "Check1",
                  Qt::Key_Return,
                  none,
                  "",
                  Off::None,
                  {"OKClick:OK"}},
             Case{"so does keypad Enter on an edit field",
                  "Edit1",
                  Qt::Key_Enter,
                  Qt::KeypadModifier,
                  "",
                  Off::None,
                  {"OKClick:OK"}},
             Case{"Enter on another button clicks that one",
                  "Plain",
                  Qt::Key_Return,
                  none,
                  "",
                  Off::None,
                  {"PlainClick:Plain"}},
             Case{"Alt+Enter clicks nothing", "Check1", Qt::Key_Return, Qt::AltModifier, "", Off::None, {}},
             Case{"Escape clicks the cancel button", "Check1", Qt::Key_Escape, none, "", Off::None, {"QuitClick:Quit"}},
             Case{"also from another button", "Plain", Qt::Key_Escape, none, "", Off::None, {"QuitClick:Quit"}},
             Case{"a disabled default button is not clicked", "Check1", Qt::Key_Return, none, "OK", Off::Disabled, {}},
             Case{"a hidden default button is not clicked", "Check1", Qt::Key_Return, none, "OK", Off::Hidden, {}},
             Case{"a disabled cancel button is not clicked", "Check1", Qt::Key_Escape, none, "Quit", Off::Disabled, {}},
             Case{"a hidden cancel button is not clicked", "Check1", Qt::Key_Escape, none, "Quit", Off::Hidden, {}},
         }) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"OK", "Quit"}) {
            // Both buttons are set anew in each row, which also undoes the row before: after OK
            // was disabled, the row that hides it enables it again first. The comparison goes
            // through std::string because two char pointers would be compared by address.
            form->get<QWidget>(name)->setEnabled(!(c.button == std::string(name) && c.off == Off::Disabled));
            form->get<QWidget>(name)->setVisible(!(c.button == std::string(name) && c.off == Off::Hidden));
        }
        form->get(c.focus)->takeFocus();
        // The key's effect depends on the focused control, so a row is worthless if the focus did
        // not arrive.
        ASSERT_EQ(focusedName().toStdString(), c.focus);
        form->calls.clear();
        press(c.key, c.mods);
        EXPECT_EQ(form->calls, c.calls);
        // Check1 is the focused control in most rows and is never reset, so a toggle would show at
        // once.
        EXPECT_FALSE(form->get<TCheckBox>("Check1")->isChecked()) << "Enter and Escape never toggle a check box";
        // The rows share the window, so Escape must not close it even when there is no usable
        // cancel button.
        EXPECT_TRUE(form->isVisible());
    }
}

// The focus goes from Check1 to Plain and on to Edit1, so the default look is seen arriving at
// Plain and leaving it again. On the way back through OK to Check1, OK must have it both with and
// without the focus.
TEST_F(DefaultAndCancelButtons, TheDefaultButtonLooksItWhileTheFocusIsOnAnotherKindOfControl)
{
    // A focused button looks the default while it has the focus; the default
    // button keeps the look wherever the focus goes but to another button.
    for (const char* focus : {"Check1", "Plain", "Edit1", "OK", "Check1"}) {
        SCOPED_TRACE(focus);
        form->get(focus)->takeFocus();
        EXPECT_EQ(form->get<TButton>("Plain")->isDefault(), std::string(focus) == "Plain");
        // Quit is not focused in this walk, and being the cancel button alone must not give it the
        // look.
        EXPECT_FALSE(form->get<TButton>("Quit")->isDefault());
        if (std::string(focus) != "Plain") {
            EXPECT_TRUE(form->get<TButton>("OK")->isDefault());
        }
    }
}

} // namespace
