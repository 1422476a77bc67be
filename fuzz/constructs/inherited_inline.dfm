inherited Form1: TForm1 [0]
  inline Frame1: TFrame1 [2]
    inherited Label1: TLabel [0]
      Caption = 'x'
    end
  end
end
