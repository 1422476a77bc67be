object Form1: TForm1
  Panels = <
    item
      Width = 50
    end
    item [1]
      Text = 'b'
      Sub = <>
    end>
  Empty = <>
end
