object Form6: TForm6
  Left = 304
  Top = 172
  BorderIcons = [biSystemMenu, biHelp]
  BorderStyle = bsSingle
  Caption = 'quelt Sound Settings'
  ClientHeight = 401
  ClientWidth = 407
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
    Width = 393
    Height = 353
    ActivePage = TabSheet1
    TabOrder = 0
    object TabSheet1: TTabSheet
      Caption = 'General'
      object Label1: TLabel
        Left = 24
        Top = 184
        Width = 86
        Height = 13
        Caption = 'Performance Tips:'
      end
      object Label2: TLabel
        Left = 24
        Top = 208
        Width = 323
        Height = 13
        Caption = 'A high quality sound card and speakers is required to hear significant'
      end
      object Label3: TLabel
        Left = 24
        Top = 224
        Width = 342
        Height = 13
        Caption = 'improvement in audio quality with higher frequencies and 16-Bit Samples.'
      end
      object Label4: TLabel
        Left = 24
        Top = 248
        Width = 341
        Height = 13
        Caption = 'Selecting a lower frequency and using 8-bit samples greatly improves the'
      end
      object Label5: TLabel
        Left = 24
        Top = 264
        Width = 350
        Height = 13
        Caption = 'overall speed of emulation, and usually has little or no perceived difference'
      end
      object Label6: TLabel
        Left = 24
        Top = 280
        Width = 73
        Height = 13
        Caption = 'in audio quality.'
      end
      object CheckBox1: TCheckBox
        Left = 24
        Top = 8
        Width = 217
        Height = 17
        Caption = 'Enable Sound effects and music'
        State = cbChecked
        TabOrder = 0
      end
      object CheckBox2: TCheckBox
        Left = 24
        Top = 32
        Width = 185
        Height = 17
        Caption = 'Enable CD music (redbook audio)'
        State = cbChecked
        TabOrder = 1
      end
      object RadioGroup1: TRadioGroup
        Left = 16
        Top = 64
        Width = 361
        Height = 105
        Caption = 'Quality'
        TabOrder = 2
      end
      object RadioGroup2: TRadioGroup
        Left = 32
        Top = 80
        Width = 89
        Height = 57
        TabOrder = 3
      end
      object RadioButton1: TRadioButton
        Left = 40
        Top = 96
        Width = 73
        Height = 17
        Caption = 'Mono'
        TabOrder = 4
      end
      object RadioButton2: TRadioButton
        Left = 40
        Top = 112
        Width = 65
        Height = 17
        Caption = 'Stereo'
        Checked = True
        TabOrder = 5
        TabStop = True
      end
      object RadioGroup4: TRadioGroup
        Left = 240
        Top = 80
        Width = 121
        Height = 57
        Caption = 'Rate'
        TabOrder = 6
      end
      object ComboBox1: TComboBox
        Left = 248
        Top = 104
        Width = 105
        Height = 21
        ItemHeight = 13
        Items.Strings = (
          '8000 Hz'
          '11025 Hz'
          '16000 Hz'
          '22050 Hz'
          '44100 Hz')
        TabOrder = 7
        Text = '11025 Hz'
      end
      object GroupBox1: TGroupBox
        Left = 128
        Top = 80
        Width = 105
        Height = 57
        TabOrder = 8
        object RadioButton3: TRadioButton
          Left = 8
          Top = 8
          Width = 89
          Height = 25
          Caption = '8-Bit Samples'
          Checked = True
          TabOrder = 0
          TabStop = True
        end
        object RadioButton4: TRadioButton
          Left = 8
          Top = 32
          Width = 89
          Height = 17
          Caption = '16-Bit Samples'
          TabOrder = 1
        end
      end
    end
  end
  object Button1: TButton
    Left = 240
    Top = 368
    Width = 75
    Height = 25
    Caption = 'OK'
    ModalResult = 1
    TabOrder = 1
  end
  object Button2: TButton
    Left = 320
    Top = 368
    Width = 75
    Height = 25
    Caption = 'Cancel'
    ModalResult = 1
    TabOrder = 2
  end
end
