// SPDX-License-Identifier: LGPL-2.1-or-later
// The main window: its place, its display area's pixels, scrolling, the
// menu bar and the eight commands.
#include "support/Helpers.h"

#include "kit/app/Application.h"
#include "kit/kinds/TMainMenu.h"
#include "kit/kinds/TMenuItem.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::test;

namespace {

// Checks the main window by running the program and looking at what it shows: grabbed pixels,
// scroll bars, menu texts, and its answers to keys and accessibility calls. The fixture starts the
// program before a test and ends it afterwards, so the Form globals are read only while a test
// runs. A command that shows a modal dialog holds up its caller, so dialogShownBy starts a polling
// timer first, and that timer finds the dialog and closes it. The last test does without the
// fixture and starts the program in a child process, because choosing Exit ends the process.
const QRgb kFace = 0xFFC0C0C0, kBlack = 0xFF000000;

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override { startProgram(); }
    void TearDown() override { endProgram(); }

    QImage client() { return look(Form1->clientArea()); }

    // Every pixel of the display area's extent: black from (1,0) to (319,200), the window colour around it.
    void expectDisplayArea(const QImage& image)
    {
        // Counts every wrong pixel, while the messages stop early, so a wholly wrong picture does
        // not flood the log.
        int wrong = 0;
        // The scan stops at 330 by 210, a little beyond the 321 by 202 extent, and at the image's
        // edge if that comes first. A smaller image is checked only as far as it reaches, so its
        // size needs an expectation of its own.
        for (int y = 0; y < std::min(image.height(), 210); ++y)
            for (int x = 0; x < std::min(image.width(), 330); ++x) {
                // In a 321 by 202 image this leaves columns 0 and 320 and row 201 in the window
                // colour. Row 0 is already black between them.
                const bool black = x >= 1 && x <= 319 && y <= 200;
                // ++wrong is reached only for a mismatch, and only the first four mismatches are
                // printed.
                if (image.pixel(x, y) != (black ? kBlack : kFace) && ++wrong < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << image.pixel(x, y);
            }
        EXPECT_EQ(wrong, 0);
    }
    void resizeClient(QSize size)
    {
        // The form's height includes the menu bar but its width loses nothing, so a 200 by 100
        // client area needs a form of 200 by 100 plus the bar's height.
        Form1->resize(size.width(), size.height() + Form1->menuBar()->height());
        settle();
    }
};

TEST_F(MainWindowTest, StartsAsTheOnlyVisibleWindowAtItsStoredPlace)
{
    // Compares each form's visibility with whether it is Form1, so a hidden main window fails just
    // as a visible dialog does.
    for (TForm* form : app().windows())
        EXPECT_EQ(form->isVisible(), form == Form1) << form->name().toStdString();
    EXPECT_EQ(app().windows().size(), 8u);
    EXPECT_EQ(app().mainForm(), Form1);
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("quelt! 1.00"));
    EXPECT_EQ(Form1->pos(), QPoint(346, 235));
    // The smallest size that needs no scroll bar; the scroll bar test below goes under it in
    // either direction.
    EXPECT_EQ(Form1->clientArea()->size(), QSize(321, 202));
    EXPECT_FALSE(Form1->clientArea()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Form1->clientArea()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(Form1->windowIcon().isNull());
    EXPECT_EQ(Form1->windowIconText(), app().title()) << "the taskbar entry is labelled with the title";
    saveScreenshot(Form1, QStringLiteral("main-window"));
}

TEST_F(MainWindowTest, TheDisplayAreaIsBlackWithOnePixelOfWindowColourAround)
{
    const QImage image = client();
    // Must hold before the pixels are compared, because expectDisplayArea passes over whatever
    // lies outside a smaller image.
    ASSERT_EQ(image.size(), QSize(321, 202));
    expectDisplayArea(image);
}

TEST_F(MainWindowTest, EnlargingLeavesTheDisplayAreaWhereItIs)
{
    // Much larger than the display area, so one that was centred or stretched would put black
    // where expectDisplayArea wants the window colour.
    resizeClient(QSize(500, 400));
    const QImage image = client();
    expectDisplayArea(image);
    // This corner and the next point lie outside the 330 by 210 pixels that expectDisplayArea
    // scans.
    EXPECT_EQ(image.pixel(499, 399), kFace);
    EXPECT_EQ(image.pixel(400, 100), kFace);
    EXPECT_FALSE(Form1->clientArea()->horizontalScrollBar()->isVisible());
    Form1->showMaximized();
    settle();
    expectDisplayArea(client());
}

TEST_F(MainWindowTest, ScrollBarsShowExactlyWhileTheClientAreaIsSmallerThanTheDisplayArea)
{
    struct Case {
        QSize client;
        bool horizontal, vertical;
    };
    auto* area = Form1->clientArea();
    // Each bar takes room from the other direction. At 330x190 the height is too small, and the
    // vertical bar then leaves less than 321 of the 330 columns, so both bars show. At 400x150
    // enough width remains, and only the vertical one does. 321x202 is the exact fit.
    for (const Case& c :
         {Case{{200, 100}, true, true}, Case{{321, 202}, false, false}, Case{{400, 150}, false, true},
          Case{{250, 300}, true, false}, Case{{330, 190}, true, true}, Case{{600, 500}, false, false}}) {
        SCOPED_TRACE(std::to_string(c.client.width()) + "x" + std::to_string(c.client.height()));
        resizeClient(c.client);
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), c.horizontal);
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), c.vertical);
    }
}

