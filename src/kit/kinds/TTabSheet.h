// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/Windowed.h"

namespace quelt {

class TPageControl;

// One page of a page control. It fills the page area, which is the origin
// of its controls' coordinates; only the active page is visible.
class TTabSheet : public Windowed<QWidget> {
public:
    TTabSheet(const desc::KindInfo& kind, QWidget* parent);

    QString caption() const { return caption_; }
    TPageControl* pageControl() const;
    // Its place among its page control's pages, kept by the page control.
    int pageIndex() const { return pageIndex_; }
    void setPageIndex(int index) { pageIndex_ = index; }

    QWidget* childHost() override { return this; }
    void applySetting(desc::SettingId id, const desc::Value& value) override;
    void realise(const BuildScale& scale) override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
    int pageIndex_ = -1;
};

} // namespace quelt
