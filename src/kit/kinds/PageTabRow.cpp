// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/PageTabRow.h"

#include "kit/look/ClassicLook.h"

#include <algorithm>

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QShortcutEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>

namespace quelt {

namespace {

// Draws and runs a row of page tabs as one widget, with each tab's text, rectangle and mnemonic
// shortcut kept in tabs_. layoutTabs() places the tabs side by side in unscrolled, left-to-right
// coordinates; tabRect() turns those into what is shown, and indexAt() goes the other way. A text
// change while the row is hidden only sets layoutDirty_, and the layout is made up when the row is
// shown, resized or asked for a rectangle or size. Mouse, keys and mnemonics select through
// setCurrentIndex(), which also tells accessibility and currentChanged_.
constexpr QTabBar::Shape kShape = QTabBar::RoundedNorth;

QToolButton* scrollButton(PageTabRow* row, const char* name, const char* accessibleName)
{
    auto* button = new QToolButton(row);
    button->setObjectName(QLatin1String(name));
    button->setAutoRepeat(true);
    // Looked up in the context of Qt's own tab bar, so that Qt's translations serve here too.
    button->setAccessibleName(QCoreApplication::translate("QTabBar", accessibleName));
    // Hidden explicitly, which scrollRect() relies on: the buttons appear once layoutTabs() finds
    // the tabs wider than the row.
    button->hide();
    return button;
}

} // namespace

PageTabRow::PageTabRow(QWidget* parent)
    : QWidget(parent)
    , standIn_(look::windowFontDrawnByStandIn())
    , leftButton_(scrollButton(this, "ScrollLeftButton", "Scroll Left"))
    , rightButton_(scrollButton(this, "ScrollRightButton", "Scroll Right"))
{
    QObject::connect(leftButton_, &QToolButton::clicked, this, [this] { scrollTabs(false); });
    QObject::connect(rightButton_, &QToolButton::clicked, this, [this] { scrollTabs(true); });
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PageTabRow::addTab()
{
    tabs_.push_back({});
    layoutDirty_ = true;
    // The first tab becomes current at once. layoutDirty_ is set before this, so setCurrentIndex()
    // measures the new tab before it uses its rectangle.
    if (count() == 1)
        setCurrentIndex(0);
    if (isVisible()) {
        update();
        updateGeometry();
    }
}

QString PageTabRow::tabText(int index) const { return valid(index) ? tabs_[std::size_t(index)].text : QString(); }

void PageTabRow::setTabText(int index, const QString& text)
{
    if (!valid(index))
        return;
    Tab& tab = tabs_[std::size_t(index)];
    tab.text = text;
    // An invalid size marks the cached measurement as stale; tabSizeHint() measures the text
    // again.
    tab.textSize = QSize();
    // The caption's mnemonic is grabbed as Qt's own row grabs it; the key
    // router decides whether a press reaches it.
    if (tab.shortcut)
        releaseShortcut(tab.shortcut);
    // A caption without a mnemonic gives an empty key sequence, for which Qt returns 0, and 0
    // counts above as nothing to release.
    tab.shortcut = grabShortcut(QKeySequence::mnemonic(text));
    refresh();
}

QRect PageTabRow::tabRect(int index) const
{
    if (!valid(index))
        return {};
    laidOut();
    // The offset comes off before the mirroring. A 60 wide tab at 120 with an offset of 100 shows
    // at 20; in a right-to-left row 300 wide it shows at 220.
    const QRect r = tabs_[std::size_t(index)].rect.translated(-scrollOffset_, 0);
    return QStyle::visualRect(layoutDirection(), rect(), r);
}

int PageTabRow::tabAt(const QPoint& position) const { return indexAt(position); }

int PageTabRow::indexAt(const QPoint& position) const
{
    // The current tab is asked first because it is painted on top of its neighbours.
    if (valid(current_) && tabRect(current_).contains(position))
        return current_;
    laidOut();
    // The tabs lie side by side from the start of the row, each where the one before ends.
    const int x = QStyle::visualPos(layoutDirection(), rect(), position).x() + scrollOffset_;
    // Finds the first tab that starts beyond x, so the one before it is the candidate. With tabs
    // starting at 0, 80 and 150, x = 100 stops at the third and yields index 1.
    auto it = std::upper_bound(tabs_.begin(), tabs_.end(), x, [](int at, const Tab& t) { return at < t.rect.left(); });
    if (it == tabs_.begin())
        return -1;
    const int index = int(it - tabs_.begin()) - 1;
    // The candidate may still miss the point, which can lie past the last tab's end or below the
    // tabs.
    return tabRect(index).contains(position) ? index : -1;
}

void PageTabRow::setCurrentIndex(int index)
{
    // An index out of range is ignored, which mouseReleaseEvent() and showEvent() rely on;
    // choosing the current tab again does not call currentChanged_.
    if (current_ == index || !valid(index))
        return;
    // Set before measuring, since the size hint marks the current tab as selected for the style.
    current_ = index;
    // A style may size the current tab differently from the others.
    if (tabRect(index).size() != tabSizeHint(index))
        layoutTabs();
    update();
    // Scrolling waits while the row is hidden: the flag makes showEvent() refresh, and that brings
    // the current tab into view.
    if (!isVisible())
        layoutDirty_ = true;
    else
        makeVisible(index);
    if (QAccessible::isActive()) {
        if (hasFocus()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(index);
            QAccessible::updateAccessibility(&focus);
        }
        QAccessibleEvent selection(this, QAccessible::Selection);
        selection.setChild(index);
        QAccessible::updateAccessibility(&selection);
    }
    // Called last, when the index, layout and scroll position are already up to date for a
    // callback that reads them.
    if (currentChanged_)
        currentChanged_(index);
}

// Fills in what the style needs to measure or draw a tab, with the caption whole. tabSizeHint()
// uses it directly, while initOption() adds the shortening that depends on the text rectangle. The
// index must be valid, as tabs_ is read unchecked.
void PageTabRow::initBasicOption(QStyleOptionTab& option, int index) const
{
    const Tab& tab = tabs_[std::size_t(index)];
    option.initFrom(this);
    // initFrom() sets these for the row as a whole; they are set again below just for the tab they
    // concern.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.rect = tabRect(index);
    const bool isCurrent = index == current_;
    option.row = 0;
    if (index == pressed_)
        option.state |= QStyle::State_Sunken;
    if (isCurrent)
        option.state |= QStyle::State_Selected;
    if (isCurrent && hasFocus())
        option.state |= QStyle::State_HasFocus;
    if (isActiveWindow())
        option.state |= QStyle::State_Active;
    if (option.rect == hoverRect_)
        option.state |= QStyle::State_MouseOver;
    option.shape = kShape;
    option.text = tab.text;
    const int iconExtent = style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, this);
    option.iconSize = QSize(iconExtent, iconExtent);
    option.leftButtonSize = QSize();
    option.rightButtonSize = QSize();
    option.documentMode = false;
    const int last = count() - 1;
    // With tab 2 current, tab 3 gets PreviousIsSelected, tab 1 gets NextIsSelected and the others
    // get NotAdjacent.
    if (index > 0 && index - 1 == current_)
        option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
    else if (index < last && index + 1 == current_)
        option.selectedPosition = QStyleOptionTab::NextIsSelected;
    else
        option.selectedPosition = QStyleOptionTab::NotAdjacent;
    if (index == 0)
        option.position = index == last ? QStyleOptionTab::OnlyOneTab : QStyleOptionTab::Beginning;
    else
        option.position = index == last ? QStyleOptionTab::End : QStyleOptionTab::Middle;
    // The row sits in a framed page control, as in Qt's tab widget.
    option.features |= QStyleOptionTab::HasFrame;
    option.tabIndex = index;
}

void PageTabRow::initOption(QStyleOptionTab& option, int index) const
{
    initBasicOption(option, index);
    // The style works out the text rectangle from the finished option, so the basic part has to
    // come first.
    const QRect textRect = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
    const auto elide = Qt::TextElideMode(style()->styleHint(QStyle::SH_TabBar_ElideMode, nullptr, this));
    option.text = fontMetrics().elidedText(option.text, elide, textRect.width(), Qt::TextShowMnemonic);
}

QSize PageTabRow::tabSizeHint(int index) const
{
    QStyleOptionTab opt;
    initBasicOption(opt, index);
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &opt, this);
    const QFontMetrics fm = fontMetrics();
    const Tab& tab = tabs_[std::size_t(index)];
    // Measured once and kept, even from this const method, until setTabText() or a change of font
    // or style clears it.
    if (!tab.textSize.isValid())
        const_cast<Tab&>(tab).textSize = fm.size(Qt::TextShowMnemonic, tab.text);
    // The height comes from the font, not the text, so an empty caption gives a tab as tall as the
    // others.
    const QSize contents(tab.textSize.width() + hframe, fm.height() + vframe);
    QSize size = style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, contents, this);
    // As tall as the window font's line makes it, also where a vector face
    // with a shorter line draws the captions: the pages keep their place.
    if (standIn_)
        size.rheight() += look::lineHeight(font()) - fm.height();
    return size;
}

