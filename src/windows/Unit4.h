#pragma once

#include "ui/TForm.h"

namespace quelt {

class TButton;
class TCheckBox;
class TComboBox;
class TGroupBox;
class TLabel;
class TPageControl;
class TRadioButton;
class TRadioGroup;
class TTabSheet;

// The graphics settings dialog: four pages of display options.
class TForm4 : public TForm {
public:
    explicit TForm4(Application* owner);

    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TTabSheet* TabSheet2 = nullptr;
    TTabSheet* TabSheet3 = nullptr;
    TTabSheet* TabSheet4 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TCheckBox* CheckBox3 = nullptr;
    TCheckBox* CheckBox2 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label11 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TCheckBox* CheckBox4 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label13 = nullptr;
    TLabel* Label14 = nullptr;
    TLabel* Label15 = nullptr;
    TLabel* Label16 = nullptr;
    TCheckBox* CheckBox6 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TGroupBox* GroupBox3 = nullptr;
    TRadioButton* RadioButton3 = nullptr;
    TRadioButton* RadioButton4 = nullptr;
    TLabel* Label27 = nullptr;
    TLabel* Label28 = nullptr;
    TLabel* Label29 = nullptr;
    TLabel* Label30 = nullptr;
    TLabel* Label31 = nullptr;
    TComboBox* combo1 = nullptr;
    TComboBox* combo2 = nullptr;
    TRadioButton* RadioButton5 = nullptr;
};

extern TForm4* Form4;

} // namespace quelt
