#include "windows/Unit6.h"

#include "ui/kinds/TButton.h"
#include "ui/kinds/TCheckBox.h"
#include "ui/kinds/TComboBox.h"
#include "ui/kinds/TGroupBox.h"
#include "ui/kinds/TLabel.h"
#include "ui/kinds/TPageControl.h"
#include "ui/kinds/TRadioButton.h"
#include "ui/kinds/TRadioGroup.h"
#include "ui/kinds/TTabSheet.h"

namespace quelt {

TForm6* Form6 = nullptr;

TForm6::TForm6(Application* owner) : TForm(owner)
{
    build("TForm6",
          {member("PageControl1", PageControl1),
           member("TabSheet1", TabSheet1),
           member("Button1", Button1),
           member("Button2", Button2),
           member("CheckBox1", CheckBox1),
           member("CheckBox2", CheckBox2),
           member("RadioGroup1", RadioGroup1),
           member("RadioGroup2", RadioGroup2),
           member("RadioButton1", RadioButton1),
           member("RadioButton2", RadioButton2),
           member("RadioGroup4", RadioGroup4),
           member("ComboBox1", ComboBox1),
           member("Label1", Label1),
           member("Label2", Label2),
           member("Label3", Label3),
           member("Label4", Label4),
           member("Label5", Label5),
           member("Label6", Label6),
           member("GroupBox1", GroupBox1),
           member("RadioButton3", RadioButton3),
           member("RadioButton4", RadioButton4)},
          {});
}

} // namespace quelt