// Lets the const readers bring a stale layout up to date before they use the rectangles.
void PageTabRow::laidOut() const
{
    if (layoutDirty_)
        const_cast<PageTabRow*>(this)->layoutTabs();
}

void PageTabRow::layoutTabs()
{
    // Cleared first: tabSizeHint() reaches tabRect(), which calls laidOut(), and a flag still set
    // there would start the layout again without end.
    layoutDirty_ = false;
    // Every caption shows whole (the style elides none): each tab takes its
    // size, side by side from the left.
    int x = 0;
    int maxHeight = 0;
    for (int i = 0; i < count(); ++i) {
        const QSize size = tabSizeHint(i);
        tabs_[std::size_t(i)].rect = QRect(x, 0, size.width(), size.height());
        x += size.width();
        maxHeight = std::max(maxHeight, size.height());
    }
    // The tabs share the height of the tallest, which is known only after the first pass.
    for (Tab& tab : tabs_)
        tab.rect.setHeight(maxHeight);
    extent_ = tabs_.empty() ? QSize(0, 0) : QSize(x, maxHeight);

    const int last = x;
    const int available = width();
    // Widths of 80, 70 and 90 put the tabs at 0, 80 and 150 and end at 240: a row 240 wide needs
    // no buttons, one 239 wide shows both.
    if (!tabs_.empty() && last > available) {
        const QRect scroll = scrollRect(0);
        QStyleOption opt;
        opt.initFrom(this);
        QRect leftRect = style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &opt, this);
        QRect rightRect = style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &opt, this);
        const int buttonWidth = style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, &opt, this);
        if (layoutDirection() == Qt::RightToLeft) {
            rightRect.setWidth(buttonWidth);
            leftRect.setX(leftRect.right() + 1 - buttonWidth);
            leftRect.setWidth(buttonWidth);
            // The left button leads to lower indexes, which lie to the right in a right-to-left
            // row, so the arrows swap.
            leftButton_->setArrowType(Qt::RightArrow);
            rightButton_->setArrowType(Qt::LeftArrow);
        } else {
            leftRect.setWidth(buttonWidth);
            // setX() moves the left edge and keeps the right one. With a right edge of 199 and a
            // width of 16, the button takes 184 to 199.
            rightRect.setX(rightRect.right() + 1 - buttonWidth);
            rightRect.setWidth(buttonWidth);
            leftButton_->setArrowType(Qt::LeftArrow);
            rightButton_->setArrowType(Qt::RightArrow);
        }
        leftButton_->setGeometry(leftRect);
        // A first setting for both buttons; makeVisible() sets them again from the scroll offset.
        leftButton_->setEnabled(false);
        leftButton_->show();
        rightButton_->setGeometry(rightRect);
        rightButton_->setEnabled(last + scroll.left() > scroll.x() + scroll.width());
        rightButton_->show();
    } else {
        rightButton_->hide();
        leftButton_->hide();
    }
}

