#include "windows/Unit3.h"

#include "ui/kinds/TButton.h"
#include "ui/kinds/TLabel.h"

namespace quelt {

TForm3* Form3 = nullptr;

TForm3::TForm3(Application* owner) : TForm(owner)
{
    build("TForm3", {member("Label1", Label1), member("Button1", Button1)}, {});
}

} // namespace quelt
