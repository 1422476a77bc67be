// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/model/Failure.h"

#include <QObject>
#include <QPointer>

class QMouseEvent;
class QWheelEvent;

namespace quelt {

class Control;
class TForm;

// The one place where the program's windows decide what a click and the
// wheel do, before Qt's own rules (a click focusing the nearest container
// that takes click focus, the wheel scrolling whatever lies under it):
// - a click on a control that cannot take the focus (disabled, a frame, a
//   label, an empty part of a page) changes nothing;
// - the click that asks for context help does nothing at all;
// - a click anywhere but the menu bar ends the bar's keyboard mode;
// - the wheel over a control acts only on the focused combo box, stepping
//   through its list as Up and Down do; over any other control it does nothing.
// It watches the events of the windows themselves, which come before those
// of their widgets. Menus and open lists keep the pointer while they are open.
class PointerRouter : public QObject {
    Q_OBJECT
public:
    explicit PointerRouter(FailureHandler onFailure) : onFailure_(std::move(onFailure)) {}

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FailureHandler onFailure_;
    // A click taken whole: its moves and releases are taken too, until the last button is up.
    bool takingClick_ = false;
    // Wheel turns below one step, kept for the control they were turned over.
    QPointer<QObject> wheelTarget_;
    int wheelRemainder_ = 0;

    bool press(TForm& form, const QMouseEvent& mouse);
    void wheel(TForm& form, Control& over, const QWheelEvent& wheel);
};

} // namespace quelt