void PageTabRow::refresh()
{
    if (!isVisible()) {
        layoutDirty_ = true;
    } else {
        // The order matters: makeVisible() reads the rectangles and buttons that layoutTabs() has
        // just set. updateGeometry() then tells the parent's layout that the size hint may have
        // changed.
        layoutTabs();
        makeVisible(current_);
        update();
        updateGeometry();
    }
}

// The free part of the row, between the scroll buttons and the tears beside
// them, for the tab at `index`.
QRect PageTabRow::scrollRect(int index) const
{
    // isHidden() asks about the button itself, so the answer holds even while the whole row is not
    // on screen.
    if (leftButton_->isHidden())
        return rect();
    QStyleOptionTab opt;
    if (valid(current_))
        initOption(opt, current_);
    opt.rect = rect();
    QRect leftRect = style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &opt, this);
    QRect rightRect = style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &opt, this);
    QRect tearLeft = style()->subElementRect(QStyle::SE_TabBarTearIndicatorLeft, &opt, this);
    QRect tearRight = style()->subElementRect(QStyle::SE_TabBarTearIndicatorRight, &opt, this);
    if (layoutDirection() == Qt::RightToLeft) {
        // Mirroring brings the style's rectangles into the same left-to-right coordinates as the
        // tab rectangles.
        leftRect = QStyle::visualRect(Qt::RightToLeft, rect(), leftRect);
        rightRect = QStyle::visualRect(Qt::RightToLeft, rect(), rightRect);
        tearLeft = QStyle::visualRect(Qt::RightToLeft, rect(), tearLeft);
        tearRight = QStyle::visualRect(Qt::RightToLeft, rect(), tearRight);
    }
    int leftEdge = 0;
    int rightEdge = width();
    // A style may put both buttons on one side. In a row 300 wide, buttons at 0 to 15 and 284 to
    // 299 leave 16 to 283 free; buttons at 268 to 283 and 284 to 299 leave 0 to 267.
    const bool leftOnLeft = leftRect.x() < width() / 2;
    const bool rightOnLeft = rightRect.x() < width() / 2;
    if (leftOnLeft && rightOnLeft) {
        leftEdge = rightRect.right() + 1;
    } else if (!leftOnLeft && !rightOnLeft) {
        rightEdge = leftRect.left();
    } else {
        leftEdge = leftRect.right() + 1;
        rightEdge = rightRect.left();
    }
    if (tabs_.empty())
        return {};
    // No room is kept for a tear on a side where nothing is cut: for the first or last tab itself,
    // or when the row is scrolled so that its end meets the edge of the free part.
    const bool tearLeftVisible = index != 0 && leftEdge != -scrollOffset_;
    const bool tearRightVisible = index != count() - 1 && rightEdge != tabs_.back().rect.right() + 1 - scrollOffset_;
    if (tearLeftVisible && !tearLeft.isNull())
        leftEdge = tearLeft.right() + 1;
    if (tearRightVisible && !tearRight.isNull())
        rightEdge = tearRight.left();
    return QRect(leftEdge, 0, rightEdge - leftEdge, height());
}

