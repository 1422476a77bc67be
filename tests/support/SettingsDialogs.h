// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

// What the window tests of the three settings dialogs (graphics, sound,
// motion video) share: helpers bound to a dialog, and the SettingsDialog
// suite of what the three do alike, run once for each dialog by its own test
// file with INSTANTIATE_TYPED_TEST_SUITE_P and a struct that describes it.
#include "support/Helpers.h"

#include "kit/kinds/TButton.h"
#include "kit/kinds/TCheckBox.h"
#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TTabSheet.h"
#include "kit/model/Control.h"
#include "kit/model/TForm.h"
#include "windows/Unit1.h"

#include <QPoint>
#include <QScrollArea>
#include <QSize>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quelt::test {

using Names = std::vector<std::string>;
// What the user can change, by control name: enabled, checked, combo box
// text and index, the open page.
using State = std::map<std::string, std::string>;

// Shows `form` as the user opens it, from the main window once that is
// active again; `interaction` runs once the dialog itself is active.
int show(TForm& form, const std::function<void()>& interaction);
State state(TForm& form);
bool showingRuns(TForm& form);

// Presses `key` `steps` times; the name of the focused control after each press.
Names walk(int steps, Qt::Key key = Qt::Key_Tab, Qt::KeyboardModifiers mods = Qt::NoModifier);
// With the focus on stops.front(): Tab runs through `stops` and back to the
// first, Shift+Tab the same way back.
void expectTabCycle(const Names& stops);
// A click on a check box's or radio button's square, where it reacts whatever its caption's length.
void tick(QWidget* button);

// The page `control` lies on; null where it lies on none.
TTabSheet* pageOf(Control* control);
void openPage(TTabSheet* page);
void openPageOf(Control* control);
// The focus on the tabs, showing `page`.
void focusTabs(TTabSheet* page);

// The program runs for each test.
class ProgramTest : public testing::Test {
protected:
    void SetUp() override { startProgram(); }
    void TearDown() override { endProgram(); }
};

// The fixture of one dialog's own tests, its helpers bound to `*dialog`.
template <class Form, Form*& dialog>
class DialogTest : public ProgramTest {
protected:
    static int show(const std::function<void()>& interaction) { return test::show(*dialog, interaction); }
    static State state() { return test::state(*dialog); }
    static bool showingRuns() { return test::showingRuns(*dialog); }
};

// The suite of what all three dialogs do alike. `Dialog` describes one:
//   static TFormN& form();
//   static QString title();  static constexpr QPoint place;  static constexpr QSize size (of the client area);
//   static QStringList tabs();         the page captions
//   static QStringList screenshots();  a file name for each page
//   static Names inert();              controls on which Enter and Escape do nothing
//   static void change();              changes that the close box leaves as they are,
//   static const std::pair<std::string, std::string> changed;  one entry of state() they leave,
//   static Control* leftOn();          and the control they leave the focus on
//   static void changeAgain();         more changes, for Cancel by Space to leave,
//   static void changeOnceMore();      and for a click on Cancel
//   static TCheckBox* kept();          a check box whose toggle OK keeps
template <class Dialog>
class SettingsDialog : public ProgramTest {};

TYPED_TEST_SUITE_P(SettingsDialog);

TYPED_TEST_P(SettingsDialog, SitsAtItsPlaceWithAFixedSizeAHelpBoxAndACloseBox)
{
    auto& form = TypeParam::form();
    EXPECT_EQ(form.windowTitle(), TypeParam::title());
    show(form, [&] {
        EXPECT_EQ(form.pos(), TypeParam::place);
        EXPECT_EQ(form.clientArea()->size(), TypeParam::size);
        EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "fixed size";
        const Qt::WindowFlags flags = form.windowFlags();
        EXPECT_TRUE(flags & Qt::WindowContextHelpButtonHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        const QStringList captions = TypeParam::tabs();
        ASSERT_EQ(form.PageControl1->count(), captions.size());
        const PageTabRow* bar = form.PageControl1->tabRow();
        for (int i = 0; i < captions.size(); ++i) {
            EXPECT_EQ(form.PageControl1->tabText(i), captions[i]);
            EXPECT_EQ(bar->tabRect(i).top(), bar->tabRect(0).top()) << "one row of tabs";
        }
        form.Close();
    });
}

TYPED_TEST_P(SettingsDialog, OkAndCancelEndTheShowingWithOneTheCloseBoxWithTwo)
{
    auto& form = TypeParam::form();
    struct Case {
        const char* how;
        std::function<void()> end;
        int result;
    };
    for (const Case& c : {Case{"OK", [&] { click(form.Button1); }, 1}, Case{"Cancel", [&] { click(form.Button2); }, 1},
                          Case{"Close()", [&] { form.Close(); }, 2}, Case{"close request", [&] { form.close(); }, 2}}) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(show(form, c.end), c.result);
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(Form1->isEnabled());
    }
}

