// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/TButton.h"
#include "kit/kinds/TCheckBox.h"
#include "kit/kinds/TComboBox.h"
#include "kit/kinds/TGroupBox.h"
#include "kit/kinds/TLabel.h"
#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TRadioButton.h"
#include "kit/kinds/TRadioGroup.h"
#include "kit/kinds/TTabSheet.h"
#include "kit/model/TForm.h"

namespace quelt {

// The sound settings dialog.
class TForm6 : public TForm {
public:
    // Passes build() only the description name. With no handler list, no control here is tied to a
    // method of this class, and with no purpose names nothing overrides what the build itself
    // names the controls.
    explicit TForm6(Application* owner);

    QUELT_MEMBER(TPageControl, PageControl1);
    QUELT_MEMBER(TTabSheet, TabSheet1);
    QUELT_MEMBER(TButton, Button1);
    QUELT_MEMBER(TButton, Button2);
    QUELT_MEMBER(TCheckBox, CheckBox1);
    QUELT_MEMBER(TCheckBox, CheckBox2);
    QUELT_MEMBER(TRadioGroup, RadioGroup1);
    QUELT_MEMBER(TRadioGroup, RadioGroup2);
    QUELT_MEMBER(TRadioButton, RadioButton1);
    QUELT_MEMBER(TRadioButton, RadioButton2);
    // The numbering goes from RadioGroup2 straight to RadioGroup4; there is no RadioGroup3 member.
    QUELT_MEMBER(TRadioGroup, RadioGroup4);
    QUELT_MEMBER(TComboBox, ComboBox1);
    QUELT_MEMBER(TLabel, Label1);
    QUELT_MEMBER(TLabel, Label2);
    QUELT_MEMBER(TLabel, Label3);
    QUELT_MEMBER(TLabel, Label4);
    QUELT_MEMBER(TLabel, Label5);
    QUELT_MEMBER(TLabel, Label6);
    QUELT_MEMBER(TGroupBox, GroupBox1);
    QUELT_MEMBER(TRadioButton, RadioButton3);
    QUELT_MEMBER(TRadioButton, RadioButton4);
};

// Starts as null; buildWindowSet passes it to Application::buildWindow after Form5 and before
// Form7.
extern TForm6* Form6;

} // namespace quelt
