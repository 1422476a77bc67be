/*
 * Declares the motion video settings dialog, with its controls as plain pointers to types that are
 * only forward-declared here.
 */
#pragma once

#include "ui/TForm.h"

namespace quelt {

// Enough for pointers; code that uses a control through one of them must include that control's
// own header.
class TButton;
class TCheckBox;
class TGroupBox;
class TLabel;
class TPageControl;
class TRadioButton;
class TTabSheet;

// The motion video settings dialog.
class TForm7 : public TForm {
public:
    explicit TForm7(Application* owner);

    // The null defaults are set before the constructor's body calls build.
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TCheckBox* CheckBox2 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TGroupBox* GroupBox3 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TGroupBox* GroupBox4 = nullptr;
    TRadioButton* RadioButton3 = nullptr;
    TRadioButton* RadioButton4 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
};

// Null until the window set is built; MotionVideo1Click dereferences it.
extern TForm7* Form7;

} // namespace quelt
