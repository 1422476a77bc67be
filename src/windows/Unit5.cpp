// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windows/Unit5.h"

namespace quelt {

TForm5* Form5 = nullptr;

TForm5::TForm5(Application* owner) : TForm(owner)
{
    // Each card slot's frame has no caption: its text box would show the card's
    // file and its grid the saves on the card.
    build("TForm5", {},
          {purpose(Edit1, QStringLiteral("Memory card file")), purpose(Edit2, QStringLiteral("Memory card file")),
           purpose(StringGrid1, QStringLiteral("Saves on the memory card")),
           purpose(StringGrid2, QStringLiteral("Saves on the memory card"))});
}

} // namespace quelt
