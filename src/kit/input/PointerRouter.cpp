// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/input/PointerRouter.h"

#include "kit/input/FocusChain.h"
#include "kit/input/InputReach.h"
#include "kit/input/MenuBarMode.h"
#include "kit/model/TForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWhatsThis>
#include <QWheelEvent>
#include <QWindow>

namespace quelt {

namespace {

TForm* formOf(const QWindow& window)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == &window)
            return dynamic_cast<TForm*>(w);
    return nullptr;
}

// The control under a point of the window; null over the window's own parts
// (its menu bar, scroll bars and client area).
Control* controlAt(TForm& form, QPoint at, QWidget** under)
{
    *under = form.childAt(at);
    Control* c = *under ? controlOf(*under) : nullptr;
    return c == &form ? nullptr : c;
}

// Whether a click on `under`, part of `c`, gives `c` the focus: it can take
// the focus and a part of it between the point and itself takes click focus.
// Qt would look further up, to the containers.
bool clickFocuses(Control& c, QWidget* under)
{
    if (!c.canTakeFocus())
        return false;
    for (QWidget* w = under; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus))
            return true;
        if (w == c.widget())
            break;
    }
    return false;
}

} // namespace

bool PointerRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool pressed = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const bool followUp = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove;
    if (!pressed && !followUp && type != QEvent::Wheel)
        return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window)
        return false;
    if (followUp) {
        if (!takingClick_)
            return false;
        if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            takingClick_ = false;
        return true;
    }
    TForm* form = formOf(*window);
    if (!form || QApplication::activePopupWidget())
        return false;
    if (!takesInput(*form)) {
        takingClick_ = pressed;
        return true;
    }
    bool taken = false;
    guarded(onFailure_, [&] {
        if (pressed) {
            taken = press(*form, *static_cast<QMouseEvent*>(event));
            takingClick_ = taken;
            return;
        }
        auto* turn = static_cast<QWheelEvent*>(event);
        QWidget* under = nullptr;
        // The window's own scroll bars keep the wheel.
        if (Control* over = controlAt(*form, turn->position().toPoint(), &under)) {
            wheel(*form, *over, *turn);
            taken = true;
        }
    });
    return taken;
}

bool PointerRouter::press(TForm& form, const QMouseEvent& mouse)
{
    QWidget* under = nullptr;
    Control* c = controlAt(form, mouse.position().toPoint(), &under);
    const QMenuBar* bar = menubar::of(form);
    if (!bar || !under || (under != bar && !bar->isAncestorOf(under)))
        menubar::leave(form);
    // No control has a help topic, so the click that asks for one does nothing.
    if (QWhatsThis::inWhatsThisMode()) {
        QWhatsThis::leaveWhatsThisMode();
        return true;
    }
    return c && !clickFocuses(*c, under);
}

void PointerRouter::wheel(TForm& form, Control& over, const QWheelEvent& turn)
{
    if (&over != focus::focusedControl(form) || !over.hasDropDownList()) {
        wheelRemainder_ = 0;
        return;
    }
    if (wheelTarget_ != over.widget()) {
        wheelTarget_ = over.widget();
        wheelRemainder_ = 0;
    }
    // One Up or Down per step of the wheel; a sideways turn moves nothing.
    wheelRemainder_ += turn.angleDelta().y();
    while (std::abs(wheelRemainder_) >= QWheelEvent::DefaultDeltasPerStep) {
        const bool up = wheelRemainder_ > 0;
        wheelRemainder_ -= up ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep;
        QKeyEvent key(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        if (QWidget* target = QApplication::focusWidget())
            QCoreApplication::sendEvent(target, &key);
    }
}

} // namespace quelt
