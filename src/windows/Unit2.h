#pragma once

#include "ui/TForm.h"

namespace quelt {

// The About dialog.
class TForm2 : public TForm {
public:
    explicit TForm2(Application* owner);
};

extern TForm2* Form2;

} // namespace quelt
