#pragma once

#include "ui/TForm.h"

namespace quelt {

class TBevel;
class TBitBtn;
class TButton;
class TGroupBox;
class TLabel;

// The About dialog: the emblem on a picture button, version, notices and OK.
class TForm2 : public TForm {
public:
    explicit TForm2(Application* owner);

    TBevel* Bevel1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TButton* Button1 = nullptr;
};

extern TForm2* Form2;

} // namespace quelt
