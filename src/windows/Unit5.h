#pragma once

#include "ui/TForm.h"

namespace quelt {

// The memory card manager.
class TForm5 : public TForm {
public:
    explicit TForm5(Application* owner);
};

extern TForm5* Form5;

} // namespace quelt