// Moves the scroll offset just far enough to show the tab, then enables each button according to
// what is left on its side. The layout must be current, since the rectangles are read directly.
void PageTabRow::makeVisible(int index)
{
    if (!valid(index))
        return;
    const QRect tab = tabs_[std::size_t(index)].rect;
    const int oldOffset = scrollOffset_;
    const int available = width();
    const int lastTabEnd = tabs_.back().rect.right();
    const QRect scroll = scrollRect(index);
    const QRect entire = scrollRect(0);
    // The limits of 1 and lastTabEnd - 1 make the first tab, which starts at 0, count as cut on
    // the left, and the last tab count as cut on the right unless it is cut on the left. Choosing
    // either thus scrolls to that end of the row.
    const int scrolledStart = std::max(1, scroll.left() + scrollOffset_);
    const int scrolledEnd = std::min(lastTabEnd - 1, scroll.right() + scrollOffset_);
    // With a free part of 16 to 283, a tab starting at 100 that is cut on the left gets offset 84
    // and starts at 16; one ending at 349 gets offset 66 and ends at 283. The first tab gets -16,
    // so the offset can be negative. The last case closes a gap left after the final tab.
    if (available >= lastTabEnd)
        scrollOffset_ = 0;
    else if (tab.left() < scrolledStart)
        scrollOffset_ = tab.left() - scroll.left();
    else if (tab.right() > scrolledEnd)
        scrollOffset_ = std::max(0, tab.right() - scroll.right());
    else if (scrollOffset_ + entire.width() > lastTabEnd + 1)
        scrollOffset_ = std::max(0, lastTabEnd - entire.width() + 1);
    // An offset of -scroll.left() puts the first tab against the free part's left edge, with
    // nothing further to scroll to.
    leftButton_->setEnabled(scrollOffset_ > -scroll.left());
    rightButton_->setEnabled(scrollOffset_ < lastTabEnd - scroll.right());
    if (oldOffset != scrollOffset_)
        update();
}

