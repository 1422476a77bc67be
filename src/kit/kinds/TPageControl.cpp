// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TPageControl.h"

#include "kit/input/FocusChain.h"
#include "kit/kinds/AccessibleEvents.h"
#include "kit/kinds/PageTabRow.h"
#include "kit/kinds/TTabSheet.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace quelt {

TPageControl::TPageControl(const desc::KindInfo& kind, QWidget* parent)
    : Windowed<QWidget>(kind, parent), area_(new PageArea(this)), row_(new PageTabRow(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(row_);
    // Clicking a tab gives the page control the focus.
    row_->setFocusPolicy(Qt::StrongFocus);
    // A reader says the open page's tab when the row takes the focus.
    announceFocusedPartOnFocus(row_);
    // Beside the tabs it covers what lies beneath, as the rest of it does.
    setAutoFillBackground(true);
    row_->onCurrentChanged([this](int index) {
        showPage(index);
        pageShown();
    });
}

void TPageControl::addPage(TTabSheet* page)
{
    page->setParent(area_);
    page->setPageIndex(count());
    pages_.push_back(page);
    if (count() > 1)
        page->hide();
    row_->addTab();
    layoutDirty_ = true;
    if (isVisible())
        setUpLayout();
}

QString TPageControl::tabText(int index) const { return row_->tabText(index); }

void TPageControl::setTabText(int index, const QString& text)
{
    row_->setTabText(index, text);
    if (isVisible())
        setUpLayout();
}

int TPageControl::currentIndex() const { return row_->currentIndex(); }

void TPageControl::setCurrentIndex(int index) { row_->setCurrentIndex(index); }

int TPageControl::indexOf(const QWidget* page) const
{
    const auto* sheet = dynamic_cast<const TTabSheet*>(page);
    const int index = sheet ? sheet->pageIndex() : -1;
    return index >= 0 && index < count() && pages_[std::size_t(index)] == sheet ? index : -1;
}

TTabSheet* TPageControl::activePage() const { return shown_ >= 0 ? pages_[std::size_t(shown_)] : nullptr; }

void TPageControl::setActivePage(TTabSheet* page)
{
    if (const int index = indexOf(page); index >= 0)
        setCurrentIndex(index);
}

void TPageControl::showPage(int index)
{
    if (index == shown_ || index < 0 || index >= count())
        return;
    TTabSheet* outgoing = activePage();
    TTabSheet* incoming = pages_[std::size_t(index)];
    const bool reenableUpdates = area_->updatesEnabled();
    if (reenableUpdates)
        area_->setUpdatesEnabled(false);
    QPointer<QWidget> focus = area_->window()->focusWidget();
    const bool focusWasOnOutgoing = focus && outgoing && outgoing->isAncestorOf(focus);
    if (outgoing) {
        outgoing->clearFocus();
        outgoing->hide();
    }
    shown_ = index;
    incoming->show();
    // The focus follows into the incoming page as far as Qt would take it;
    // pageShown then puts it on the page's first Tab stop.
    if (focusWasOnOutgoing) {
        if (QWidget* last = incoming->focusWidget()) {
            last->setFocus();
        } else if (QWidget* from = focus) {
            QWidget* w = from;
            while ((w = w->nextInFocusChain()) != from) {
                if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isVisibleTo(incoming) &&
                    w->isEnabled() && incoming->isAncestorOf(w)) {
                    w->setFocus();
                    break;
                }
            }
            if (w == from)
                incoming->setFocus();
        }
    }
    if (reenableUpdates)
        area_->setUpdatesEnabled(true);
}

void TPageControl::pageShown()
{
    // Qt moves the focus into the incoming page when it was inside the
    // outgoing one; the focus then goes to the new page's first Tab stop.
    TTabSheet* page = activePage();
    QWidget* focus = QApplication::focusWidget();
    if (page && focus && (focus == page || page->isAncestorOf(focus)))
        focusInto(*page);
}

void TPageControl::focusInto(TTabSheet& page)
{
    if (Control* target = focus::focusEntryIn(page))
        target->takeFocus(Qt::OtherFocusReason);
    else
        page.setFocus(Qt::OtherFocusReason);
}

bool TPageControl::switchPage(bool forward)
{
    const int n = count();
    if (n == 0)
        return true;
    const int next = (currentIndex() + (forward ? 1 : n - 1)) % n;
    // The focus leaves the outgoing page for the incoming one only if it was inside.
    QWidget* focus = QApplication::focusWidget();
    const bool focusInPage = focus && activePage() && activePage()->isAncestorOf(focus);
    setCurrentIndex(next);
    if (TTabSheet* page = activePage(); focusInPage && page && !page->isAncestorOf(QApplication::focusWidget()))
        focusInto(*page);
    return true;
}

void TPageControl::initFrameOption(QStyleOptionTabWidgetFrame& option) const
{
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarRect = row_->geometry();
    option.tabBarSize = row_->isVisibleTo(this) ? row_->sizeHint() : QSize(0, 0);
    option.leftCornerWidgetSize = QSize(0, 0);
    option.rightCornerWidgetSize = QSize(0, 0);
    QRect selected = row_->tabRect(row_->currentIndex());
    selected.moveTopLeft(selected.topLeft() + option.tabBarRect.topLeft());
    option.selectedTabRect = selected;
}

// The tab row, the frame and the page area where the style puts them for
// Qt's tab widget; done when shown, as that is when it is seen.
void TPageControl::setUpLayout()
{
    if (!isVisible()) {
        layoutDirty_ = true;
        return;
    }
    layoutDirty_ = false;
    QStyleOptionTabWidgetFrame option;
    initFrameOption(option);
    const QRect tabs = style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this);
    panelRect_ = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
    const QRect contents = style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
    row_->setGeometry(tabs);
    area_->setGeometry(contents);
    for (TTabSheet* page : pages_)
        page->setGeometry(area_->rect());
    update();
    updateGeometry();
}

bool TPageControl::event(QEvent* e)
{
    if (e->type() == QEvent::LayoutRequest)
        setUpLayout();
    return Windowed<QWidget>::event(e);
}

void TPageControl::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionTabWidgetFrame option;
    initFrameOption(option);
    option.rect = panelRect_;
    p.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

void TPageControl::resizeEvent(QResizeEvent* e)
{
    Windowed<QWidget>::resizeEvent(e);
    setUpLayout();
}

void TPageControl::showEvent(QShowEvent*) { setUpLayout(); }

void TPageControl::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::LayoutDirectionChange)
        setUpLayout();
    Windowed<QWidget>::changeEvent(e);
}

void TPageControl::applySetting(desc::SettingId id, const desc::Value& v)
{
    switch (id) {
    // One row of tabs, each sized to its caption.
    case desc::SettingId::MultiLine:
    case desc::SettingId::TabHeight:
    case desc::SettingId::TabWidth: return;
    default: Control::applySetting(id, v);
    }
}

void TPageControl::resolveReference(desc::SettingId setting, Control* target)
{
    if (setting == desc::SettingId::ActivePage)
        setActivePage(dynamic_cast<TTabSheet*>(target));
    else
        Control::resolveReference(setting, target);
}

} // namespace quelt
