// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TTabSheet.h"

#include "kit/kinds/TPageControl.h"

#include <QPaintEvent>
#include <QPainter>

namespace quelt {

TTabSheet::TTabSheet(const desc::KindInfo& kind, QWidget* parent) : Windowed<QWidget>(kind, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

TPageControl* TTabSheet::pageControl() const { return dynamic_cast<TPageControl*>(parentControl()); }

void TTabSheet::applySetting(desc::SettingId id, const desc::Value& v)
{
    switch (id) {
    case desc::SettingId::Caption:
        caption_ = QString::fromStdString(v.asString());
        if (TPageControl* pc = pageControl())
            pc->setTabText(pageIndex_, caption_);
        return;
    // The page control decides which page shows; a page is never a Tab stop.
    case desc::SettingId::Visible:
    case desc::SettingId::TabStop: return;
    default: Control::applySetting(id, v);
    }
}

void TTabSheet::realise(const BuildScale&)
{
    // The page's bounds are the page area, kept by the page control.
    realiseFontAndColour(this);
    if (!enabledSetting())
        setEnabled(false);
}

void TTabSheet::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.fillRect(e->rect(), colour());
    paintDrawnChildren(p, e->rect());
}

} // namespace quelt