void PageTabRow::scrollTabs(bool right)
{
    laidOut();
    // Moved by the offset into the coordinates of the tab rectangles, so the two can be compared
    // directly.
    const QRect scroll = scrollRect().translated(scrollOffset_, 0);
    if (!right) {
        // Going backwards finds the nearest tab that starts before the free part, so one click
        // moves by one tab.
        for (int i = count() - 1; i >= 0; --i)
            if (tabs_[std::size_t(i)].rect.left() < scroll.left()) {
                makeVisible(i);
                return;
            }
    } else {
        for (int i = 0; i < count(); ++i) {
            const QRect& r = tabs_[std::size_t(i)].rect;
            // Takes the first tab that ends past the free part. The second test passes over a tab
            // starting at or before the offset, so that the search goes on to a later one.
            if (r.right() > scroll.right() && r.left() > scrollOffset_) {
                makeVisible(i);
                return;
            }
        }
    }
}

// Does not wrap: a step past either end leaves the selection as it is.
void PageTabRow::selectNext(int offset)
{
    const int index = current_ + offset;
    if (valid(index))
        setCurrentIndex(index);
}

QSize PageTabRow::sizeHint() const
{
    laidOut();
    return extent_;
}

// Room for two scroll buttons and 75 pixels of tabs, so a parent may make the row narrower than
// its tabs and let it scroll. With buttons 20 wide that is 115.
QSize PageTabRow::minimumSizeHint() const { return {rightButton_->sizeHint().width() * 2 + 75, sizeHint().height()}; }

bool PageTabRow::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::HoverMove:
    case QEvent::HoverEnter: {
        mousePosition_ = static_cast<QHoverEvent*>(e)->position().toPoint();
        // Moves within the same tab cost nothing; on a change, both the old and the new tab are
        // repainted.
        if (!hoverRect_.contains(mousePosition_)) {
            if (hoverRect_.isValid())
                update(hoverRect_);
            hover_ = tabAt(mousePosition_);
            hoverRect_ = valid(hover_) ? tabRect(hover_) : QRect();
            if (hoverRect_.isValid())
                update(hoverRect_);
        }
        return true;
    }
    case QEvent::HoverLeave:
        mousePosition_ = {-1, -1};
        if (hoverRect_.isValid())
            update(hoverRect_);
        hover_ = -1;
        hoverRect_ = QRect();
        return true;
    case QEvent::Shortcut: {
        const int id = static_cast<QShortcutEvent*>(e)->shortcutId();
        for (int i = 0; i < count(); ++i)
            if (tabs_[std::size_t(i)].shortcut == id) {
                setCurrentIndex(i);
                return true;
            }
        // An id that belongs to no tab goes on to QWidget.
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: mousePosition_ = static_cast<QMouseEvent*>(e)->position().toPoint(); break;
    default: break;
    }
    return QWidget::event(e);
}

