#pragma once

#include "ui/TForm.h"

namespace quelt {

class TButton;
class TEdit;
class TGroupBox;
class TPageControl;
class TStringGrid;
class TTabSheet;

// The memory card manager: one page per card slot; its buttons do nothing.
class TForm5 : public TForm {
public:
    explicit TForm5(Application* owner);

    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TTabSheet* TabSheet2 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button3 = nullptr;
    TButton* Button4 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TEdit* Edit1 = nullptr;
    TStringGrid* StringGrid1 = nullptr;
    TButton* Button5 = nullptr;
    TButton* Button6 = nullptr;
    TButton* Button7 = nullptr;
    TButton* Button8 = nullptr;
    TButton* Button9 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TEdit* Edit2 = nullptr;
    TStringGrid* StringGrid2 = nullptr;
    TButton* Button10 = nullptr;
    TButton* Button11 = nullptr;
    TButton* Button12 = nullptr;
};

extern TForm5* Form5;

} // namespace quelt
