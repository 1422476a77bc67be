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

// The sound settings dialog.
class TForm6 : public TForm {
public:
    explicit TForm6(Application* owner);

    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TCheckBox* CheckBox2 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TRadioGroup* RadioGroup4 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TRadioButton* RadioButton3 = nullptr;
    TRadioButton* RadioButton4 = nullptr;
};

extern TForm6* Form6;

} // namespace quelt
