// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QIcon>
#include <QWidget>

#include <memory>

namespace quelt::bench {

// The graphics settings dialog's widgets made by hand-written Qt code, as a
// Qt programmer would write them: the yardstick for building from a description.
std::unique_ptr<QWidget> buildGraphicsDialogByHand(const QIcon& icon);

} // namespace quelt::bench
