#include "ui/kinds/TTabSheet.h"

#include "ui/kinds/TPageControl.h"

#include <QPaintEvent>
#include <QPainter>

namespace quelt {

TTabSheet::TTabSheet(const desc::KindInfo& kind, QWidget* parent) : Windowed<QWidget>(kind, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

TPageControl* TTabSheet::pageControl() const { return dynamic_cast<TPageControl*>(parentControl()); }

void TTabSheet::applySetting(std::string_view name, const desc::Value& v)
{
    if (name == "Caption") {
        caption_ = QString::fromStdString(v.asString());
        if (TPageControl* pc = pageControl())
            pc->setTabText(pc->indexOf(this), caption_);
    } else if (name == "Visible" || name == "TabStop") {
        // The page control decides which page shows; a page is never a Tab stop.
    } else {
        Control::applySetting(name, v);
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
