// SPDX-License-Identifier: LGPL-2.1-or-later
#include "support/SettingsDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QtTest/QTest>

namespace quelt::test {

// Opens a dialog from the main window and turns what it shows into plain strings that tests can
// compare. show() hands over to showModal(), so the interaction runs inside the modal loop.
// state() takes a snapshot of the controls, and walk() records where the focus lands after each
// key press.
int show(TForm& form, const std::function<void()>& interaction)
{
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }));
    return showModal(form, [&] {
        // The dialog's window counts as active while the main window still is (it is
        // transient for it): the interaction waits until the dialog really is.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }));
        // A failed wait above leaves only this lambda: the interaction is skipped and showModal()
        // ends the showing with -1.
        interaction();
    });
}

State state(TForm& form)
{
    State out;
    for (Control* c : form.objects()) {
        QWidget* w = c->widget();
        if (!w)
            continue;
        // Parts are appended in a fixed order, giving for example "enabled checked" or "enabled
        // 'High' #2".
        std::string v = w->isEnabled() ? "enabled" : "disabled";
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            v += b->isChecked() ? " checked" : " unchecked";
        if (auto* combo = qobject_cast<QComboBox*>(w))
            v += " '" + combo->currentText().toStdString() + "' #" + std::to_string(combo->currentIndex());
        if (auto* tabs = dynamic_cast<TPageControl*>(w))
            v += " page " + std::to_string(tabs->currentIndex());
        out[c->name().toStdString()] = v;
    }
    return out;
}

bool showingRuns(TForm& form) { return form.isVisible() && form.inModalShowing() && form.ModalResult() == mrNone; }

Names walk(int steps, Qt::Key key, Qt::KeyboardModifiers mods)
{
    Names names;
    for (int i = 0; i < steps; ++i) {
        press(key, mods);
        names.push_back(focusedName().toStdString());
    }
    return names;
}

void expectTabCycle(const Names& stops)
{
    const int n = int(stops.size());
    // Needs at least one stop. For A, B, C with the focus on A, Tab gives B, C, A; Shift+Tab from
    // A then gives C, B, A, the plain reverse.
    Names forward(stops.begin() + 1, stops.end());
    forward.push_back(stops.front());
    EXPECT_EQ(walk(n), forward);
    EXPECT_EQ(walk(n, Qt::Key_Backtab, Qt::ShiftModifier), Names(stops.rbegin(), stops.rend()));
}

void tick(QWidget* button) { clickAt(button, QPoint(6, button->height() / 2)); }

TTabSheet* pageOf(Control* control)
{
    // Starts at the control itself, so a page given here is its own answer.
    for (Control* c = control; c; c = c->parentControl())
        if (auto* page = dynamic_cast<TTabSheet*>(c))
            return page;
    return nullptr;
}

void openPage(TTabSheet* page) { page->pageControl()->setActivePage(page); }

void openPageOf(Control* control)
{
    if (TTabSheet* page = pageOf(control))
        openPage(page);
}

void focusTabs(TTabSheet* page)
{
    openPage(page);
    page->pageControl()->takeFocus();
}

} // namespace quelt::test
