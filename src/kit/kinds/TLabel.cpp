// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TLabel.h"

#include "kit/look/ClassicLook.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace quelt {

int TLabel::textFlags() const
{
    int flags = int(alignment_) | Qt::AlignTop;
    if (showAccelChar_)
        flags |= Qt::TextShowMnemonic;
    if (wordWrap_)
        flags |= Qt::TextWordWrap;
    return flags;
}

// Only the width comes from measuring the text; the height is one line of the font whatever the
// caption holds.
QSize TLabel::measuredSize() const
{
    const QFontMetrics metrics(controlFont());
    // An empty caption still measures one line high.
    const QString text = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
    QSize size = metrics.size(textFlags() & ~int(Qt::AlignTop), text);
    if (caption_.isEmpty())
        size.setWidth(0);
    return QSize(size.width(), look::lineHeight(controlFont()));
}

// Until realise has run, this only stores the caption and asks for a repaint, so the described
// bounds stand. A word-wrapped label keeps its bounds afterwards too.
void TLabel::setCaption(const QString& caption)
{
    caption_ = caption;
    // AutoSize fits the bounds to the text when the caption changes after the build.
    if (built_ && autoSize_ && !wordWrap_) {
        // Asked for before the bounds change as well as after: when a long caption becomes a short
        // one, the strip the label gives up must be repainted too.
        repaintDrawn();
        setBounds(QRect(bounds().topLeft(), measuredSize()));
    }
    repaintDrawn();
}

void TLabel::applySetting(desc::SettingId id, const desc::Value& v)
{
    using S = desc::SettingId;
    switch (id) {
    case S::Caption: setCaption(QString::fromStdString(v.asString())); return;
    case S::AutoSize: autoSize_ = v.asBoolean(); return;
    case S::WordWrap: wordWrap_ = v.asBoolean(); return;
    case S::ShowAccelChar: showAccelChar_ = v.asBoolean(); return;
    case S::Transparent: transparent_ = v.asBoolean(); return;
    case S::Alignment: {
        const auto& a = v.asIdentifier();
        // Any identifier other than these two aligns left.
        alignment_ = a == "taRightJustify" ? Qt::AlignRight : a == "taCenter" ? Qt::AlignHCenter : Qt::AlignLeft;
        return;
    }
    default: Control::applySetting(id, v);
    }
}

void TLabel::realise(const BuildScale& scale)
{
    Control::realise(scale);
    // Set only here, so captions applied during the build do not refit the label.
    built_ = true;
}

void TLabel::resolveReference(desc::SettingId setting, Control* target)
{
    // The target is not owned. Null is allowed and leaves the mnemonic without effect.
    if (setting == desc::SettingId::FocusControl)
        focusControl_ = target;
    else
        Control::resolveReference(setting, target);
}

void TLabel::fireMnemonic()
{
    // Asked at each use, not when the reference is resolved, so the target's present state
    // decides.
    if (focusControl_ && focusControl_->canTakeFocus())
        focusControl_->takeFocus(Qt::ShortcutFocusReason);
}

void TLabel::paint(QPainter& painter) const
{
    // The label paints from its own origin, so the painter must already be moved to the label's
    // top left corner.
    const QRect r(QPoint(0, 0), bounds().size());
    painter.setClipRect(r);
    if (!transparent_)
        painter.fillRect(r, colour());
    painter.setFont(controlFont());
    if (!enabledSetting()) {
        // Disabled text is embossed: highlight offset by one pixel, then grey.
        painter.setPen(QColor(0xFF, 0xFF, 0xFF));
        // The highlight goes first so that the grey text covers it where they overlap, leaving
        // white only along the lower right edges.
        painter.drawText(r.translated(1, 1), textFlags(), caption_);
        painter.setPen(QColor(0x80, 0x80, 0x80));
    } else {
        painter.setPen(fontColour());
    }
    painter.drawText(r, textFlags(), caption_);
}

} // namespace quelt
