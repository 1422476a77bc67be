object Form1: TForm1
  Caption = '© 2024'
end
