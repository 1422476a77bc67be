// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windows/Unit2.h"

namespace quelt {

TForm2* Form2 = nullptr;

TForm2::TForm2(Application* owner) : TForm(owner)
{
    // The picture button shows the emblem and has no caption.
    build("TForm2", {}, {purpose(BitBtn1, QStringLiteral("Emblem"))});
}

} // namespace quelt