TEST_F(MainWindowTest, ScrollingMovesTheDisplayArea)
{
    resizeClient(QSize(200, 100));
    Form1->clientArea()->horizontalScrollBar()->setValue(Form1->clientArea()->horizontalScrollBar()->maximum());
    settle();
    // Grabs the viewport and not the client area, whose picture would include the scroll bars that
    // show at this size.
    const QImage image = look(Form1->clientArea()->viewport());
    // Scrolled to the right end: the display area's last column, then the window-colour column at x = 320.
    const int right = image.width() - 1;
    // Row 10 is inside the black rows because only the horizontal bar was moved. A range one pixel
    // short would put black in this last column.
    EXPECT_EQ(image.pixel(right, 10), kFace);
    EXPECT_EQ(image.pixel(right - 1, 10), kBlack);
    saveScreenshot(Form1, QStringLiteral("main-window-scrolled"));
}

struct MenuEntry {
    const char* title;
    std::vector<std::string> entries; // shown text, "\t" before the shortcut; "-" a separator
};

TEST_F(MainWindowTest, TheMenuBarHoldsFourMenusWithTheirEntries)
{
    const std::vector<MenuEntry> expected{
        {"&File", {"&Reset\tCtrl+R", "-", "&Exit\tCtrl+F4"}},
        {"&MemCards", {"Manager..."}},
        {"&Settings", {"&Graphics...", "-", "&Controllers...", "-", "&Sound...", "-", "&Motion Video..."}},
        {"&Help", {"&Help Topics\tF1", "-", "&About Quelt\tCtrl+F12"}},
    };
    const QList<QAction*> titles = Form1->menuBar()->actions();
    // Fatal on a mismatch, because the loop below indexes both lists by the same number.
    ASSERT_EQ(titles.size(), qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(titles[qsizetype(i)]->text().toStdString(), expected[i].title);
        // Fatal as well, since the menu is dereferenced right after.
        ASSERT_TRUE(titles[qsizetype(i)]->menu());
        std::vector<std::string> entries;
        for (QAction* a : titles[qsizetype(i)]->menu()->actions())
            entries.push_back(a->isSeparator() ? "-" : a->text().toStdString());
        EXPECT_EQ(entries, expected[i].entries) << expected[i].title;
    }
    // Controllers is the one item expected to be disabled; the loop below requires all the others
    // to be enabled.
    EXPECT_FALSE(Form1->Controllers1->enabled());
    for (TMenuItem* item : Form1->mainMenu()->items()) {
        if (item != Form1->Controllers1) {
            EXPECT_TRUE(item->enabled()) << item->name().toStdString();
        }
    }
    EXPECT_FALSE(Form1->HelpTopics1->action()->isChecked());
}

