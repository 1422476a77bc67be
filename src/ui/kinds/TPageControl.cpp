#include "ui/kinds/TPageControl.h"

#include "ui/ClassicLook.h"
#include "ui/FocusChain.h"
#include "ui/accessibility/DrawnParts.h"
#include "ui/kinds/TTabSheet.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTabBar>

namespace quelt {

namespace {

// Qt lays out the whole tab row again at every tab it inserts, measuring
// every tab: here, while the pages are being added, the tabs measure
// nothing, and the row is laid out once when they are all in. The tab row
// is as tall as the window font's line makes it, also where a vector face
// with a shorter line draws the captions: the pages keep their place.
class PageTabs : public QTabBar {
public:
    PageTabs() : standIn_(look::windowFontDrawnByStandIn()) {}

    static void allPagesIn(QTabBar* bar)
    {
        if (auto* tabs = dynamic_cast<PageTabs*>(bar))
            tabs->allPagesIn();
    }

    void allPagesIn()
    {
        filling_ = false;
        // Measured again at the next layout, which this asks for.
        QEvent changed(QEvent::FontChange);
        QCoreApplication::sendEvent(this, &changed);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        if (filling_)
            return {};
        QSize size = QTabBar::tabSizeHint(index);
        if (standIn_)
            size.rheight() += look::lineHeight(font()) - fontMetrics().height();
        return size;
    }

private:
    const bool standIn_;
    bool filling_ = true;
};

} // namespace

TPageControl::TPageControl(const desc::KindInfo& kind, QWidget* parent) : Windowed<QTabWidget>(kind, parent)
{
    // Elsewhere the window font draws the captions, and Qt's own tab row is
    // that tall already: the replacement, a second tab row built and the
    // first thrown away, is made only where it changes something.
    useTabs(look::windowFontDrawnByStandIn() ? new PageTabs : nullptr);
    setFocusPolicy(Qt::StrongFocus);
    // Beside the tabs it covers what lies beneath, as the rest of it does.
    setAutoFillBackground(true);
    connect(this, &QTabWidget::currentChanged, this, [this] { pageShown(); });
}

void TPageControl::useTabs(QTabBar* replacement)
{
    if (replacement)
        setTabBar(replacement);
    // Clicking a tab gives the page control the focus.
    tabBar()->setFocusPolicy(Qt::StrongFocus);
    // A reader says the open page's tab when the row takes the focus.
    announceFocusedPartOnFocus(tabBar());
    tabBar()->setExpanding(false);
    tabBar()->setDrawBase(true);
    setUsesScrollButtons(true);
}

void TPageControl::addPage(TTabSheet* page) { addTab(page, QString()); }

void TPageControl::childrenToCome(std::size_t pages)
{
    // Measuring the tabs at each insertion costs more than replacing Qt's
    // tab row from this many pages on.
    constexpr std::size_t kManyPages = 8;
    if (pages >= kManyPages && count() == 0 && !dynamic_cast<PageTabs*>(tabBar()))
        useTabs(new PageTabs);
}

void TPageControl::realise(const BuildScale& scale)
{
    Control::realise(scale);
    PageTabs::allPagesIn(tabBar());
}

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
