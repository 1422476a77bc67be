// SPDX-License-Identifier: LGPL-2.1-or-later
// The page control's own tab row beside Qt's tab widget, which it stands in
// for: the same pixels in each state a user sees, and the clicks, keys,
// scroll buttons and accessible tabs that change or read it.

#include "probe/ProbeForm.h"
#include "support/Helpers.h"

#include "kit/kinds/PageTabRow.h"
#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TTabSheet.h"

#include <QAccessible>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace quelt;
using namespace quelt::test;
using namespace quelt::probe;

namespace {

// Puts the page control and a real QTabWidget side by side in one window and uses Qt's widget as
// the measure, so no stored pictures are needed and the checks follow whatever style is in use.
// Beside turns a list of captions into a form description, builds and shows the form, and gives
// both widgets the same size, font and colours. The drawing test makes the same change to each and
// compares pixels, places and scroll buttons. The tests for clicks, keys, scrolling and
// accessibility drive the own row alone. Between an action and a reading they call settle(), so
// that pending events are handled first.
constexpr int kWidth = 300;
constexpr int kHeight = 120;

std::string obj(const std::string& name, const std::string& kind, const std::string& body = {})
{
    return "object " + name + ": " + kind + "\n" + body + "end\n";
}

// Captions count from 1 while sheet names and tab indexes count from 0: captions(3) gives Page 1
// to Page 3, which Beside puts on Sheet0 to Sheet2. The accessibility test builds the same texts
// again, so change both together.
std::vector<std::string> captions(int count)
{
    std::vector<std::string> out;
    out.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        out.push_back("Page " + std::to_string(i + 1));
    return out;
}

// A page control of pages with these captions and, beside it, Qt's tab
// widget set up as the page control once was: both on one window surface,
// in the same font and colours.
struct Beside {
    // Owns the window with both widgets in it. The two plain pointers below are valid only as long
    // as this form lives.
    std::unique_ptr<ProbeForm> form;
    TPageControl* pages = nullptr;
    QTabWidget* reference = nullptr;

    explicit Beside(const std::vector<std::string>& tabs)
    {
        std::string body = "Left = 0\nTop = 0\nWidth = " + std::to_string(kWidth) +
                           "\nHeight = " + std::to_string(kHeight) + "\nTabOrder = 1\n";
        std::vector<std::string> names{"Pages"};
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            names.push_back("Sheet" + std::to_string(i));
            body += obj(names.back(), "TTabSheet", "Caption = '" + tabs[i] + "'\n");
        }
        // The window's first Tab stop, which takes the focus at the first showing.
        names.push_back("Other");
        // Placed at 120 + 8 = 128, below both widgets, so it covers neither. With the focus here,
        // both rows are first compared without focus.
        const std::string other =
            obj("Other", "TButton", "Left = 0\nTop = " + std::to_string(kHeight + 8) + "\nTabOrder = 0\n");
        // The width is 2 * 300 + 16 = 616: the page control, a gap of 8, Qt's widget from 308 to
        // 608, and 8 left over.
        const std::string text = formHeader("Probe", "TProbe",
                                            "  ClientWidth = " + std::to_string(2 * kWidth + 16) +
                                                "\n  ClientHeight = " + std::to_string(kHeight + 40) + "\n") +
                                 other + obj("Pages", "TPageControl", body) + "end\n";
        // Lives only until this constructor ends, so the form has to take what it needs from the
        // text while it is being built.
        Descriptions d(app(), {{"TProbe", text}});
        form.reset(new ProbeForm(&app(), {"TProbe", names, {}}));
        pages = form->get<TPageControl>("Pages");

