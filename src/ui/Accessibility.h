#pragma once

namespace quelt {

class TForm;

// Makes the windows readable by assistive technology: windows and dialogs
// report their roles, and drawn labels, which are not widgets, appear as
// static texts among their container's children; menu entries give their
// caption and their shortcut apart; radio buttons, combo boxes and page tabs
// report their roles and states.
void installAccessibility();

// Names each edit field, combo box and grid of a built window by the caption
// of the frame it sits in (the innermost frame whose bounds hold it, on the
// same page); a field that already has a name keeps it.
void nameFieldsByFrames(TForm& form);

} // namespace quelt
