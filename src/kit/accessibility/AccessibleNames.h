// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace quelt {

class Control;
class TForm;

// A control named by what it is for: one with neither a caption nor a
// captioned frame around it. The control is asked for once the window's
// members are bound.
struct PurposeName {
    std::function<Control*()> control;
    QString name;
};

// Names the controls of a built window for assistive technology, a step of
// the build: first each edit field, combo box and grid by the caption of the
// frame it sits in (the innermost frame whose bounds hold it, on the same
// page), a field that has a name already keeping it; each radio button
// labelled by the innermost captioned frame around it; each frame without a
// caption that the arrow keys reach, and that holds no captioned control of
// its own, by the captions of the controls lying in it; then each control of
// `purposes` by its purpose, over any name it has.
void nameForAssistiveTechnology(TForm& form, const std::vector<PurposeName>& purposes);

} // namespace quelt
