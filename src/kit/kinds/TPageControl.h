// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/PageTabRow.h"
#include "kit/kinds/Windowed.h"

#include <QRect>

#include <vector>

class QStyleOptionTabWidgetFrame;

namespace quelt {

class TTabSheet;

// Where a page control's pages lie: the page area inside its frame, one
// page shown at a time.
class PageArea : public QWidget {
public:
    using QWidget::QWidget;
};

// A set of pages with one row of tabs along the top; exactly one page, the
// active one, is visible. Laid out and framed as Qt's tab widget is, by the
// same style; a page goes in at the same cost however many there are.
class TPageControl : public Windowed<QWidget> {
public:
    TPageControl(const desc::KindInfo& kind, QWidget* parent);

    void addPage(TTabSheet* page);
    int count() const { return int(pages_.size()); }
    PageTabRow* tabRow() const { return row_; }
    PageArea* pageArea() const { return area_; }
    QString tabText(int index) const;
    void setTabText(int index, const QString& text);
    int currentIndex() const;
    void setCurrentIndex(int index);
    int indexOf(const QWidget* page) const;
    TTabSheet* activePage() const;
    // Shows a page. When the focus was inside the page that goes, it moves
    // to the new page's first Tab stop (or its first control that can take
    // the focus, or the page itself).
    void setActivePage(TTabSheet* page);

    bool usesArrowKeys() const override { return true; }
    bool switchPage(bool forward) override;

    void applySetting(desc::SettingId id, const desc::Value& value) override;
    void resolveReference(desc::SettingId setting, Control* target) override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void setUpLayout();
    void initFrameOption(QStyleOptionTabWidgetFrame& option) const;
    void showPage(int index);
    void pageShown();
    void focusInto(TTabSheet& page);

    PageArea* area_;
    PageTabRow* row_;
    std::vector<TTabSheet*> pages_;
    int shown_ = -1;
    QRect panelRect_;
    bool layoutDirty_ = true;
};

} // namespace quelt
