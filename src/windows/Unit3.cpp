// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windows/Unit3.h"

namespace quelt {

TForm3* Form3 = nullptr;

TForm3::TForm3(Application* owner) : TForm(owner) { build("TForm3"); }

} // namespace quelt