        reference = new QTabWidget(pages->parentWidget());
        reference->setGeometry(kWidth + 8, 0, kWidth, kHeight);
        // Font and palette are copied from the page control, because a difference in either would
        // show up as a difference in pixels or tab widths.
        reference->setFont(pages->font());
        reference->setPalette(pages->palette());
        reference->setFocusPolicy(Qt::StrongFocus);
        reference->setAutoFillBackground(true);
        reference->tabBar()->setFocusPolicy(Qt::StrongFocus);
        // Keeps each tab at its own width instead of stretching the tabs to fill the row.
        reference->tabBar()->setExpanding(false);
        reference->tabBar()->setDrawBase(true);
        // Tabs that do not fit are scrolled, not squeezed, which the cases with 30 tabs depend on.
        reference->setUsesScrollButtons(true);
        for (const std::string& caption : tabs)
            reference->addTab(new QWidget, QString::fromStdString(caption));

        form->Show();
        // EXPECT and not ASSERT, since GoogleTest's fatal assertions return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        settle();
    }

    // Qt's scroll buttons, left then right.
    QToolButton* referenceButton(bool right) const
    {
        // Looks at direct children only, and relies on Qt having made the left button first. Any
        // number of buttons other than two gives null.
        const auto buttons = reference->tabBar()->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
        return buttons.size() == 2 ? buttons[right ? 1 : 0] : nullptr;
    }
};

// Qt's buttons are pressed directly: the pointer router decides clicks on
// the program's controls only.
struct LookCase {
    const char* name;
    int tabs;
    // Done to the page control, then the same to Qt's tab widget.
    std::function<void(TPageControl&)> own;
    // Gets the Beside as well, because Qt's scroll buttons are reached through referenceButton,
    // while the page control hands out its own through tabRow().
    std::function<void(QTabWidget&, Beside&)> qt;
};

