object Form1: TForm1
  A = 100.000000000000000000
  B = 1.5E3
  C = -0.25
  D = 2.5s
  E = 12.5c
  F = 45000.5d
  G = 1E-300
  H = 5s
  I = 12c
  J = 45000d
end
