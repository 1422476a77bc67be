// SPDX-License-Identifier: LGPL-2.1-or-later
// No window that is not shown takes input from outside: with each dialog
// shown modally, everything assistive technology can ask of every object of
// every window, through Qt's accessible interfaces, as a reader reaches them.
#include "support/SettingsDialogs.h"

#include "kit/app/Application.h"
#include "kit/kinds/PageTabRow.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace quelt;
using namespace quelt::test;

namespace {

using HiddenInputTest = ProgramTest;

// What input could change in a window: each control's state and the focus.
std::vector<std::string> stateOf(const TForm& form)
{
    // One line of text for each fact, so two snapshots of a window can be compared as a whole and
    // a failure prints what differs.
    std::vector<std::string> out;
    // A window's own focusWidget() is the child that has or would get the focus, so it can be read
    // from a hidden window too.
    const QWidget* focus = form.focusWidget();
    out.push_back("focus " + (focus ? focus->objectName().toStdString() : std::string("none")));
    out.push_back(form.isVisible() ? "shown" : "hidden");
    for (const auto* b : form.findChildren<QAbstractButton*>())
        out.push_back(b->objectName().toStdString() + (b->isChecked() ? " checked" : " unchecked"));
    // The cursor position is part of the state because one of the requests below moves it without
    // changing the text.
    for (const auto* e : form.findChildren<QLineEdit*>())
        out.push_back("field '" + e->text().toStdString() + "' at " + std::to_string(e->cursorPosition()));
    for (const auto* c : form.findChildren<QComboBox*>())
        out.push_back(c->objectName().toStdString() + " item " + std::to_string(c->currentIndex()));
    for (const auto* w : form.findChildren<QWidget*>())
        if (const auto* r = dynamic_cast<const PageTabRow*>(w))
            out.push_back("page " + std::to_string(r->currentIndex()));
    return out;
}

// Goes depth first, a node before its children, and passes over null children. The depth starts at
// 0, so at most 13 levels are visited.
void everyInterface(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit, int depth = 0)
{
    if (!node || depth > 12)
        return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        everyInterface(node->child(i), visit, depth + 1);
}

// Every action, the focus request among them, and every setter of texts and values.
std::vector<std::function<void()>> requestsTo(QAccessibleInterface* node)
{
    // The requests are only collected here; the caller runs them. They hold plain pointers to the
    // interfaces, so they must run while the node is still there.
    std::vector<std::function<void()>> out;
    if (QAccessibleActionInterface* actions = node->actionInterface())
        for (const QString& name : actions->actionNames())
            out.push_back([actions, name] { actions->doAction(name); });
    // Asked of every node, whether or not it offers an interface for editing.
    out.push_back([node] { node->setText(QAccessible::Value, QStringLiteral("typed")); });
    out.push_back([node] { node->setText(QAccessible::Name, QStringLiteral("named")); });
    if (QAccessibleEditableTextInterface* edit = node->editableTextInterface()) {
        out.push_back([edit] { edit->insertText(0, QStringLiteral("x")); });
        out.push_back([edit] { edit->replaceText(0, 1, QStringLiteral("y")); });
        out.push_back([edit] { edit->deleteText(0, 1); });
    }
    if (QAccessibleTextInterface* text = node->textInterface()) {
        out.push_back([text] { text->setCursorPosition(1); });
        out.push_back([text] { text->setSelection(0, 0, 1); });
    }
    // Asks for the maximum; a value already there would not change.
    if (QAccessibleValueInterface* value = node->valueInterface())
        out.push_back([value] { value->setCurrentValue(value->maximumValue()); });
    return out;
}

TEST_F(HiddenInputTest, WithEachDialogUpNothingAssistiveTechnologyAsksReachesAWindowNotShown)
{
    // Form1 is not in the list: it is the window that stays visible but disabled behind each
    // dialog.
    const std::vector<TForm*> dialogs{Form2, Form3, Form4, Form5, Form6, Form7, Form8};
    for (TForm* dialog : dialogs) {
        SCOPED_TRACE(dialog->name().toStdString());
        showModal(*dialog, [&] {
            // What must hold after each round of requests: the dialog is the one visible window
            // besides Form1, Form1 is still disabled, and the dialog's modal showing still runs.
            const auto check = [&](const std::string& what) {
                std::vector<QString> shown;
                for (TForm* f : app().windows())
                    if (f->isVisible() && f != Form1)
                        shown.push_back(f->name());
                EXPECT_EQ(shown, std::vector<QString>{dialog->name()}) << what;
                EXPECT_TRUE(Form1->isVisible() && !Form1->isEnabled()) << what;
                EXPECT_TRUE(dialog->isEnabled() && dialog->inModalShowing()) << what;
            };
            for (TForm* window : app().windows()) {
                // Read before the requests. If one of them made the window appear, it would still
                // be compared, and "hidden" against "shown" would fail.
                const bool hidden = !window->isVisible();
                const std::vector<std::string> before = stateOf(*window);
                int asked = 0;
                // Visible windows are asked as well, the dialog and Form1 among them; their state
                // may change, but check() must still hold.
                everyInterface(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* node) {
                    for (const auto& request : requestsTo(node)) {
                        request();
                        // Lets the effects of one request happen before the next is made.
                        settle();
                        ++asked;
                    }
                });
                check(window->name().toStdString() + ", " + std::to_string(asked) + " requests");
                if (hidden) {
                    EXPECT_EQ(stateOf(*window), before) << window->name().toStdString() << " changed while not shown";
                }
            }
            // The prompt's OK pressed twice at once, shown or not.
            QAccessibleActionInterface* ok = QAccessible::queryAccessibleInterface(Form8->Button1)->actionInterface();
            // No settle() between the two presses, so the second comes before the events queued by
            // the first are handled. With Form8 itself as the dialog, its showing must still run
            // afterwards.
            ok->doAction(QAccessibleActionInterface::pressAction());
            ok->doAction(QAccessibleActionInterface::pressAction());
            settle();
            check("two presses of the prompt's OK");
            dialog->Close();
        });
        // Form1 must be active and enabled again before the next dialog is shown over it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        EXPECT_TRUE(Form1->isEnabled());
    }
    // Ctrl+R shows the prompt modally again.
    showModal(*Form8, [] { EXPECT_TRUE(Form8->inModalShowing()); });
    // Checked once at the end, for all the requests and showings above.
    EXPECT_EQ(errorDisplay(), nullptr);
}

} // namespace