void PageTabRow::paintEvent(QPaintEvent*)
{
    QStyleOptionTabBarBase base;
    {
        QStyleOptionTab overlapOption;
        overlapOption.shape = kShape;
        const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &overlapOption, this);
        base.initFrom(this);
        base.shape = kShape;
        base.documentMode = false;
        // The base line covers just the strip at the bottom: a height of 24 and an overlap of 2
        // give a strip 2 high at y = 22.
        if (parentWidget() && overlap > 0)
            base.rect.setRect(0, height() - overlap, width(), overlap);
    }
    QStylePainter p(this);
    const QRect scroll = scrollRect();
    if (!tabs_.empty())
        base.tabBarRect = tabRect(0) | tabRect(count() - 1);
    base.selectedTabRect = tabRect(current_);
    p.drawPrimitive(QStyle::PE_FrameTabBarBase, base);

    // The buttons may not fill their place: the tabs beneath stay out of it.
    if (leftButton_->isVisible() || rightButton_->isVisible()) {
        QStyleOption opt;
        opt.initFrom(this);
        QRegion buttons;
        if (leftButton_->isVisible())
            buttons |= style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &opt, this);
        if (rightButton_->isVisible())
            buttons |= style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &opt, this);
        if (!buttons.isEmpty())
            p.setClipRegion(QRegion(rect()) - buttons);
    }

    const auto drawn = [this](int index) {
        QStyleOptionTab option;
        initOption(option, index);
        if (!(option.state & QStyle::State_Enabled))
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        return option;
    };
    // Only the tabs in view are drawn: with many, most lie outside.
    int cutLeft = -1;
    int cutRight = -1;
    const auto first = std::upper_bound(tabs_.begin(), tabs_.end(), scrollOffset_,
                                        [](int at, const Tab& t) { return at < t.rect.left(); });
    // Starts one tab before the one that covers the offset. With tabs starting at 0, 80, 150 and
    // 240 and an offset of 160, the search gives 3 and drawing starts at 1. The lower bound of 0
    // covers a row scrolled to its start.
    const int from = std::max(0, int(first - tabs_.begin()) - 2);
    for (int i = from; i < count(); ++i) {
        const QRect r = tabs_[std::size_t(i)].rect;
        // From here on every tab lies past the row's end, whichever way it runs.
        if (r.left() - scrollOffset_ > width())
            break;
        // Overwritten on each pass, so it ends as the last tab that starts before the free part.
        // It is set before the current tab is skipped, so that tab can carry the tear too.
        if (r.left() < scroll.left() + scrollOffset_)
            cutLeft = i;
        const QRect shown = tabRect(i);
        if (shown.right() < 0 || shown.left() > width() || i == current_)
            continue;
        QStyleOptionTab option = drawn(i);
        p.drawControl(QStyle::CE_TabBarTab, option);
    }
    // Of the tabs cut on the right, the tear is the last one's.
    if (!tabs_.empty()) {
        const QRect r = tabs_.back().rect;
        if (r.left() >= scroll.left() + scrollOffset_ && r.right() > scroll.right() + scrollOffset_)
            cutRight = count() - 1;
    }
    // The current tab last, on top of its neighbours.
    if (valid(current_)) {
        QStyleOptionTab option = drawn(current_);
        p.drawControl(QStyle::CE_TabBarTab, option);
    }
    // Tabs cut by the scroll buttons' side show a tear.
    const auto tear = [&](int index, QStyle::SubElement where, QStyle::PrimitiveElement what) {
        QStyleOptionTab option = drawn(index);
        // The style places the tear within the rectangle it is given, so that has to be the whole
        // row and not the cut tab.
        option.rect = rect();
        option.rect = style()->subElementRect(where, &option, this);
        p.drawPrimitive(what, option);
    };
    if (leftButton_->isVisible() && cutLeft >= 0)
        tear(cutLeft, QStyle::SE_TabBarTearIndicatorLeft, QStyle::PE_IndicatorTabTearLeft);
    if (rightButton_->isVisible() && cutRight >= 0)
        tear(cutRight, QStyle::SE_TabBarTearIndicatorRight, QStyle::PE_IndicatorTabTearRight);
}

