#pragma once

#include "ui/TForm.h"

namespace quelt {

// The motion video settings dialog.
class TForm7 : public TForm {
public:
    explicit TForm7(Application* owner);
};

extern TForm7* Form7;

} // namespace quelt
