#include "windows/PurposeNames.h"

#include "ui/kinds/TBitBtn.h"
#include "ui/kinds/TEdit.h"
#include "ui/kinds/TStringGrid.h"
#include "windows/Unit2.h"
#include "windows/Unit5.h"

namespace quelt {

void namePurposes()
{
    // The About window's picture button shows the emblem and has no caption.
    Form2->BitBtn1->setAccessibleName(QStringLiteral("Emblem"));
    // Each card slot's frame has no caption: its text box would show the card's
    // file and its grid the saves on the card.
    for (TEdit* edit : {Form5->Edit1, Form5->Edit2})
        edit->setAccessibleName(QStringLiteral("Memory card file"));
    for (TStringGrid* grid : {Form5->StringGrid1, Form5->StringGrid2})
        grid->setAccessibleName(QStringLiteral("Saves on the memory card"));
}

} // namespace quelt
