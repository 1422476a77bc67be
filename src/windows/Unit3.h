#pragma once

#include "ui/TForm.h"

namespace quelt {

class TButton;
class TLabel;

// The notice that the help file cannot be found.
class TForm3 : public TForm {
public:
    explicit TForm3(Application* owner);

    TLabel* Label1 = nullptr;
    TButton* Button1 = nullptr;
};

extern TForm3* Form3;

} // namespace quelt
