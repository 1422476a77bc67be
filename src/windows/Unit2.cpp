#include "windows/Unit2.h"

namespace quelt {

TForm2* Form2 = nullptr;

TForm2::TForm2(Application* owner) : TForm(owner) { build("TForm2"); }

} // namespace quelt
