object Form5: TForm5
  Left = 330
  Top = 153
  BorderIcons = [biSystemMenu, biHelp]
  BorderStyle = bsSingle
  Caption = 'quelt MemoryCard Manager'
  ClientHeight = 493
  ClientWidth = 358
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Icon.Data = {
    0000010003002020100001000400E80200003600000020200200010001003001
    00001E0300001010100001000400280100004E04000028000000200000004000
    0000010004000000000080020000000000000000000000000000000000000000
    0000000080000080000000808000800000008000800080800000C0C0C0008080
    80000000FF0000FF000000FFFF00FF000000FF00FF00FFFF0000FFFFFF000000
    0000000000000000000000000000000000000000000000000000000000000000
    0000000000000000000000000000000000000000000000000000009990000000
    00000000CCCCCC00000099999900000000000CCCCCCCCCCC0099999999000000
    000CCCCCCCCCCC00999999999900000000CCCCCCCCCC00999999999900000000
    0CCCCCCCCC0099999999990000000000CCCCCCCCC09999999999000000000000
    CCCCCCC0009999999900CC000000000CCCCCCC0FF099999900CCCCC00000000C
    CCCCC0FFF09999000CCCCCC00000000CCCCC0FFFFF0000FFF0CCCCC0000000CC
    CCCC0FFFFFFFFFFFF0CCCCCC000000CCCCC0FFFFFFFFFFFFFF0CCCCC000000CC
    CCC0FFFFFFFFFFFFFF0CCCCC000000CCCCC0FFFFFFFFFFFFFF0CCCCC000000CC
    CCC0FFFFFFFFFFFFFF0CCCCC000000CCCCCC0FFFFFFFFFFFF0CCCCCC0000000C
    EECC0FFFFFFFFFFFF0CCCCC00000000CCEECC0FFFFFFFFFF0CCCCCC00000000C
    CEECCC0FFFFFFFF0CCCCCCC000000000CCEECCC00FFFF00CCCCCCC0000000000
    CCCEECCCC0000CCCCCCCCC00000000000CCCEEECCCCCCCCCCCCCC00000000000
    00CCCEEECCCCCCCCCCCC000000000000000CCCCECCCCCCCCCCC0000000000000
    00000CCCCCCCCCCCC00000000000000000000000CCCCCC000000000000000000
    000000000000000000000000000000000000000000000000000000000000FFFF
    FFFFFFFFFFFFFFFFFFC7FFF03F03FF800401FE000001FC000001F8000003F000
    000FE000001FE000001FC000000FC000000FC000000F80000007800000078000
    0007800000078000000780000007C000000FC000000FC000000FE000001FE000
    001FF000003FF800007FFC0000FFFE0001FFFF8007FFFFF03FFFFFFFFFFF2800
    0000200000004000000001000100000000000001000000000000000000000000
    00000000000000000000FFFFFF00000000000000000000000038000000C40000
    030200000C02000030020000C00C00030030000400C000040300001C0C00003C
    3000007FF800007FF80000FFFC0000FFFC0000FFFC0000FFFC00007FF800007F
    F800003FF000001FE00000078000000000000000000000000000000000000000
    0000000000000000000000000000FFFFFFFFFFFFFFFFFFFFFFC7FFF03F03FF80
    0401FE000001FC000001F8000003F000000FE000001FE000001FC000000FC000
    000FC000000F800000078000000780000007800000078000000780000007C000
    000FC000000FC000000FE000001FE000001FF000003FF800007FFC0000FFFE00
    01FFFF8007FFFFF03FFFFFFFFFFF280000001000000020000000010004000000
    0000C00000000000000000000000000000000000000000000000000080000080
    000000808000800000008000800080800000C0C0C000808080000000FF0000FF
    000000FFFF00FF000000FF00FF00FFFF0000FFFFFF0000000000000000000000
    00000000000000000CCCC0000990000CCCCCC009999000CCC0000999900000CC
    0F09999000000CC0FF09900CC0000CC0FFF00F0CC0000CC0FFFFFF0CC0000CC0
    FFFFFF0CC00000EC0FFFF0CC000000CEC0000CCC0000000CECCCCCC000000000
    0CCCC000000000000000000000000000000000000000FFFF0000F8790000E000
    0000C00000008001000080070000000300000003000000030000000300008007
    000080070000C00F0000E01F0000F87F0000FFFF0000}
  PixelsPerInch = 96
  TextHeight = 13
  object PageControl1: TPageControl
    Left = 8
    Top = 8
    Width = 345
    Height = 449
    ActivePage = TabSheet2
    TabOrder = 0
    object TabSheet1: TTabSheet
      Caption = 'Card Slot 1'
      object Button3: TButton
        Left = 24
        Top = 8
        Width = 121
        Height = 25
        Caption = 'Load Existing Card...'
        TabOrder = 0
      end
      object Button4: TButton
        Left = 160
        Top = 8
        Width = 121
        Height = 25
        Caption = 'Create New Card...'
        Enabled = False
        TabOrder = 1
      end
      object GroupBox1: TGroupBox
        Left = 16
        Top = 40
        Width = 289
        Height = 337
        TabOrder = 2
        object Edit1: TEdit
          Left = 16
          Top = 16
          Width = 257
          Height = 21
          Enabled = False
          TabOrder = 0
        end
        object StringGrid1: TStringGrid
          Left = 16
          Top = 48
          Width = 257
          Height = 273
          ColCount = 3
          DefaultColWidth = 100
          DefaultRowHeight = 15
          FixedCols = 0
          FixedRows = 0
          GridLineWidth = 0
          ScrollBars = ssNone
          TabOrder = 1
        end
      end
      object Button5: TButton
        Left = 16
        Top = 392
        Width = 75
        Height = 25
        Caption = 'Erase Save'
        Enabled = False
        TabOrder = 3
      end
      object Button6: TButton
        Left = 104
        Top = 392
        Width = 97
        Height = 25
        Caption = 'Erase All Saves'
        Enabled = False
        TabOrder = 4
      end
      object Button7: TButton
        Left = 216
        Top = 392
        Width = 105
        Height = 25
        Caption = 'Copy to Other Slot'
        Enabled = False
        TabOrder = 5
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Card Slot 2'
      object Button8: TButton
        Left = 24
        Top = 8
        Width = 121
        Height = 25
        Caption = 'Load Existing Card...'
        TabOrder = 0
      end
      object Button9: TButton
        Left = 160
        Top = 8
        Width = 121
        Height = 25
        Caption = 'Create New Card...'
        Enabled = False
        TabOrder = 1
      end
      object GroupBox2: TGroupBox
        Left = 16
        Top = 40
        Width = 289
        Height = 337
        TabOrder = 2
        object Edit2: TEdit
          Left = 16
          Top = 16
          Width = 257
          Height = 21
          Enabled = False
          TabOrder = 0
        end
        object StringGrid2: TStringGrid
          Left = 16
          Top = 48
          Width = 257
          Height = 273
          ColCount = 3
          DefaultColWidth = 100
          DefaultRowHeight = 15
          FixedCols = 0
          FixedRows = 0
          GridLineWidth = 0
          ScrollBars = ssNone
          TabOrder = 1
        end
      end
      object Button10: TButton
        Left = 16
        Top = 392
        Width = 75
        Height = 25
        Caption = 'Erase Save'
        Enabled = False
        TabOrder = 3
      end
      object Button11: TButton
        Left = 104
        Top = 392
        Width = 97
        Height = 25
        Caption = 'Erase All Saves'
        Enabled = False
        TabOrder = 4
      end
      object Button12: TButton
        Left = 216
        Top = 392
        Width = 105
        Height = 25
        Caption = 'Copy to Other Slot'
        Enabled = False
        TabOrder = 5
      end
    end
  end
  object Button1: TButton
    Left = 184
    Top = 464
    Width = 75
    Height = 25
    Caption = 'OK'
    ModalResult = 1
    TabOrder = 1
  end
  object Button2: TButton
    Left = 272
    Top = 464
    Width = 75
    Height = 25
    Caption = 'Cancel'
    ModalResult = 1
    TabOrder = 2
  end
end