TEST(PageTabRow, DrawsEveryStateAsQtsTabWidgetDoes)
{
    // Takes any number of arguments, so the same lambda fits both function types of a case.
    const auto nothing = [](auto&...) {};
    const std::vector<LookCase> cases{
        {"the first page open", 4, nothing, nothing},
        {"a middle page open", 4, [](TPageControl& p) { p.setCurrentIndex(2); },
         [](QTabWidget& q, Beside&) { q.setCurrentIndex(2); }},
        {"the last page open", 4, [](TPageControl& p) { p.setCurrentIndex(3); },
         [](QTabWidget& q, Beside&) { q.setCurrentIndex(3); }},
        {"the tab row focused", 4,
         [](TPageControl& p) {
             p.setCurrentIndex(1);
             p.tabRow()->setFocus();
         },
         [](QTabWidget& q, Beside&) {
             q.setCurrentIndex(1);
             q.tabBar()->setFocus();
         }},
        {"disabled", 4, [](TPageControl& p) { p.setEnabled(false); },
         [](QTabWidget& q, Beside&) { q.setEnabled(false); }},
        {"one page", 1, nothing, nothing},
        {"right to left", 4,
         [](TPageControl& p) {
             p.setLayoutDirection(Qt::RightToLeft);
             p.setCurrentIndex(1);
         },
         [](QTabWidget& q, Beside&) {
             q.setLayoutDirection(Qt::RightToLeft);
             q.setCurrentIndex(1);
         }},
        {"too many tabs, right to left, the last one open", 30,
         [](TPageControl& p) {
             p.setLayoutDirection(Qt::RightToLeft);
             p.setCurrentIndex(29);
         },
         [](QTabWidget& q, Beside&) {
             q.setLayoutDirection(Qt::RightToLeft);
             q.setCurrentIndex(29);
         }},
        {"too many tabs: scroll buttons", 30, nothing, nothing},
        {"too many tabs, the last one open", 30, [](TPageControl& p) { p.setCurrentIndex(29); },
         [](QTabWidget& q, Beside&) { q.setCurrentIndex(29); }},
        {"too many tabs, a middle one open and focused", 30,
         [](TPageControl& p) {
             p.setCurrentIndex(14);
             p.tabRow()->setFocus();
         },
         [](QTabWidget& q, Beside&) {
             q.setCurrentIndex(14);
             q.tabBar()->setFocus();
         }},
        {"too many tabs, scrolled right twice", 30,
         [](TPageControl& p) {
             p.tabRow()->scrollRightButton()->click();
             p.tabRow()->scrollRightButton()->click();
         },
         [](QTabWidget&, Beside& b) {
             b.referenceButton(true)->click();
             b.referenceButton(true)->click();
         }},
        {"too many tabs, scrolled to the end and back once", 30,
         [](TPageControl& p) {
             p.setCurrentIndex(29);
             // Lets the row reach its end before the one step back. Qt's side does the same, so
             // both start that step from the same place.
             settle();
             p.tabRow()->scrollLeftButton()->click();
         },
         [](QTabWidget& q, Beside& b) {
             q.setCurrentIndex(29);
             settle();
             b.referenceButton(false)->click();
         }},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        Beside b(captions(c.tabs));
        // Compared before any change, so that a difference already there at the start is not
        // blamed on the case's action.
        ASSERT_EQ(look(b.pages), look(b.reference)) << "as first shown";
        c.own(*b.pages);
        settle();
        // Taken before Qt's widget is changed. Both are in one window, so focusing Qt's row takes
        // the focus from the own row, and a later picture would lack it.
        const QImage own = look(b.pages);
        c.qt(*b.reference, b);
        settle();
        EXPECT_EQ(own, look(b.reference));
        EXPECT_EQ(b.pages->tabRow()->geometry(), b.reference->tabBar()->geometry());
        // The parent of Qt's current page is the stack that holds its pages, the counterpart of
        // the page area.
        EXPECT_EQ(b.pages->pageArea()->geometry(), b.reference->currentWidget()->parentWidget()->geometry());
        EXPECT_EQ(b.pages->currentIndex(), b.reference->currentIndex());
        // The rectangles move with the scrolling, so this also checks how far the row has
        // scrolled. The first mismatch stops the test instead of reporting up to 30 of them.
        for (int i = 0; i < c.tabs; ++i)
            ASSERT_EQ(b.pages->tabRow()->tabRect(i), b.reference->tabBar()->tabRect(i)) << "tab " << i;
        // Qt keeps its scroll buttons as hidden children while the tabs fit, so one is found even
        // with a single tab. It speaks for both, as they are shown and hidden together.
        const bool scrolls = b.reference->tabBar()->findChild<QToolButton*>()->isVisible();
        EXPECT_EQ(b.pages->tabRow()->scrollRightButton()->isVisible(), scrolls);
        if (scrolls)
            for (bool right : {false, true}) {
                QToolButton* own =
                    right ? b.pages->tabRow()->scrollRightButton() : b.pages->tabRow()->scrollLeftButton();
                EXPECT_EQ(own->isEnabled(), b.referenceButton(right)->isEnabled()) << right;
                EXPECT_EQ(own->geometry(), b.referenceButton(right)->geometry()) << right;
            }
    }
}

TEST(PageTabRow, TheStyleTreatsItAsQtsTabRowForHover)
{
    // A style that lights tabs under the mouse marks Qt's row for hover
    // events; the own row must then be marked too, or it would not light.
    Beside b(captions(3));
    // Compares the two marks and expects no fixed value, since it is the style that decides.
    EXPECT_EQ(b.pages->tabRow()->testAttribute(Qt::WA_Hover), b.reference->tabBar()->testAttribute(Qt::WA_Hover));
}

struct PointerCase {
    const char* name;
    int tabs;
    // Before the click: the page open, and whether the row is scrolled right.
    int open;
    // The number of presses on the right scroll button before the click; 0 leaves the row at its
    // start.
    int scrolls;
    // Counted from 0 over the whole row, whatever is scrolled away: 5 means Sheet5, captioned Page
    // 6.
    int clicked;
};