void PageTabRow::resizeEvent(QResizeEvent*)
{
    // Asked before layoutTabs(), which clears the flag.
    if (layoutDirty_)
        updateGeometry();
    // Laid out on every resize, because the width decides whether the scroll buttons are needed
    // and where they stand.
    layoutTabs();
    makeVisible(current_);
}

void PageTabRow::showEvent(QShowEvent*)
{
    // Qt marks the widget visible before it sends this event, so refresh() does the layout now and
    // does not put it off again.
    if (layoutDirty_)
        refresh();
    // With no current tab the first is chosen; in an empty row that call does nothing.
    if (!valid(current_))
        setCurrentIndex(0);
    else
        makeVisible(current_);
}

void PageTabRow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange) {
        // The cached text sizes were measured with the earlier font and style, so they go before
        // the new layout.
        for (Tab& tab : tabs_)
            tab.textSize = QSize();
        refresh();
    }
    QWidget::changeEvent(e);
}

void PageTabRow::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    pressed_ = indexAt(e->position().toPoint());
    if (valid(pressed_)) {
        QStyleOptionTabBarBase opt;
        opt.initFrom(this);
        opt.documentMode = false;
        // The style decides whether the press or the release selects. If it is not this event, the
        // tab is repainted at once to show it pressed.
        if (e->type() == style()->styleHint(QStyle::SH_TabBar_SelectMouseType, &opt, this))
            setCurrentIndex(pressed_);
        else
            repaint(tabRect(pressed_));
    }
}

void PageTabRow::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const int old = pressed_;
    // A release away from the pressed tab gives -1, which setCurrentIndex() ignores, so dragging
    // off a tab cancels the click.
    const int index = indexAt(e->position().toPoint()) == pressed_ ? pressed_ : -1;
    // Cleared before the repaint below, so the tab is no longer drawn as pressed; its index lives
    // on in old.
    pressed_ = -1;
    QStyleOptionTabBarBase opt;
    opt.initFrom(this);
    opt.documentMode = false;
    if (style()->styleHint(QStyle::SH_TabBar_SelectMouseType, &opt, this) == QEvent::MouseButtonRelease)
        setCurrentIndex(index);
    if (valid(old))
        update(tabRect(old));
}

void PageTabRow::keyPressEvent(QKeyEvent* e)
{
    // Home and End go to the first and last tab, as classic tab controls do.
    switch (e->key()) {
    case Qt::Key_Left:
    // The arrows follow the screen: in a right-to-left row, Right steps to the previous index and
    // Left to the next.
    case Qt::Key_Right: selectNext(e->key() == (isRightToLeft() ? Qt::Key_Right : Qt::Key_Left) ? -1 : 1); return;
    case Qt::Key_Home: selectNext(-current_); return;
    // With 5 tabs and tab 1 current, the offset is 5 - 1 - 1 = 3, which leads to tab 4. An empty
    // row gives -1, which selectNext() drops.
    case Qt::Key_End: selectNext(int(tabs_.size()) - 1 - current_); return;
    // Ignored, so that Qt offers the key to the parent widget.
    default: e->ignore();
    }
}

} // namespace quelt
