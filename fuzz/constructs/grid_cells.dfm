object Form9: TForm9
  object StringGrid1: TStringGrid
    ColCount = 10000
    RowCount = 10000
  end
end
