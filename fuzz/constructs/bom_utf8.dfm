object Form1: TForm1
  Caption = 'café © 😀'#13#10'x'
end
