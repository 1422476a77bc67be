#pragma once

namespace quelt {

// Makes the windows readable by assistive technology: windows and dialogs
// report their roles, and drawn labels, which are not widgets, appear as
// static texts among their container's children.
void installAccessibility();

} // namespace quelt
