#pragma once

#include "ui/TForm.h"

namespace quelt {

class TButton;
class TLabel;

// The prompt for a CD in the CD-ROM drive; its OK button hides and re-shows it.
class TForm8 : public TForm {
public:
    explicit TForm8(Application* owner);

    TLabel* Label1 = nullptr;
    TButton* Button1 = nullptr;

    void Button1Click(Control* Sender);
};

extern TForm8* Form8;

} // namespace quelt
