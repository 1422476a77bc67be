#include "ui/kinds/TPageControl.h"

#include "ui/ClassicLook.h"
#include "ui/FocusChain.h"
#include "ui/accessibility/DrawnParts.h"
#include "ui/kinds/TTabSheet.h"

#include <QApplication>
#include <QTabBar>

namespace quelt {

namespace {

// The tab row is as tall as the window font's line makes it, also where a
// vector face with a shorter line draws the captions: the pages keep their place.
class PageTabs : public QTabBar {
protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        size.rheight() += look::lineHeight(font()) - fontMetrics().height();
        return size;
    }
};

} // namespace

TPageControl::TPageControl(const desc::KindInfo& kind, QWidget* parent) : Windowed<QTabWidget>(kind, parent)
{
    // Elsewhere the window font draws the captions, and Qt's own tab row is
    // that tall already: the replacement, a second tab row built and the
    // first thrown away, is made only where it changes something.
    if (look::windowFontDrawnByStandIn())
        setTabBar(new PageTabs);
    // Clicking a tab gives the page control the focus.
    tabBar()->setFocusPolicy(Qt::StrongFocus);
    // A reader says the open page's tab when the row takes the focus.
    announceFocusedPartOnFocus(tabBar());
    setFocusPolicy(Qt::StrongFocus);
    tabBar()->setExpanding(false);
    tabBar()->setDrawBase(true);
    setUsesScrollButtons(true);
    // Beside the tabs it covers what lies beneath, as the rest of it does.
    setAutoFillBackground(true);
    connect(this, &QTabWidget::currentChanged, this, [this] { pageShown(); });
}

void TPageControl::addPage(TTabSheet* page) { addTab(page, QString()); }

TTabSheet* TPageControl::activePage() const { return dynamic_cast<TTabSheet*>(currentWidget()); }

void TPageControl::setActivePage(TTabSheet* page)
{
    if (page && indexOf(page) >= 0)
        setCurrentWidget(page);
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
    const bool focusInPage = focus && currentWidget() && currentWidget()->isAncestorOf(focus);
    setCurrentIndex(next);
    if (TTabSheet* page = activePage(); focusInPage && page && !page->isAncestorOf(QApplication::focusWidget()))
        focusInto(*page);
    return true;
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