TYPED_TEST_P(SettingsDialog, EscapeDoesNothing)
{
    auto& form = TypeParam::form();
    EXPECT_EQ(show(form,
                   [&] {
                       press(Qt::Key_Escape);
                       settle();
                       EXPECT_TRUE(showingRuns(form));
                       EXPECT_EQ(focusedName(), form.PageControl1->name());
                       form.Close();
                   }),
              2);
}

TYPED_TEST_P(SettingsDialog, EnterEndsTheShowingOnlyWhileOkOrCancelHasTheFocus)
{
    auto& form = TypeParam::form();
    const State before = state(form);
    EXPECT_EQ(show(form,
                   [&] {
                       TTabSheet* first = form.PageControl1->activePage();
                       for (const std::string& name : TypeParam::inert()) {
                           SCOPED_TRACE(name);
                           Control* target = form.findObject(QString::fromStdString(name));
                           ASSERT_TRUE(target);
                           openPageOf(target);
                           target->takeFocus();
                           press(Qt::Key_Return);
                           press(Qt::Key_Enter, Qt::KeypadModifier);
                           press(Qt::Key_Escape);
                           settle();
                           EXPECT_TRUE(showingRuns(form));
                           EXPECT_EQ(focusedName().toStdString(), name);
                       }
                       // The open page counts in the state compared below.
                       openPage(first);
                   }),
              -1);
    EXPECT_EQ(state(form), before) << "Enter or Escape changed something";
    for (TButton* b : {form.Button1, form.Button2}) {
        SCOPED_TRACE(b->name().toStdString());
        EXPECT_EQ(show(form,
                       [b] {
                           b->takeFocus();
                           press(Qt::Key_Return);
                       }),
                  1);
    }
}

TYPED_TEST_P(SettingsDialog, ChangesThePageAndTheFocusSurviveTheCloseBoxAndCancel)
{
    auto& form = TypeParam::form();
    State left;
    TTabSheet* page = nullptr;
    const auto leave = [&] {
        left = state(form);
        page = form.PageControl1->activePage();
    };
    // The next showing opens as the last one was left.
    const auto expectAsLeft = [&](const QString& focus) {
        EXPECT_EQ(state(form), left);
        EXPECT_EQ(form.PageControl1->activePage(), page);
        EXPECT_EQ(focusedName(), focus);
    };
    EXPECT_EQ(show(form,
                   [&] {
                       TypeParam::change();
                       leave();
                       form.close();
                   }),
              2);
    EXPECT_EQ(left.at(TypeParam::changed.first), TypeParam::changed.second);
    EXPECT_EQ(page, pageOf(TypeParam::leftOn()));
    EXPECT_EQ(show(form,
                   [&] {
                       expectAsLeft(TypeParam::leftOn()->name());
                       TypeParam::changeAgain();
                       form.Button2->takeFocus();
                       leave();
                       press(Qt::Key_Space);
                   }),
              1);
    EXPECT_EQ(show(form,
                   [&] {
                       expectAsLeft(form.Button2->name());
                       TypeParam::changeOnceMore();
                       leave();
                       click(form.Button2);
                   }),
              1);
    EXPECT_EQ(show(form,
                   [&] {
                       expectAsLeft(form.Button2->name());
                       form.Close();
                   }),
              2);
}

TYPED_TEST_P(SettingsDialog, AfterAClickOnOkTheNextShowingOpensOnOkSoEnterEndsIt)
{
    auto& form = TypeParam::form();
    TCheckBox* box = TypeParam::kept();
    const bool was = box->isChecked();
    EXPECT_EQ(show(form,
                   [&] {
                       openPageOf(box);
                       tick(box);
                       ASSERT_NE(box->isChecked(), was);
                       click(form.Button1);
                   }),
              1);
    bool focusOnOk = false;
    EXPECT_EQ(show(form,
                   [&] {
                       focusOnOk = focusedName() == form.Button1->name();
                       press(Qt::Key_Return);
                   }),
              1);
    EXPECT_TRUE(focusOnOk);
    EXPECT_NE(box->isChecked(), was) << "OK kept the toggle";
}

TYPED_TEST_P(SettingsDialog, Screenshots)
{
    auto& form = TypeParam::form();
    const QStringList names = TypeParam::screenshots();
    ASSERT_EQ(names.size(), form.PageControl1->count()) << "a name for each page";
    show(form, [&] {
        for (int i = 0; i < names.size(); ++i) {
            form.PageControl1->setCurrentIndex(i);
            form.PageControl1->takeFocus();
            settle();
            EXPECT_EQ(look(&form).size(), TypeParam::size);
            saveScreenshot(&form, names[i]);
        }
        form.Close();
    });
}

REGISTER_TYPED_TEST_SUITE_P(SettingsDialog, SitsAtItsPlaceWithAFixedSizeAHelpBoxAndACloseBox,
                            OkAndCancelEndTheShowingWithOneTheCloseBoxWithTwo, EscapeDoesNothing,
                            EnterEndsTheShowingOnlyWhileOkOrCancelHasTheFocus,
                            ChangesThePageAndTheFocusSurviveTheCloseBoxAndCancel,
                            AfterAClickOnOkTheNextShowingOpensOnOkSoEnterEndsIt, Screenshots);

} // namespace quelt::test
