#include "windows/Unit4.h"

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

TForm4* Form4 = nullptr;

TForm4::TForm4(Application* owner) : TForm(owner)
{
    build("TForm4",
          {member("PageControl1", PageControl1),
           member("TabSheet1", TabSheet1),
           member("TabSheet2", TabSheet2),
           member("TabSheet3", TabSheet3),
           member("TabSheet4", TabSheet4),
           member("Label1", Label1),
           member("Label2", Label2),
           member("Label3", Label3),
           member("Label4", Label4),
           member("Label5", Label5),
           member("Button1", Button1),
           member("Button2", Button2),
           member("RadioGroup1", RadioGroup1),
           member("CheckBox3", CheckBox3),
           member("CheckBox2", CheckBox2),
           member("GroupBox1", GroupBox1),
           member("Label7", Label7),
           member("Label8", Label8),
           member("Label9", Label9),
           member("Label10", Label10),
           member("Label11", Label11),
           member("CheckBox1", CheckBox1),
           member("RadioGroup2", RadioGroup2),
           member("CheckBox4", CheckBox4),
           member("Label12", Label12),
           member("Label13", Label13),
           member("Label14", Label14),
           member("Label15", Label15),
           member("Label16", Label16),
           member("CheckBox6", CheckBox6),
           member("GroupBox2", GroupBox2),
           member("RadioButton1", RadioButton1),
           member("RadioButton2", RadioButton2),
           member("GroupBox3", GroupBox3),
           member("RadioButton3", RadioButton3),
           member("RadioButton4", RadioButton4),
           member("Label27", Label27),
           member("Label28", Label28),
           member("Label29", Label29),
           member("Label30", Label30),
           member("Label31", Label31),
           member("combo1", combo1),
           member("combo2", combo2),
           member("RadioButton5", RadioButton5)},
          {});
}

} // namespace quelt
