object Form1: TForm1
  DesignSize = (
    400
    300)
  Cells = (1 0 0 'Title' True bsDialog [a, b] (2 3) 1.5)
  Items.Strings = (
    'a'
    'b')
end
