// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "description/KindTable.h"
#include "description/Value.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class QPainter;
class QWidget;

namespace quelt {

class TForm;
class Control;

// A handler of the window class, run with the control that sent the event.
using Handler = std::function<void(Control* sender)>;

// Layout scaling in effect while a window is built.
struct BuildScale {
    double ratio = 1.0;   // actual text line height / the line height the layout was made for
    int fieldHeight = 21; // height of edit fields and combo boxes in the window font

    int scaled(int v) const { return ratio == 1.0 ? v : int(v * ratio + (v >= 0 ? 0.5 : -0.5)); }
    QRect scaled(const QRect& r) const
    {
        return ratio == 1.0 ? r : QRect(scaled(r.x()), scaled(r.y()), scaled(r.width()), scaled(r.height()));
    }
};

// One object of a window built from its description: the window itself, a
// control or a menu object. Windowed controls are widgets as well; drawn
// controls are painted by their container; menu objects build the menu bar.
class Control {
public:
    explicit Control(const desc::KindInfo& kind);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    const QString& name() const { return name_; }
    const desc::KindInfo& kindInfo() const { return *kind_; }
    desc::KindId kindId() const { return kind_->id; }
    // The kind's name, for messages.
    std::string_view kindName() const { return kind_->name; }
    desc::Family family() const { return kind_->family; }
    bool isWindowed() const { return family() == desc::Family::Windowed; }
    bool isDrawn() const { return family() == desc::Family::Drawn; }

    TForm* form() const { return form_; }
    Control* parentControl() const { return parent_; }
    const std::vector<Control*>& childControls() const { return children_; }
    // Windowed children in Tab order (TabOrder, then description order).
    const std::vector<Control*>& tabOrderedChildren() const { return tabOrdered_; }

    // The widget of a windowed control (or of the window); null for the others.
    virtual QWidget* widget() { return nullptr; }
    const QWidget* widget() const { return const_cast<Control*>(this)->widget(); }
    // The widget that holds this container's child controls and paints its drawn ones.
    virtual QWidget* childHost() { return nullptr; }

    // Bounds in the parent's client coordinates.
    QRect bounds() const { return bounds_; }
    virtual void setBounds(const QRect& r);

    bool visibleSetting() const { return visible_; }
    virtual void setVisibleSetting(bool visible);
    bool enabledSetting() const { return enabled_; }

    bool tabStop() const { return tabStop_; }
    virtual void setTabStop(bool tabStop) { tabStop_ = tabStop; }

    // Effective colour and font: the parent's unless the control has its own.
    QColor colour() const;
    QFont controlFont() const;
    QColor fontColour() const;

    // Whether a windowed control can take the focus now: it and every
    // container above it up to the window are visible and enabled.
    bool canTakeFocus() const;
    void takeFocus(Qt::FocusReason reason = Qt::OtherFocusReason);

    // --- what the key router asks of a control ---
    virtual bool takesTypedCharacters() const { return false; } // typed keys go to it, not to mnemonics
    virtual bool usesArrowKeys() const { return false; }
    virtual bool isButton() const { return false; }            // Enter clicks it while focused
    virtual bool isDefaultButton() const { return false; }     // Enter clicks it from other controls
    virtual bool isCancelButton() const { return false; }      // Escape clicks it
    virtual bool actsOnSpace() const { return false; }         // Space acts on it while focused
    virtual bool checksWhenArrowedTo() const { return false; } // radio buttons
    // Combo boxes: Alt+Up and Alt+Down open the list, the wheel steps through it while focused.
    virtual bool hasDropDownList() const { return false; }
    virtual void closeDropDownList() {}
    // Caption whose "&" marks the mnemonic; empty for kinds without one.
    virtual QString mnemonicCaption() const { return {}; }
    // What the control's mnemonic does.
    virtual void fireMnemonic() {}
    // A click as by the mouse (buttons, check boxes, radio buttons).
    virtual void performClick() {}
    // Page controls: shows the next or previous page, wrapping; false for other kinds.
    virtual bool switchPage(bool /*forward*/) { return false; }

    // The radio button among this container's children checked last: checking
    // another one unchecks only it, not every sibling.
    QWidget* checkedRadio() const;
    void setCheckedRadio(QWidget* button);

    // --- building, used by the form builder in this order ---
    void attach(TForm* form, Control* parent, QString name);
    // A setting's value (already checked against the kind table). Kinds
    // take their own settings and hand the rest on to their base.
    virtual void applySetting(desc::SettingId id, const desc::Value& value);
    // Told how many children the description holds, before they are made.
    virtual void childrenToCome(std::size_t /*count*/) {}
    // Orders the windowed children by their Tab order.
    void sortTabOrder();
    // Its place in its window's Tab sequence, once the window has fixed it.
    void placeInTabSequence(std::size_t place) { tabPlace_ = place; }
    std::optional<std::size_t> tabPlace() const { return tabPlace_; }
    // Scales the bounds and realises geometry, font, colour and visibility.
    virtual void realise(const BuildScale& scale);
    // Binds an event setting to a handler of the window class.
    virtual void bindEvent(desc::SettingId event, Handler handler);
    // Resolves a reference setting, once every object of the window exists.
    virtual void resolveReference(desc::SettingId setting, Control* target);

    // --- painting of drawn controls ---
    // Drawn controls paint themselves with the painter's origin at their bounds' top-left.
    virtual void paint(QPainter&) const {}
    // Paints this container's visible drawn children in description order.
    void paintDrawnChildren(QPainter& painter, const QRect& exposed) const;
    // Asks the container to repaint this drawn control.
    void repaintDrawn() const;

protected:
    // Font.* and colour settings change the realised widget; kinds call this when they realise.
    void realiseFontAndColour(QWidget* w) const;

private:
    const desc::KindInfo* kind_;
    QString name_;
    TForm* form_ = nullptr;
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    std::vector<Control*> drawnChildren_; // in description order
    std::vector<Control*> tabOrdered_;
    std::optional<std::size_t> tabPlace_;

    QRect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    bool tabStop_ = false;
    std::optional<int> tabOrder_;
    bool parentColor_ = true;
    QColor colour_;
    bool parentFont_ = true;
    QFont ownFont_;
    QColor ownFontColour_;
    QPointer<QWidget> checkedRadio_;

    void startOwnFont();
};

// The control that a widget belongs to (the widget itself or its nearest ancestor that is one).
Control* controlOf(QWidget* widget);

} // namespace quelt
