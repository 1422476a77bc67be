// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/model/Control.h"

#include "kit/look/ClassicLook.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace quelt {

// Holds the state shared by the objects of a built window and carries it into their widgets.
// Building calls attach, then applySetting, which mostly just records values, and later realise,
// which scales the bounds and hands the recorded state to the widget. Colour and font are looked
// up through the parents when asked for. A drawn control has no widget to update, so its changes
// become repaints of its parent's child host, whose painting comes back through
// paintDrawnChildren.
Control::Control(const desc::KindInfo& kind) : kind_(&kind) {}

Control::~Control() = default;

// The order of these calls is the description order that painting and Tab order rely on. The lists
// hold plain pointers: destroying a control neither deletes its children nor takes it out of its
// parent's lists.
void Control::attach(TForm* form, Control* parent, QString name)
{
    form_ = form;
    parent_ = parent;
    name_ = std::move(name);
    if (QWidget* w = widget())
        w->setObjectName(name_);
    if (parent_) {
        parent_->children_.push_back(this);
        if (isDrawn())
            parent_->drawnChildren_.push_back(this);
    }
}

void Control::setBounds(const QRect& r)
{
    const QRect old = bounds_;
    bounds_ = r;
    // A window keeps its geometry here; only the stored bounds change.
    if (QWidget* w = widget(); w && !w->isWindow())
        w->setGeometry(r);
    // Both rectangles are repainted: the old one to clear what the control leaves behind, the new
    // one to show it.
    if (isDrawn() && old != r) {
        if (parent_ && parent_->childHost()) {
            parent_->childHost()->update(old);
            parent_->childHost()->update(r);
        }
    }
}

void Control::setVisibleSetting(bool visible)
{
    visible_ = visible;
    if (QWidget* w = widget(); w && !w->isWindow())
        w->setVisible(visible);
    if (isDrawn())
        repaintDrawn();
}

QColor Control::colour() const
{
    // The walk ends at the first control with a colour of its own, or at the topmost one, whose
    // stored colour counts even while parentColor_ is true.
    if (!parentColor_ || !parent_)
        return colour_;
    return parent_->colour();
}

QFont Control::controlFont() const
{
    if (!parentFont_ || !parent_)
        return ownFont_;
    return parent_->controlFont();
}

QColor Control::fontColour() const
{
    if (!parentFont_ || !parent_)
        return ownFontColour_;
    return parent_->fontColour();
}

// Only the first font setting copies; later ones build on that copy. The parent's font must be
// settled by then, as later changes to it no longer reach this control.
void Control::startOwnFont()
{
    if (!parentFont_)
        return;
    // A control's own font starts as a copy of the font it had from its parent.
    if (parent_) {
        ownFont_ = parent_->controlFont();
        ownFontColour_ = parent_->fontColour();
    }
    parentFont_ = false;
}

bool Control::canTakeFocus() const
{
    const QWidget* w = widget();
    if (!w || !isWindowed())
        return false;
    const QWidget* window = w->window();
    // Asked relative to the window, so the answer does not depend on the window itself being shown
    // yet.
    return w->isVisibleTo(window) && w->isEnabledTo(window);
}

void Control::takeFocus(Qt::FocusReason reason)
{
    if (QWidget* w = widget())
        w->setFocus(reason);
}

void Control::applySetting(desc::SettingId id, const desc::Value& v)
{
    using S = desc::SettingId;
    // The settings every control has.
    switch (id) {
    // Moving keeps the size and setting the width keeps the left edge, so position and size may
    // arrive in any order.
    case S::Left: bounds_.moveLeft(int(v.asInteger())); return;
    case S::Top: bounds_.moveTop(int(v.asInteger())); return;
    case S::Width: bounds_.setWidth(int(v.asInteger())); return;
    case S::Height: bounds_.setHeight(int(v.asInteger())); return;
    case S::Visible: visible_ = v.asBoolean(); return;
    case S::Enabled: enabled_ = v.asBoolean(); return;
    case S::TabStop: setTabStop(v.asBoolean()); return;
    case S::TabOrder: tabOrder_ = int(v.asInteger()); return;
    case S::ParentColor: parentColor_ = v.asBoolean(); return;
    // Unlike the font settings, this leaves parentColor_ as it is: the colour shows only once
    // ParentColor is false.
    case S::Color: colour_ = look::colour(v); return;
    case S::ParentFont:
        if (v.asBoolean())
            parentFont_ = true;
        else
            startOwnFont();
        return;
    case S::FontName: {
        startOwnFont();
        // The new face is made from name and height alone, so the height is read before the font
        // is replaced.
        const int px = ownFont_.pixelSize();
        ownFont_ = look::fontFor(QString::fromStdString(v.asString()), px);
        return;
    }
    case S::FontHeight: {
        startOwnFont();
        // A negative height is the character height without internal leading.
        const int h = int(v.asInteger());
        // -11 and 11 both give 11 pixels; 0 gives 11 as well, since Qt takes no pixel size below
        // 1.
        ownFont_.setPixelSize(h == 0 ? 11 : std::abs(h));
        return;
    }
    case S::FontCharset: startOwnFont(); return; // the user's locale decides the character set
    case S::FontColor:
        startOwnFont();
        ownFontColour_ = look::colour(v);
        return;
    case S::FontStyle: {
        startOwnFont();
        // Styles missing from the set are switched off, including those copied from the parent; an
        // empty set clears all four.
        const auto& m = v.asSet();
        auto has = [&](const char* s) { return std::find(m.begin(), m.end(), s) != m.end(); };
        ownFont_.setBold(has("fsBold"));
        ownFont_.setItalic(has("fsItalic"));
        ownFont_.setUnderline(has("fsUnderline"));
        ownFont_.setStrikeOut(has("fsStrikeOut"));
        return;
    }
    // No control has a help topic, the three-dimensional look is the only one
    // drawn, and references and events are taken up once every object of the
    // window exists.
    case S::HelpContext:
    case S::Ctl3D:
    case S::Menu:
    case S::ActiveControl:
    case S::FocusControl:
    case S::ActivePage:
    case S::OnClick: return;
    // Every other setting belongs to the kinds the kind table gives it to,
    // and each of those takes it in its own applySetting before handing the
    // rest on here (the test KindTableSettings checks every kind's).
    default: break;
    }
    throw std::logic_error("setting " + std::string(desc::settingName(id)) + " is not realised by " +
                           std::string(kindName()));
}

