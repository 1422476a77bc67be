#pragma once

#include "ui/TForm.h"

namespace quelt {

// The graphics settings dialog.
class TForm4 : public TForm {
public:
    explicit TForm4(Application* owner);
};

extern TForm4* Form4;

} // namespace quelt