TEST(PageTabRow, AClickOnATabFocusesThePageControlAndOpensItsPage)
{
    for (const PointerCase& c :
         {PointerCase{"a fitting row", 4, 0, 0, 2}, PointerCase{"the open tab", 4, 1, 0, 1},
          PointerCase{"a long row", 30, 0, 0, 3}, PointerCase{"a long row scrolled", 30, 0, 3, 5}}) {
        SCOPED_TRACE(c.name);
        Beside b(captions(c.tabs));
        PageTabRow* row = b.pages->tabRow();
        b.pages->setCurrentIndex(c.open);
        for (int i = 0; i < c.scrolls; ++i)
            click(row->scrollRightButton());
        // Takes the focus off the page control, so that the focus found after the click can only
        // come from the click.
        b.form->get("Other")->takeFocus();
        settle();
        ASSERT_FALSE(row->hasFocus());
        // Read after the scrolling, because the presses move the tabs and an earlier rectangle
        // would send the click to the wrong one.
        const QRect tab = row->tabRect(c.clicked);
        ASSERT_TRUE(row->rect().contains(tab.center())) << "the tab is in view";
        EXPECT_EQ(row->tabAt(tab.center()), c.clicked);
        clickAt(row, tab.center());
        settle();
        EXPECT_TRUE(row->hasFocus());
        EXPECT_EQ(focusedName(), QStringLiteral("Pages"));
        EXPECT_EQ(b.pages->currentIndex(), c.clicked);
        EXPECT_EQ(b.pages->activePage(), b.form->get<TTabSheet>("Sheet" + std::to_string(c.clicked)));
        EXPECT_TRUE(b.pages->activePage()->isVisible());
    }
}

struct KeyCase {
    const char* name;
    int open;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int expected;
};

TEST(PageTabRow, KeysOnTheFocusedRowOpenPagesAndKeepTheOpenTabInView)
{
    constexpr int kTabs = 30;
    // The last index is 29. The arrow keys stop at both ends, while Ctrl+Tab wraps from 29 to 0
    // and its reverse from 0 to 29. The reverse is sent as Key_Backtab, which is how Qt reports
    // Tab with Shift.
    for (const KeyCase& c :
         {KeyCase{"Right", 0, Qt::Key_Right, Qt::NoModifier, 1}, KeyCase{"Left", 5, Qt::Key_Left, Qt::NoModifier, 4},
          KeyCase{"Left on the first tab stays", 0, Qt::Key_Left, Qt::NoModifier, 0},
          KeyCase{"Right on the last tab stays", kTabs - 1, Qt::Key_Right, Qt::NoModifier, kTabs - 1},
          KeyCase{"Home", 12, Qt::Key_Home, Qt::NoModifier, 0},
          KeyCase{"End", 12, Qt::Key_End, Qt::NoModifier, kTabs - 1},
          KeyCase{"Ctrl+Tab", 7, Qt::Key_Tab, Qt::ControlModifier, 8},
          KeyCase{"Ctrl+Tab from the last tab wraps", kTabs - 1, Qt::Key_Tab, Qt::ControlModifier, 0},
          KeyCase{"Ctrl+Shift+Tab from the first tab wraps", 0, Qt::Key_Backtab,
                  Qt::ControlModifier | Qt::ShiftModifier, kTabs - 1}}) {
        SCOPED_TRACE(c.name);
        Beside b(captions(kTabs));
        PageTabRow* row = b.pages->tabRow();
        b.pages->setCurrentIndex(c.open);
        // Asks the control, not the row, for the focus; the check below shows that the row
        // receives it.
        b.pages->takeFocus();
        settle();
        ASSERT_TRUE(row->hasFocus());
        press(c.key, c.mods);
        settle();
        EXPECT_EQ(b.pages->currentIndex(), c.expected);
        EXPECT_TRUE(row->hasFocus()) << "the focus stays on the tabs";
        // The tab has to lie between the row's left edge and the right scroll button. Opening a
        // page by key must therefore scroll the row as well, as End does from 12 to 29.
        const QRect tab = row->tabRect(c.expected);
        EXPECT_GE(tab.left(), 0) << "the open tab is in view";
        EXPECT_LE(tab.right(), row->scrollRightButton()->x()) << "the open tab is in view";
    }
}

