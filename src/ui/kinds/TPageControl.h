#pragma once

#include "ui/kinds/Windowed.h"

#include <QTabWidget>

namespace quelt {

class TTabSheet;

// A set of pages with one row of tabs along the top; exactly one page, the
// active one, is visible.
class TPageControl : public Windowed<QTabWidget> {
public:
    TPageControl(const desc::KindInfo& kind, QWidget* parent);

    void addPage(TTabSheet* page);
    TTabSheet* activePage() const;
    // Shows a page. When the focus was inside the page that goes, it moves
    // to the new page's first Tab stop (or its first control that can take
    // the focus, or the page itself).
    void setActivePage(TTabSheet* page);

    bool usesArrowKeys() const override { return true; }
    bool switchPage(bool forward) override;

    void applySetting(desc::SettingId id, const desc::Value& value) override;
    void childrenToCome(std::size_t count) override;
    // Lays out the tab row once all pages are in.
    void realise(const BuildScale& scale) override;
    void resolveReference(desc::SettingId setting, Control* target) override;

private:
    // Qt's own tab row, or its replacement, set up as the kind wants it.
    void useTabs(QTabBar* replacement);
    void pageShown();
    void focusInto(TTabSheet& page);
};

} // namespace quelt
