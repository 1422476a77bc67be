// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/TButton.h"
#include "kit/kinds/TEdit.h"
#include "kit/kinds/TGroupBox.h"
#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TStringGrid.h"
#include "kit/kinds/TTabSheet.h"
#include "kit/model/TForm.h"

namespace quelt {

// The memory card manager: one page per card slot; its buttons do nothing.
class TForm5 : public TForm {
public:
    // Gives build() the description name "TForm5", an empty handler list and purpose names for the
    // two edits and two grids.
    explicit TForm5(Application* owner);

    QUELT_MEMBER(TPageControl, PageControl1);
    QUELT_MEMBER(TTabSheet, TabSheet1);
    QUELT_MEMBER(TTabSheet, TabSheet2);
    QUELT_MEMBER(TButton, Button1);
    QUELT_MEMBER(TButton, Button2);
    QUELT_MEMBER(TButton, Button3);
    QUELT_MEMBER(TButton, Button4);
    QUELT_MEMBER(TGroupBox, GroupBox1);
    // Edit1 and StringGrid1 belong to one slot, Edit2 and StringGrid2 to the other. Both pairs get
    // the same two purpose names, so only the page tells them apart.
    QUELT_MEMBER(TEdit, Edit1);
    QUELT_MEMBER(TStringGrid, StringGrid1);
    QUELT_MEMBER(TButton, Button5);
    QUELT_MEMBER(TButton, Button6);
    QUELT_MEMBER(TButton, Button7);
    QUELT_MEMBER(TButton, Button8);
    QUELT_MEMBER(TButton, Button9);
    QUELT_MEMBER(TGroupBox, GroupBox2);
    QUELT_MEMBER(TEdit, Edit2);
    QUELT_MEMBER(TStringGrid, StringGrid2);
    QUELT_MEMBER(TButton, Button10);
    QUELT_MEMBER(TButton, Button11);
    QUELT_MEMBER(TButton, Button12);
};

// Starts as null; buildWindowSet passes it to Application::buildWindow after Form4 and before
// Form6.
extern TForm5* Form5;

} // namespace quelt
