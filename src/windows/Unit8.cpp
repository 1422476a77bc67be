#include "windows/Unit8.h"

namespace quelt {

TForm8* Form8 = nullptr;

TForm8::TForm8(Application* owner) : TForm(owner)
{
    build("TForm8", {}, {});
}

} // namespace quelt
