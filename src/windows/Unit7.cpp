// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windows/Unit7.h"

namespace quelt {

TForm7* Form7 = nullptr;

TForm7::TForm7(Application* owner) : TForm(owner) { build("TForm7"); }

} // namespace quelt
