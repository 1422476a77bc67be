object Form1: TForm1
  object TAdapterDefaultActions
  end
  object TDataModule [3]
  end
end
