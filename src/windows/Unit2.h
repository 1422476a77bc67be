// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/TBevel.h"
#include "kit/kinds/TBitBtn.h"
#include "kit/kinds/TButton.h"
#include "kit/kinds/TGroupBox.h"
#include "kit/kinds/TLabel.h"
#include "kit/model/TForm.h"

namespace quelt {

// The About dialog: the emblem on a picture button, version, notices and OK.
class TForm2 : public TForm {
public:
    explicit TForm2(Application* owner);

    QUELT_MEMBER(TBevel, Bevel1);
    QUELT_MEMBER(TGroupBox, GroupBox1);
    QUELT_MEMBER(TLabel, Label1);
    QUELT_MEMBER(TLabel, Label2);
    QUELT_MEMBER(TLabel, Label3);
    QUELT_MEMBER(TLabel, Label4);
    QUELT_MEMBER(TLabel, Label5);
    QUELT_MEMBER(TLabel, Label6);
    QUELT_MEMBER(TBitBtn, BitBtn1);
    QUELT_MEMBER(TButton, Button1);
};

extern TForm2* Form2;

} // namespace quelt