// Holds a pointer to member and the address of a form global, not the objects themselves, so both
// are looked up in the running program when a test uses the row.
struct Command {
    const char* name;
    TMenuItem* TForm1::*item;
    TForm* const* dialog;
    QString caption;
};

std::vector<Command> commands()
{
    // The casts are needed because a pointer to a derived form pointer does not convert to TForm*
    // const*. They adjust no address, so they hold only while TForm lies at the start of each form
    // class. Exit and Controllers are left out: one ends the process, the other shows nothing, and
    // each has its own test.
    return {{"Reset", &TForm1::Reset1, reinterpret_cast<TForm* const*>(&Form8), QStringLiteral("CDROM ERROR")},
            {"Manager", &TForm1::Manager1, reinterpret_cast<TForm* const*>(&Form5),
             QStringLiteral("quelt MemoryCard Manager")},
            {"Graphics", &TForm1::Graphics1, reinterpret_cast<TForm* const*>(&Form4),
             QStringLiteral("quelt Graphics Settings")},
            {"Sound", &TForm1::Sound1, reinterpret_cast<TForm* const*>(&Form6), QStringLiteral("quelt Sound Settings")},
            {"MotionVideo", &TForm1::MotionVideo1, reinterpret_cast<TForm* const*>(&Form7),
             QStringLiteral("quelt Motion Video Settings")},
            {"HelpTopics", &TForm1::HelpTopics1, reinterpret_cast<TForm* const*>(&Form3), QStringLiteral("ERROR!")},
            {"About", &TForm1::About, reinterpret_cast<TForm* const*>(&Form2), QStringLiteral("About Quelt")}};
}

// Runs `choose` and reports which dialog came up modally; closes it.
TForm* dialogShownBy(const std::function<void()>& choose)
{
    // Stays null if no dialog comes up, which is how callers test that a command does nothing.
    TForm* shown = nullptr;
    bool mainDisabled = false;
    QTimer watch;
    int ticks = 0;
    // Runs inside the event loop of the modal showing, while choose() has not yet returned;
    // without it nothing would end the dialog.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (TForm* f : app().windows())
            if (f != Form1 && f->inModalShowing())
                shown = f;
        if (shown) {
            // Has to be read before Close(), because the main window is enabled again once the
            // showing is over.
            mainDisabled = !Form1->isEnabled();
            shown->Close();
        }
        // With no dialog the 21st tick gives up, roughly 210 ms after the start at 10 ms a tick.
        if (shown || ++ticks > 20)
            watch.stop();
    });
    watch.start(10);
    choose();
    // choose() may return before its dialog is up, as an accessible press does. Events then go on
    // running here until the timer has found the dialog or given up.
    while (watch.isActive())
        settle(10);
    // Passes when nothing was shown, so the expectation also suits commands that must do nothing.
    EXPECT_TRUE(!shown || mainDisabled) << "the main window is disabled while a dialog is shown";
    return shown;
}

TEST_F(MainWindowTest, EachCommandShowsItsDialogModallyAndTheSameInstanceAgain)
{
    for (const Command& c : commands()) {
        SCOPED_TRACE(c.name);
        TMenuItem* item = Form1->*(c.item);
        // Compares addresses, so a newly created form of the same class would fail, here and in
        // the second showing below.
        EXPECT_EQ(dialogShownBy([&] { item->choose(); }), *c.dialog);
        EXPECT_EQ((*c.dialog)->windowTitle(), c.caption);
        EXPECT_TRUE(Form1->isEnabled());
        (*c.dialog)->move((*c.dialog)->pos() + QPoint(7, 5));
        // Read back instead of calculated, so the second showing is compared with the place the
        // window really got.
        const QPoint moved = (*c.dialog)->pos();
        EXPECT_EQ(dialogShownBy([&] { item->choose(); }), *c.dialog);
        EXPECT_EQ((*c.dialog)->pos(), moved) << "shown again where it was left";
    }
}

