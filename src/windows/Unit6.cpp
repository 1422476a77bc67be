// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windows/Unit6.h"

namespace quelt {

TForm6* Form6 = nullptr;

TForm6::TForm6(Application* owner) : TForm(owner) { build("TForm6"); }

} // namespace quelt
