// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windows/Unit4.h"

namespace quelt {

TForm4* Form4 = nullptr;

TForm4::TForm4(Application* owner) : TForm(owner) { build("TForm4"); }

} // namespace quelt
