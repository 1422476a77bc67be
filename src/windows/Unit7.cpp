#include "windows/Unit7.h"

#include "ui/kinds/TButton.h"
#include "ui/kinds/TCheckBox.h"
#include "ui/kinds/TGroupBox.h"
#include "ui/kinds/TLabel.h"
#include "ui/kinds/TPageControl.h"
#include "ui/kinds/TRadioButton.h"
#include "ui/kinds/TTabSheet.h"

namespace quelt {

TForm7* Form7 = nullptr;

TForm7::TForm7(Application* owner) : TForm(owner)
{
    build("TForm7",
          {member("PageControl1", PageControl1),
           member("TabSheet1", TabSheet1),
           member("Button1", Button1),
           member("Button2", Button2),
           member("GroupBox1", GroupBox1),
           member("CheckBox1", CheckBox1),
           member("CheckBox2", CheckBox2),
           member("GroupBox2", GroupBox2),
           member("GroupBox3", GroupBox3),
           member("RadioButton1", RadioButton1),
           member("RadioButton2", RadioButton2),
           member("GroupBox4", GroupBox4),
           member("RadioButton3", RadioButton3),
           member("RadioButton4", RadioButton4),
           member("Label1", Label1),
           member("Label2", Label2),
           member("Label3", Label3),
           member("Label4", Label4),
           member("Label5", Label5),
           member("Label6", Label6),
           member("Label7", Label7)},
          {});
}

} // namespace quelt
