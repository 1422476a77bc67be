#include "windows/Unit2.h"

#include "ui/kinds/TBevel.h"
#include "ui/kinds/TBitBtn.h"
#include "ui/kinds/TButton.h"
#include "ui/kinds/TGroupBox.h"
#include "ui/kinds/TLabel.h"

namespace quelt {

TForm2* Form2 = nullptr;

TForm2::TForm2(Application* owner) : TForm(owner)
{
    build("TForm2",
          {member("Bevel1", Bevel1), member("GroupBox1", GroupBox1), member("Label1", Label1), member("Label2", Label2),
           member("Label3", Label3), member("Label4", Label4), member("Label5", Label5), member("Label6", Label6),
           member("BitBtn1", BitBtn1), member("Button1", Button1)},
          {});
}

} // namespace quelt