QWidget* Control::checkedRadio() const { return checkedRadio_; }

// Held through a QPointer, so it reads as null once the button is destroyed.
void Control::setCheckedRadio(QWidget* button) { checkedRadio_ = button; }

void Control::sortTabOrder()
{
    // Stored TabOrder values take their positions; the others take the free
    // positions in description order.
    std::vector<Control*> windowed;
    for (Control* c : children_)
        if (c->isWindowed())
            windowed.push_back(c);
    std::vector<std::pair<long, std::size_t>> keys(windowed.size());
    std::vector<bool> taken(windowed.size() + 1, false);
    // With A unset, B 0, C unset and D 2, places 0 and 2 are taken; A gets 1 and C gets 3, giving
    // B, A, D, C. An order outside the table reserves nothing but still sorts by its value: -1
    // comes first, 50 last.
    for (std::size_t i = 0; i < windowed.size(); ++i)
        if (auto t = windowed[i]->tabOrder_; t && std::size_t(*t) < taken.size())
            taken[std::size_t(*t)] = true;
    std::size_t nextFree = 0;
    for (std::size_t i = 0; i < windowed.size(); ++i) {
        long position;
        if (windowed[i]->tabOrder_) {
            position = *windowed[i]->tabOrder_;
        } else {
            while (nextFree < taken.size() && taken[nextFree])
                ++nextFree;
            position = long(nextFree);
            if (nextFree < taken.size())
                taken[nextFree] = true;
        }
        // The index settles equal TabOrder values in description order, which std::sort alone
        // would not keep.
        keys[i] = {position, i};
    }
    std::sort(keys.begin(), keys.end());
    tabOrdered_.clear();
    for (const auto& [position, index] : keys)
        tabOrdered_.push_back(windowed[index]);
}

void Control::realise(const BuildScale& scale)
{
    // The bounds are scaled in place, so a second call would scale them again. With a ratio of
    // 16/13, a width of 75 becomes 92.
    bounds_ = scale.scaled(bounds_);
    if (QWidget* w = widget(); w && !w->isWindow()) {
        w->setGeometry(bounds_);
        realiseFontAndColour(w);
        // A new child widget is enabled and appears with its parent, so only the opposite states
        // need handing over.
        if (!enabled_)
            w->setEnabled(false);
        if (!visible_)
            w->hide();
    }
}

void Control::realiseFontAndColour(QWidget* w) const
{
    // Without a font of its own the widget is left alone and inherits through Qt. The Disabled
    // colours stay untouched, so disabled text keeps its greyed look.
    if (!parentFont_) {
        w->setFont(controlFont());
        QPalette p = w->palette();
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(QPalette::Active, role, fontColour()), p.setColor(QPalette::Inactive, role, fontColour());
        w->setPalette(p);
    }
    if (!parentColor_) {
        // Read again from the widget, so the text colours set above are kept.
        QPalette p = w->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive})
            for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
                p.setColor(group, role, colour_);
        w->setPalette(p);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the kinds that take events keep the handler
void Control::bindEvent(desc::SettingId event, Handler)
{
    throw std::logic_error("event " + std::string(desc::settingName(event)) + " is not realised by " +
                           std::string(kindName()));
}

void Control::resolveReference(desc::SettingId setting, Control*)
{
    throw std::logic_error("reference " + std::string(desc::settingName(setting)) + " is not realised by " +
                           std::string(kindName()));
}

void Control::paintDrawnChildren(QPainter& painter, const QRect& exposed) const
{
    // The windowed children paint themselves: a repaint walks the drawn ones only.
    for (const Control* c : drawnChildren_) {
        // The exposed rectangle must be in the host's coordinates, like the bounds.
        if (!c->visible_ || !c->bounds_.intersects(exposed))
            continue;
        // Saved and restored so that one child's offset, pen or font does not carry over to the
        // next.
        painter.save();
        painter.translate(c->bounds_.topLeft());
        c->paint(painter);
        painter.restore();
    }
}

void Control::repaintDrawn() const
{
    if (parent_)
        if (QWidget* host = parent_->childHost())
            host->update(bounds_);
}

Control* controlOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* c = dynamic_cast<Control*>(w))
            return c;
        // The window itself has been tried by now; going on would find a control of the window
        // that owns it.
        if (w->isWindow())
            break;
    }
    return nullptr;
}

} // namespace quelt
