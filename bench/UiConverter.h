// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "description/DescriptionObject.h"

#include <QByteArray>

namespace quelt::bench {

// Writes a window description as a Qt Designer form (.ui) with the widgets
// a Qt programmer would pick for each kind, at the stored positions, so that
// QUiLoader can load the same window. The description is a validated one.
QByteArray uiFromDescription(const desc::DescriptionObject& root);

} // namespace quelt::bench
