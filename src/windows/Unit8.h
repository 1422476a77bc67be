#pragma once

#include "ui/TForm.h"

namespace quelt {

// The prompt for a CD in the CD-ROM drive.
class TForm8 : public TForm {
public:
    explicit TForm8(Application* owner);
};

extern TForm8* Form8;

} // namespace quelt