TEST_F(MainWindowTest, ControllersIsGreyedAndCannotBeChosen)
{
    // Tries both the item's own choose() and the QAction behind it, since a guard in just one of
    // them would leave the other way open.
    EXPECT_EQ(dialogShownBy([] { Form1->Controllers1->choose(); }), nullptr);
    EXPECT_EQ(dialogShownBy([] { Form1->Controllers1->action()->trigger(); }), nullptr);
}

struct ShortCutCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    TForm* const* dialog; // null: nothing shows
};

TEST_F(MainWindowTest, ShortcutsMatchTheirModifiersExactly)
{
    // Three real shortcuts, then near misses that add Shift or drop Ctrl. Plain F4 is there
    // because Ctrl+F4 is Exit; the check after the loop shows that it did not end the program.
    for (const ShortCutCase& c :
         {ShortCutCase{Qt::Key_R, Qt::ControlModifier, reinterpret_cast<TForm* const*>(&Form8)},
          ShortCutCase{Qt::Key_F1, Qt::NoModifier, reinterpret_cast<TForm* const*>(&Form3)},
          ShortCutCase{Qt::Key_F12, Qt::ControlModifier, reinterpret_cast<TForm* const*>(&Form2)},
          ShortCutCase{Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, nullptr},
          ShortCutCase{Qt::Key_R, Qt::NoModifier, nullptr}, ShortCutCase{Qt::Key_F1, Qt::ShiftModifier, nullptr},
          ShortCutCase{Qt::Key_F12, Qt::NoModifier, nullptr}, ShortCutCase{Qt::Key_F4, Qt::NoModifier, nullptr}}) {
        SCOPED_TRACE(QKeySequence(int(c.modifiers) | c.key).toString().toStdString());
        TForm* shown = dialogShownBy([&] { press(c.key, c.modifiers); });
        EXPECT_EQ(shown, c.dialog ? *c.dialog : nullptr);
        // Activation comes back to the main window some time after the dialog closes, and the next
        // row's keys need it there.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    }
    EXPECT_FALSE(app().terminated());
}

TEST_F(MainWindowTest, NoShortcutWorksWhileADialogIsShown)
{
    std::vector<QString> visibleDuring;
    bool stillMainDisabled = false;
    // Queued before ShowModal() blocks, so it runs inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
        // Sends the keys straight to the main window's handle, past the focus, so that the
        // disabled window itself has to refuse them.
        for (auto [key, mods] :
             std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_R, Qt::ControlModifier},
                                                                    {Qt::Key_F1, {}},
                                                                    {Qt::Key_F12, Qt::ControlModifier},
                                                                    {Qt::Key_F4, Qt::ControlModifier}})
            QTest::keyClick(Form1->windowHandle(), key, mods);
        press(Qt::Key_F1);
        press(Qt::Key_R, Qt::ControlModifier);
        settle();
        for (TForm* f : app().windows())
            if (f->isVisible())
                visibleDuring.push_back(f->windowTitle());
        stillMainDisabled = !Form1->isEnabled();
        Form3->Close();
    });
    // 2 is the result of a showing ended by Close(), which the lambda above calls last.
    EXPECT_EQ(Form3->ShowModal(), 2);
    // Compares the order too: the titles come in the order of app().windows(), with the main
    // window before the dialog.
    EXPECT_EQ(visibleDuring, (std::vector<QString>{QStringLiteral("quelt! 1.00"), QStringLiteral("ERROR!")}));
    EXPECT_TRUE(stillMainDisabled);
    EXPECT_FALSE(app().terminated()) << "Ctrl+F4 did not reach the disabled main window";
}

