// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windows/Unit8.h"

namespace quelt {

TForm8* Form8 = nullptr;

TForm8::TForm8(Application* owner) : TForm(owner) { build("TForm8", {QUELT_HANDLER(Button1Click)}); }

// OK does not end the showing (its ModalResult is 0): the prompt leaves the
// screen and comes straight back, in front and focused, inside the same
// showing; outside one it would come back as a window of its own.
void TForm8::Button1Click(Control*)
{
    if (!inModalShowing())
        return;
    Hide();
    Show();
}

} // namespace quelt
