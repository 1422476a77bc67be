// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/TButton.h"
#include "kit/kinds/TLabel.h"
#include "kit/model/TForm.h"

namespace quelt {

// The notice that the help file cannot be found.
class TForm3 : public TForm {
public:
    explicit TForm3(Application* owner);

    QUELT_MEMBER(TLabel, Label1);
    QUELT_MEMBER(TButton, Button1);
};

extern TForm3* Form3;

} // namespace quelt