// Whatever reaches a menu entry of the disabled main window, its action, its
// accessible press or its title's accessible menu opening, runs nothing and
// opens nothing; assistive technology reads every entry as greyed. Each way
// is tried on every entry, the titles included.
TEST_F(MainWindowTest, NoMenuEntryOfTheDisabledMainWindowCanBeChosenWhileADialogIsShown)
{
    // One route to a menu entry; the name goes into the failure text beside the item's own.
    struct Way {
        const char* name;
        std::function<void(TMenuItem*)> reach;
    };
    const std::vector<Way> ways{
        {"its action triggered", [](TMenuItem* item) { item->action()->trigger(); }},
        {"chosen", [](TMenuItem* item) { item->choose(); }},
        {"its accessible actions",
         [](TMenuItem* item) {
             QAccessibleInterface* a = QAccessible::queryAccessibleInterface(item->action());
             ASSERT_TRUE(a && a->actionInterface());
             for (const QString& action : a->actionInterface()->actionNames())
                 a->actionInterface()->doAction(action);
         }},
    };
    std::vector<std::string> greyedDuring, chosenDuring, openedDuring;
    // One list serves the whole test, so the greyed names collected during the showing and the
    // expected names built later come in the same order.
    std::vector<TMenuItem*> items = Form1->mainMenu()->items();
    // A dialog that a handler shows all the same is ended at once, so that the test goes on to fail.
    std::string reaching;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Form8 is left out because it is the dialog this test itself shows. Requiring mrNone
        // keeps a dialog that is already ending from being recorded and closed again.
        for (TForm* f : app().windows())
            if (f != Form1 && f != Form8 && f->inModalShowing() && f->ModalResult() == mrNone) {
                chosenDuring.push_back(reaching);
                f->Close();
            }
        // A message box counts as chosen too: the handler ran and failed. It is accepted so that
        // it does not hold up the test.
        if (QMessageBox* box = errorDisplay()) {
            chosenDuring.push_back(reaching + ", a failure shown");
            box->accept();
        }
    });
    watch.start(10);
    EXPECT_EQ(showModal(*Form8,
                        [&] {
                            for (TMenuItem* item : items) {
                                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(item->action());
                                // Asks both the accessible state and the QAction, so an entry that
                                // is greyed in only one of them is missing from the list and fails
                                // the comparison below.
                                if (!item->isSeparator() && a && a->state().disabled && !item->action()->isEnabled())
                                    greyedDuring.push_back(item->name().toStdString());
                                // Exit would end this process; it is read as greyed like every entry.
                                for (const Way& way : ways) {
                                    if (item == Form1->Exit1)
                                        break;
                                    // Set before the entry is reached, because the timer may fire
                                    // during the call and needs to name the culprit.
                                    reaching = item->name().toStdString() + " " + way.name;
                                    way.reach(item);
                                    // An accessible press acts later from the event loop, so
                                    // events must run before looking for its effects.
                                    settle();
                                    for (TForm* f : app().windows())
                                        if (f != Form1 && f != Form8 && f->isVisible())
                                            chosenDuring.push_back(reaching);
                                    // An opened menu is closed at once; left open, it would be
                                    // blamed on the next way as well.
                                    if (QApplication::activePopupWidget()) {
                                        openedDuring.push_back(reaching);
                                        QApplication::activePopupWidget()->close();
                                    }
                                }
                            }
                            Form8->Close();
                        }),
              2);
    // Must stop before the last expectation, which shows Form4 on purpose; this timer would record
    // that dialog and close it.
    watch.stop();
    // front() is evaluated only when the expectation fails, and then the list has an entry.
    EXPECT_TRUE(chosenDuring.empty()) << chosenDuring.front();
    EXPECT_TRUE(openedDuring.empty()) << openedDuring.front();
    std::vector<std::string> entries;
    for (TMenuItem* item : items)
        if (!item->isSeparator())
            entries.push_back(item->name().toStdString());
    EXPECT_EQ(greyedDuring, entries) << "every entry reads as greyed";
    // Given back: all but Controllers..., which its description disables.
    for (TMenuItem* item : items) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(item->action());
        const bool enabled = item != Form1->Controllers1;
        EXPECT_EQ(item->enabled(), enabled) << item->name().toStdString();
        // A separator counts as enabled for the item but must not read as available to assistive
        // technology, hence the extra condition.
        EXPECT_EQ(a && !a->state().disabled, enabled && !item->isSeparator()) << item->name().toStdString();
    }
    EXPECT_EQ(dialogShownBy([] { Form1->Graphics1->choose(); }), Form4) << "chosen again after the showing";
}

