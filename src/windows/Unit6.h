#pragma once

#include "ui/TForm.h"

namespace quelt {

// The sound settings dialog.
class TForm6 : public TForm {
public:
    explicit TForm6(Application* owner);
};

extern TForm6* Form6;

} // namespace quelt
