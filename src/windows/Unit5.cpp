#include "windows/Unit5.h"

#include "ui/kinds/TButton.h"
#include "ui/kinds/TEdit.h"
#include "ui/kinds/TGroupBox.h"
#include "ui/kinds/TPageControl.h"
#include "ui/kinds/TStringGrid.h"
#include "ui/kinds/TTabSheet.h"

namespace quelt {

TForm5* Form5 = nullptr;

TForm5::TForm5(Application* owner) : TForm(owner)
{
    build("TForm5",
          {member("PageControl1", PageControl1), member("TabSheet1", TabSheet1), member("TabSheet2", TabSheet2),
           member("Button1", Button1),           member("Button2", Button2),     member("Button3", Button3),
           member("Button4", Button4),           member("GroupBox1", GroupBox1), member("Edit1", Edit1),
           member("StringGrid1", StringGrid1),   member("Button5", Button5),     member("Button6", Button6),
           member("Button7", Button7),           member("Button8", Button8),     member("Button9", Button9),
           member("GroupBox2", GroupBox2),       member("Edit2", Edit2),         member("StringGrid2", StringGrid2),
           member("Button10", Button10),         member("Button11", Button11),   member("Button12", Button12)},
          {});
}

} // namespace quelt
