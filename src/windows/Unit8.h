// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/TButton.h"
#include "kit/kinds/TLabel.h"
#include "kit/model/TForm.h"

namespace quelt {

// The prompt for a CD in the CD-ROM drive; its OK button hides and re-shows it.
class TForm8 : public TForm {
public:
    explicit TForm8(Application* owner);

    QUELT_MEMBER(TLabel, Label1);
    QUELT_MEMBER(TButton, Button1);

    void Button1Click(Control* Sender);
};

extern TForm8* Form8;

} // namespace quelt
