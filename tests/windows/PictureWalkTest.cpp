// SPDX-License-Identifier: LGPL-2.1-or-later
// What each dialog shows after every step of a keyboard walk (every Tab and
// Shift+Tab stop of every page, Ctrl+Tab, the arrows in each group of radio
// buttons, Space on each box) is the same state painted afresh: the window's
// backing store against a grab of the window, which paints every control
// from scratch in stacking order. A repaint that lands on a control above the
// repainted one shows here, at the step that made it.
#include "support/SettingsDialogs.h"

#include "kit/app/Application.h"
#include "kit/kinds/TCheckBox.h"
#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TRadioButton.h"

#include <QApplication>
#include <QKeySequence>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::test;

namespace {

std::string keyName(Qt::Key key) { return QKeySequence(key).toString().toStdString(); }

// What the window system was last given of the window.
QImage shown(TForm& form)
{
    return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

class Walk {
public:
    explicit Walk(TForm& form) : form_(form) {}

    // After the step just taken, the window shows what a fresh painting shows.
    void check(const std::string& step)
    {
        settle();
        ++steps_;
        const QImage fresh = look(&form_);
        const QImage onScreen = shown(form_);
        if (onScreen == fresh)
            return;
        QRect where;
        int count = 0;
        if (onScreen.size() == fresh.size())
            for (int y = 0; y < fresh.height(); ++y)
                for (int x = 0; x < fresh.width(); ++x)
                    if (onScreen.pixel(x, y) != fresh.pixel(x, y)) {
                        where |= QRect(x, y, 1, 1);
                        ++count;
                    }
        ADD_FAILURE() << form_.name().toStdString() << ", after " << step << " (focus on "
                      << focusedName().toStdString() << "): " << count << " pixels differ in (" << where.x() << ","
                      << where.y() << " " << where.width() << "x" << where.height() << "); shown " << onScreen.width()
                      << "x" << onScreen.height() << ", fresh " << fresh.width() << "x" << fresh.height();
        if (!failed_) {
            saveImage(onScreen, QStringLiteral("walk-failed-%1-shown").arg(form_.name()));
            saveImage(fresh, QStringLiteral("walk-failed-%1-fresh").arg(form_.name()));
        }
        failed_ = true;
    }

    void step(Qt::Key key, Qt::KeyboardModifiers mods, const std::string& what)
    {
        press(key, mods);
        check(what + " at " + where_);
    }

    // Tab (or Shift+Tab) round the page's cycle, trying the boxes and groups at each stop.
    void cycle(bool forward, const std::string& page)
    {
        const Control* start = focused();
        const Qt::Key key = forward ? Qt::Key_Tab : Qt::Key_Backtab;
        const Qt::KeyboardModifiers mods = forward ? Qt::NoModifier : Qt::ShiftModifier;
        for (int i = 0; i < kMaxStops; ++i) {
            where_ = page + ", " + (forward ? "Tab " : "Shift+Tab ") + std::to_string(i + 1);
            step(key, mods, "the key");
            Control* stop = focused();
            ASSERT_TRUE(stop) << where_;
            where_ += " (" + stop->name().toStdString() + ")";
            tryStop(*stop);
            if (focused() == start)
                return;
        }
        FAIL() << "the cycle of " << page << " did not come back to where it started";
    }

    int steps() const { return steps_; }

private:
    static constexpr int kMaxStops = 64;
    TForm& form_;
    std::string where_;
    int steps_ = 0;
    bool failed_ = false;

    void tryStop(Control& stop)
    {
        if (stop.usesArrowKeys() || stop.checksWhenArrowedTo()) {
            // Each arrow and back: in a group of radio buttons the focus and
            // the check move, on the tabs the page, in a grid the cell.
            for (const auto& [there, back] :
                 {std::pair{Qt::Key_Up, Qt::Key_Down}, std::pair{Qt::Key_Down, Qt::Key_Up},
                  std::pair{Qt::Key_Left, Qt::Key_Right}, std::pair{Qt::Key_Right, Qt::Key_Left}}) {
                step(there, Qt::NoModifier, keyName(there));
                step(back, Qt::NoModifier, keyName(back) + " back");
            }
        }
        if (dynamic_cast<TCheckBox*>(&stop) || dynamic_cast<TRadioButton*>(&stop)) {
            step(Qt::Key_Space, Qt::NoModifier, "Space");
            if (dynamic_cast<TCheckBox*>(&stop))
                step(Qt::Key_Space, Qt::NoModifier, "Space again");
        }
    }
};

TPageControl* pageControlOf(TForm& form)
{
    for (Control* c : form.objects())
        if (auto* pages = dynamic_cast<TPageControl*>(c))
            return pages;
    return nullptr;
}

class PictureWalk : public ProgramTest, public testing::WithParamInterface<int> {};

TEST_P(PictureWalk, EveryStepShowsWhatAFreshPaintingShows)
{
    TForm* form = app().windows().at(std::size_t(GetParam()));
    ASSERT_NE(form, Form1) << "the dialogs only";
    int steps = 0;
    // The caret is drawn steadily, so that its blink phase cannot differ.
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    show(*form, [&] {
        Walk walk(*form);
        walk.check("the showing");
        TPageControl* pages = pageControlOf(*form);
        const int count = pages ? pages->count() : 1;
        for (int p = 0; p < count; ++p) {
            const std::string page = "page " + std::to_string(p + 1);
            walk.cycle(true, page);
            walk.cycle(false, page);
            if (pages)
                walk.step(Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab from " + page);
        }
        if (pages)
            walk.step(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Tab");
        steps = walk.steps();
        form->Close();
    });
    QApplication::setCursorFlashTime(flash);
    EXPECT_GE(steps, 3) << "the showing, a Tab and a Shift+Tab at least";
}

std::string windowName(const testing::TestParamInfo<int>& info) { return "Form" + std::to_string(info.param + 1); }

// The windows of the set in build order: Form1 is the main window.
INSTANTIATE_TEST_SUITE_P(Dialogs, PictureWalk, testing::Range(1, 8), windowName);

} // namespace
