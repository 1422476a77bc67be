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

// The graphics settings dialog: four pages of display options.
class TForm4 : public TForm {
public:
    // Builds by the name "TForm4" alone: unlike TForm1, it passes no click methods.
    explicit TForm4(Application* owner);

    // Controls on every page are direct members of the form, so code reaches them without going
    // through the page or group that holds them.
    QUELT_MEMBER(TPageControl, PageControl1);
    QUELT_MEMBER(TTabSheet, TabSheet1);
    QUELT_MEMBER(TTabSheet, TabSheet2);
    QUELT_MEMBER(TTabSheet, TabSheet3);
    QUELT_MEMBER(TTabSheet, TabSheet4);
    QUELT_MEMBER(TLabel, Label1);
    QUELT_MEMBER(TLabel, Label2);
    QUELT_MEMBER(TLabel, Label3);
    QUELT_MEMBER(TLabel, Label4);
    QUELT_MEMBER(TLabel, Label5);
    QUELT_MEMBER(TButton, Button1);
    QUELT_MEMBER(TButton, Button2);
    QUELT_MEMBER(TRadioGroup, RadioGroup1);
    QUELT_MEMBER(TCheckBox, CheckBox3);
    QUELT_MEMBER(TCheckBox, CheckBox2);
    QUELT_MEMBER(TGroupBox, GroupBox1);
    // Numbers have gaps: Label5 is followed by Label7 and Label16 by Label27, and there is no
    // CheckBox5. A name's number is therefore no count or index.
    QUELT_MEMBER(TLabel, Label7);
    QUELT_MEMBER(TLabel, Label8);
    QUELT_MEMBER(TLabel, Label9);
    QUELT_MEMBER(TLabel, Label10);
    QUELT_MEMBER(TLabel, Label11);
    QUELT_MEMBER(TCheckBox, CheckBox1);
    QUELT_MEMBER(TRadioGroup, RadioGroup2);
    QUELT_MEMBER(TCheckBox, CheckBox4);
    QUELT_MEMBER(TLabel, Label12);
    QUELT_MEMBER(TLabel, Label13);
    QUELT_MEMBER(TLabel, Label14);
    QUELT_MEMBER(TLabel, Label15);
    QUELT_MEMBER(TLabel, Label16);
    QUELT_MEMBER(TCheckBox, CheckBox6);
    QUELT_MEMBER(TGroupBox, GroupBox2);
    QUELT_MEMBER(TRadioButton, RadioButton1);
    QUELT_MEMBER(TRadioButton, RadioButton2);
    QUELT_MEMBER(TGroupBox, GroupBox3);
    QUELT_MEMBER(TRadioButton, RadioButton3);
    QUELT_MEMBER(TRadioButton, RadioButton4);
    QUELT_MEMBER(TLabel, Label27);
    QUELT_MEMBER(TLabel, Label28);
    QUELT_MEMBER(TLabel, Label29);
    QUELT_MEMBER(TLabel, Label30);
    QUELT_MEMBER(TLabel, Label31);
    // These two names are lower case and drop the "Box" of their type, unlike the other members
    // here.
    QUELT_MEMBER(TComboBox, combo1);
    QUELT_MEMBER(TComboBox, combo2);
    // Declared apart from the other four radio buttons, so a search for the whole set must reach
    // this line.
    QUELT_MEMBER(TRadioButton, RadioButton5);
};

// TForm1::Graphics1Click calls ShowModal() through this pointer with no null test, so it must be
// set before that command can run. The same instance serves each opening.
extern TForm4* Form4;

} // namespace quelt
