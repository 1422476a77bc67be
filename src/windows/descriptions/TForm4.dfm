object Form4: TForm4
  Left = 308
  Top = 165
  BorderIcons = [biSystemMenu, biHelp]
  BorderStyle = bsSingle
  Caption = 'quelt Graphics Settings'
  ClientHeight = 468
  ClientWidth = 406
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
  KeyPreview = True
  PixelsPerInch = 96
  TextHeight = 13
  object PageControl1: TPageControl
    Left = 8
    Top = 8
    Width = 393
    Height = 425
    ActivePage = TabSheet1
    TabOrder = 0
    object TabSheet1: TTabSheet
      Caption = 'Full Screen'
      object Label27: TLabel
        Left = 16
        Top = 308
        Width = 49
        Height = 13
        Caption = 'other way.'
      end
      object Label28: TLabel
        Left = 16
        Top = 294
        Width = 350
        Height = 13
        Caption = 'different ways, but they do not change the operation of the software in any'
      end
      object Label29: TLabel
        Left = 16
        Top = 280
        Width = 335
        Height = 13
        Caption = 'All of these options affect the quality and appearance of the graphics in'
      end
      object Label30: TLabel
        Left = 16
        Top = 256
        Width = 291
        Height = 13
        Caption = 'Each of these options can be enabled or disabled individually.'
      end
      object Label31: TLabel
        Left = 16
        Top = 232
        Width = 86
        Height = 13
        Caption = 'Performance Tips:'
      end
      object GroupBox2: TGroupBox
        Left = 8
        Top = 8
        Width = 369
        Height = 201
        TabOrder = 0
        object RadioButton1: TRadioButton
          Left = 16
          Top = 16
          Width = 161
          Height = 17
          Caption = 'Always display in full screen'
          TabOrder = 0
        end
        object RadioButton2: TRadioButton
          Left = 16
          Top = 40
          Width = 345
          Height = 17
          Caption = 'Only use full screen when I''ve switched to it by pressing ALT-ENTER'
          Checked = True
          TabOrder = 1
          TabStop = True
        end
        object GroupBox3: TGroupBox
          Left = 8
          Top = 64
          Width = 353
          Height = 129
          Caption = 'Display mode'
          TabOrder = 2
          object RadioButton3: TRadioButton
            Left = 8
            Top = 24
            Width = 265
            Height = 17
            Caption = 'Choose the best diaplay mode automatically'
            Checked = True
            TabOrder = 0
            TabStop = True
          end
          object RadioButton4: TRadioButton
            Left = 8
            Top = 48
            Width = 329
            Height = 17
            Caption = 'If a perfect match exists, use it.  Otherwise, use this display mode'
            TabOrder = 1
          end
          object combo1: TComboBox
            Left = 16
            Top = 96
            Width = 321
            Height = 21
            ItemHeight = 13
            Items.Strings = (
              '640x480 - 8 bit'
              '640x480 - 16 bit'
              '800x600 - 8 bit'
              '800x600 - 16 bit'
              '1024x768 - 8 bit'
              '1024x768 - 16 bit')
            TabOrder = 2
          end
          object RadioButton5: TRadioButton
            Left = 8
            Top = 72
            Width = 329
            Height = 17
            Caption = 'Always use this display mode'
            TabOrder = 3
          end
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Windowed Mode'
      object Label1: TLabel
        Left = 16
        Top = 96
        Width = 86
        Height = 13
        Caption = 'Performance Tips:'
      end
      object Label2: TLabel
        Left = 16
        Top = 120
        Width = 361
        Height = 13
        Caption = 'For the best performance, use Full Screen mode instead of Windowed mode.'
      end
      object Label3: TLabel
        Left = 16
        Top = 144
        Width = 360
        Height = 13
        Caption = 'Selecting "Don''t resize the window automatically", forces quelt to adjust the'
      end
      object Label4: TLabel
        Left = 16
        Top = 158
        Width = 337
        Height = 13
        Caption = 'display to your window size.  This is usually slower due to the extra work'
      end
      object Label5: TLabel
        Left = 16
        Top = 172
        Width = 326
        Height = 13
        Caption = 'involved in resizing the graphics, unless you make your window small.'
      end
      object RadioGroup1: TRadioGroup
        Left = 8
        Top = 8
        Width = 369
        Height = 73
        TabOrder = 0
      end
      object CheckBox3: TCheckBox
        Left = 24
        Top = 24
        Width = 217
        Height = 17
        Caption = 'Don''t resize the window automatically'
        TabOrder = 1
      end
      object CheckBox2: TCheckBox
        Left = 24
        Top = 48
        Width = 321
        Height = 17
        Caption = 'Remember the size and position of the window when restarting'
        TabOrder = 2
      end
    end
    object TabSheet3: TTabSheet
      Caption = '3D Hardware'
      object Label7: TLabel
        Left = 16
        Top = 96
        Width = 86
        Height = 13
        Caption = 'Performance Tips:'
      end
      object Label8: TLabel
        Left = 16
        Top = 120
        Width = 361
        Height = 13
        Caption = 'For the best performance, use Full Screen mode instead of Windowed mode.'
      end
      object Label9: TLabel
        Left = 16
        Top = 144
        Width = 360
        Height = 13
        Caption = 'Selecting "Don''t resize the window automatically", forces quelt to adjust the'
      end
      object Label10: TLabel
        Left = 16
        Top = 158
        Width = 337
        Height = 13
        Caption = 'display to your window size.  This is usually slower due to the extra work'
      end
      object Label11: TLabel
        Left = 16
        Top = 172
        Width = 326
        Height = 13
        Caption = 'involved in resizing the graphics, unless you make your window small.'
      end
      object GroupBox1: TGroupBox
        Left = 8
        Top = 24
        Width = 369
        Height = 65
        Caption = 'Display Adapter Selection'
        TabOrder = 1
      end
      object combo2: TComboBox
        Left = 32
        Top = 48
        Width = 249
        Height = 21
        ItemHeight = 13
        TabOrder = 0
        Text = 'Primary Direct3D Adapter'
      end
    end
    object TabSheet4: TTabSheet
      Caption = 'Advanced'
      object Label12: TLabel
        Left = 16
        Top = 96
        Width = 86
        Height = 13
        Caption = 'Performance Tips:'
      end
      object Label13: TLabel
        Left = 16
        Top = 120
        Width = 291
        Height = 13
        Caption = 'Each of these options can be enabled or disabled individually.'
      end
      object Label14: TLabel
        Left = 16
        Top = 144
        Width = 335
        Height = 13
        Caption = 'All of these options affect the quality and appearance of the graphics in'
      end
      object Label15: TLabel
        Left = 16
        Top = 158
        Width = 350
        Height = 13
        Caption = 'different ways, but they do not change the operation of the software in any'
      end
      object Label16: TLabel
        Left = 16
        Top = 172
        Width = 49
        Height = 13
        Caption = 'other way.'
      end
      object CheckBox1: TCheckBox
        Left = 24
        Top = 24
        Width = 217
        Height = 17
        Caption = 'Don''t resize the window automatically'
        TabOrder = 0
      end
      object RadioGroup2: TRadioGroup
        Left = 8
        Top = 8
        Width = 369
        Height = 73
        TabOrder = 1
      end
      object CheckBox4: TCheckBox
        Left = 24
        Top = 48
        Width = 321
        Height = 17
        Caption = 'Limit Maximum Speed (no effect on slow machines)'
        TabOrder = 2
      end
      object CheckBox6: TCheckBox
        Left = 24
        Top = 24
        Width = 321
        Height = 17
        Caption = 'Enable Gouraud Textured Polygons (slower, better quality)'
        TabOrder = 3
      end
    end
  end
  object Button1: TButton
    Left = 248
    Top = 440
    Width = 75
    Height = 25
    Caption = 'OK'
    ModalResult = 1
    TabOrder = 1
  end
  object Button2: TButton
    Left = 328
    Top = 440
    Width = 75
    Height = 25
    Caption = 'Cancel'
    ModalResult = 1
    TabOrder = 2
  end
end
