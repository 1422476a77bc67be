#include "windows/Unit8.h"

#include "ui/kinds/TButton.h"
#include "ui/kinds/TLabel.h"

namespace quelt {

TForm8* Form8 = nullptr;

TForm8::TForm8(Application* owner) : TForm(owner)
{
    build("TForm8", {member("Label1", Label1), member("Button1", Button1)},
          {handler("Button1Click", &TForm8::Button1Click)});
}

// OK does not end the showing (its ModalResult is 0): the prompt leaves the
// screen and comes straight back, in front and focused, inside the same showing.
void TForm8::Button1Click(Control*)
{
    Hide();
    Show();
}

} // namespace quelt