// An accessible press answers at once: the dialog the entry shows is shown
// from the event loop afterwards, not inside the call, where the assistive
// technology would wait for its answer until the dialog ended.
TEST_F(MainWindowTest, AnAccessiblePressAnswersBeforeTheDialogItShowsIsShown)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Form1->About->action());
    ASSERT_TRUE(a && a->actionInterface());
    // Notes whether the dialog's Show event arrives between the two settings of answering. Once
    // set, the result stays set, and returning false lets every event go on to the dialog.
    struct ShowWatch : QObject {
        bool answering = false;
        bool shownWhileAnswering = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Show)
                shownWhileAnswering = shownWhileAnswering || answering;
            return false;
        }
    } watch;
    Form2->installEventFilter(&watch);
    // The press returns with no dialog up yet; the waiting loop at the end of dialogShownBy is
    // what lets it appear and be closed.
    EXPECT_EQ(dialogShownBy([&] {
                  watch.answering = true;
                  a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                  watch.answering = false;
              }),
              Form2);
    Form2->removeEventFilter(&watch);
    EXPECT_FALSE(watch.shownWhileAnswering);
}

// Assistive technology hears that a dialog in its showing is modal: the other windows are unavailable.
TEST_F(MainWindowTest, ADialogReadsAsModalExactlyDuringItsShowing)
{
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(Form2);
    ASSERT_TRUE(dialog);
    bool modalDuring = false;
    // The same interface object is asked during and after the showing, so a state fixed when it
    // was first queried would fail one of the two checks.
    showModal(*Form2, [&] { modalDuring = dialog->state().modal; });
    EXPECT_TRUE(modalDuring);
    EXPECT_FALSE(dialog->state().modal);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Form1)->state().modal);
}

TEST_F(MainWindowTest, AltAndAMenuTitlesMnemonicOpensThatMenu)
{
    QMenu* opened = nullptr;
    // Set up before the key press, in case the open menu holds up that call. The cast gives null
    // if no popup is open, and the assertion below then fails.
    QTimer::singleShot(50, [&] {
        opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (opened)
            opened->close();
    });
    press(Qt::Key_S, Qt::AltModifier);
    // Longer than the timer's 50 ms, so the timer has fired even if the key press returned at
    // once.
    QTest::qWait(100);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened, Form1->Settings1->existingSubMenu());
}

TEST_F(MainWindowTest, ClosingTheMainWindowPostsTheQuitRequest)
{
    Form1->close();
    EXPECT_TRUE(Form1->isVisible()) << "it stays on screen until the run takes the request";
    EXPECT_FALSE(app().terminated());
    // The request is taken only here; the checks on either side show that close() itself ended
    // nothing.
    settle();
    EXPECT_TRUE(app().terminated());
}

} // namespace

namespace {

// File, Exit inside a test ends the process; the test must fail then, not
// pass with the program's exit code 0.
TEST(MainWindowDeathTest, FileExitInsideATestFailsIt)
{
    // Makes the child run the test binary afresh up to this test instead of continuing from a fork
    // of the current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The program's own exit code would be 0, so the expected 1 shows that the exit was turned
    // into a failure. The text is matched against what the child writes to standard error.
    EXPECT_EXIT(
        {
            startProgram();
            Form1->Exit1->choose();
        },
        testing::ExitedWithCode(1), "ended the test process with exit code 0 in MainWindowDeathTest");
}

} // namespace
