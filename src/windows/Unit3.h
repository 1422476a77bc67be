#pragma once

#include "ui/TForm.h"

namespace quelt {

// The notice that the help file cannot be found.
class TForm3 : public TForm {
public:
    explicit TForm3(Application* owner);
};

extern TForm3* Form3;

} // namespace quelt
