// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/model/Control.h"

#include <QWidget>

namespace quelt {

// A windowed control realised as the Qt widget `Base`: a child window of
// its parent's client area that can take the focus.
template <class Base>
class Windowed : public Base, public Control {
public:
    Windowed(const desc::KindInfo& kind, QWidget* parent) : Base(parent), Control(kind) {}

    QWidget* widget() override { return this; }
};

} // namespace quelt
