// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "probe/ProbeForm.h"

#include <string>

namespace quelt::test {

// A window with one of each kind of control the keys act on, for the key
// router's tests. Tab stops in order: Button1, Button2, Edit1, Radio2,
// Check1, Check2, Pages (showing Page2), PCheck, PButton2.
inline const std::string& samplerText()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The text continues the header's property lines, hence the two-space indent of its first
    // objects. TabOrder, not the order of the text, sets the sequence: Edit1 is written first but
    // has 2, after Button1 with 0 and Button2 with 1. Button3 has 5 but is disabled, so Tab goes
    // from Check2 with 4 to Pages with 6. The doubled ampersand in 'Fish && Chips' stands for a
    // literal one and gives no access key.
    static const std::string text = probe::formHeader("Probe", "TProbe",
                                                      "  Left = 100\n  Top = 80\n  BorderStyle = bsSingle\n"
                                                      "  BorderIcons = [biSystemMenu, biHelp]\n"
                                                      "  ClientWidth = 400\n  ClientHeight = 320\n") +
                                    R"(  object Label1: TLabel
    Left = 300
    Top = 8
    Caption = '&Label'
    FocusControl = Edit1
  end
  object Edit1: TEdit
    Left = 8
    Top = 8
    Width = 200
    TabOrder = 2
  end
  object Button1: TButton
    Left = 8
    Top = 40
    Caption = '&Alpha'
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 100
    Top = 40
    Caption = 'Fish && Chips'
    TabOrder = 1
    OnClick = Button2Click
  end
  object Group1: TGroupBox
    Left = 8
    Top = 72
    Width = 200
    Height = 100
    Caption = '&Group'
    TabOrder = 3
    object Radio1: TRadioButton
      Left = 8
      Top = 16
      Caption = 'Radio &one'
      TabOrder = 0
    end
    object Radio2: TRadioButton
      Left = 8
      Top = 40
      Caption = 'Radio two'
      Checked = True
      TabOrder = 1
      TabStop = True
    end
    object Check1: TCheckBox
      Left = 8
      Top = 64
      Caption = '&Check'
      TabOrder = 2
    end
  end
  object Check2: TCheckBox
    Left = 220
    Top = 80
    Width = 150
    Caption = 'Space & bar'
    TabOrder = 4
  end
  object Button3: TButton
    Left = 220
    Top = 120
    Caption = '&Disabled'
    Enabled = False
    TabOrder = 5
  end
  object Pages: TPageControl
    Left = 8
    Top = 180
    Width = 380
    Height = 120
    ActivePage = Page2
    TabOrder = 6
    object Page1: TTabSheet
      Caption = 'One'
      object PButton1: TButton
        Left = 8
        Top = 8
        Caption = 'P&1'
      end
    end
    object Page2: TTabSheet
      Caption = 'Two'
      object PCheck: TCheckBox
        Left = 8
        Top = 8
        Caption = 'P2 check'
      end
      object PButton2: TButton
        Left = 120
        Top = 8
        Caption = 'P2'
      end
    end
  end
end
)";
    return text;
}

inline probe::ProbeForm::Declares samplerDeclares()
{
    // Has to stay in step with samplerText(): the class name is the one in its header, the second
    // list names each object of the text, nested ones such as PButton1 on the hidden Page1
    // included, and the third holds the two names its OnClick lines use. An object renamed in one
    // place needs the same change in the other.
    return {"TProbe",
            {"Label1", "Edit1", "Button1", "Button2", "Group1", "Radio1", "Radio2", "Check1", "Check2", "Button3",
             "Pages", "Page1", "PButton1", "Page2", "PCheck", "PButton2"},
            {"Button1Click", "Button2Click"}};
}

} // namespace quelt::test
