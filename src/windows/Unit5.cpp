#include "windows/Unit5.h"

namespace quelt {

TForm5* Form5 = nullptr;

TForm5::TForm5(Application* owner) : TForm(owner) { build("TForm5"); }

} // namespace quelt