TEST(PageTabRow, ScrollButtonsShowOnlyWhileTheTabsDoNotFitAndMoveTheRowNotThePage)
{
    {
        // In a block of its own, so this window is gone before the one with 30 tabs is built.
        Beside b(captions(4));
        EXPECT_FALSE(b.pages->tabRow()->scrollLeftButton()->isVisible());
        EXPECT_FALSE(b.pages->tabRow()->scrollRightButton()->isVisible());
    }
    Beside b(captions(30));
    PageTabRow* row = b.pages->tabRow();
    ASSERT_TRUE(row->scrollRightButton()->isVisible());
    EXPECT_FALSE(row->scrollLeftButton()->isEnabled()) << "at the start";
    EXPECT_TRUE(row->scrollRightButton()->isEnabled());
    EXPECT_EQ(row->tabRect(0).left(), 0);
    click(row->scrollRightButton());
    settle();
    EXPECT_LT(row->tabRect(0).left(), 0) << "the row moved left";
    EXPECT_TRUE(row->scrollLeftButton()->isEnabled());
    EXPECT_EQ(b.pages->currentIndex(), 0) << "the open page stays";
    // The limit of 40 presses is more than the 30 tabs need. A button that never became disabled
    // would thus fail the check below instead of looping forever.
    for (int i = 0; i < 40 && row->scrollRightButton()->isEnabled(); ++i)
        click(row->scrollRightButton());
    settle();
    EXPECT_FALSE(row->scrollRightButton()->isEnabled()) << "at the end";
    EXPECT_LE(row->tabRect(29).right(), row->scrollRightButton()->x()) << "the last tab in view";
    for (int i = 0; i < 40 && row->scrollLeftButton()->isEnabled(); ++i)
        click(row->scrollLeftButton());
    settle();
    EXPECT_EQ(row->tabRect(0).left(), 0) << "back at the start";
}

TEST(PageTabRow, ReadsAsAPageTabListOfItsTabsWhereverTheRowIsScrolled)
{
    constexpr int kTabs = 30;
    Beside b(captions(kTabs));
    PageTabRow* row = b.pages->tabRow();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(row);
    ASSERT_EQ(list->role(), QAccessible::PageTabList);
    ASSERT_EQ(list->childCount(), kTabs) << "the tabs only, not the scroll buttons";
    b.pages->setCurrentIndex(12);
    b.pages->takeFocus();
    settle();
    // The second round scrolls on from where the first left the row. The open tab stays 12, so
    // what is selected and focused must not change with the scrolling.
    for (int scrolls : {0, 4}) {
        SCOPED_TRACE(scrolls);
        for (int i = 0; i < scrolls; ++i)
            click(row->scrollRightButton());
        settle();
        for (int i = 0; i < kTabs; ++i) {
            QAccessibleInterface* tab = list->child(i);
            ASSERT_EQ(tab->role(), QAccessible::PageTab);
            EXPECT_EQ(tab->text(QAccessible::Name), QString::fromStdString("Page " + std::to_string(i + 1)));
            EXPECT_EQ(tab->state().selected, i == 12) << i;
            EXPECT_EQ(tab->state().focused, i == 12) << i;
            // Accessible rectangles are in screen coordinates and tabRect is in the row's, hence
            // the mapping. This holds for tabs scrolled out of view too.
            EXPECT_EQ(tab->rect(), QRect(row->mapToGlobal(row->tabRect(i).topLeft()), row->tabRect(i).size())) << i;
            const QRect shown = row->tabRect(i);
            // Only a tab wholly in view, ending before the left scroll button, can be looked up by
            // a point on the screen. The lookup must return the same interface object as the index
            // does.
            if (shown.left() >= 0 && shown.right() < row->scrollLeftButton()->x()) {
                const QPoint centre = row->mapToGlobal(shown.center());
                EXPECT_EQ(list->childAt(centre.x(), centre.y()), tab) << "the tab under " << i;
            }
        }
        EXPECT_EQ(list->focusChild(), list->child(12));
    }
}

} // namespace
