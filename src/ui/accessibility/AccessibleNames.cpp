/*
 * Gives fields their accessible names in two passes. The first walks the control tree once,
 * gathers fields and frames, and names a still unnamed field after the smallest frame around it,
 * comparing bounds only within one page or the window itself. The second applies the purpose names
 * handed in by the caller, which replace whatever the first pass set.
 */
#include "ui/accessibility/AccessibleNames.h"

#include "ui/Control.h"
#include "ui/Mnemonic.h"
#include "ui/TForm.h"
#include "ui/accessibility/ContainerAccessible.h"
#include "ui/kinds/TGroupBox.h"
#include "ui/kinds/TTabSheet.h"

#include <QWidget>

namespace quelt {

namespace {

// Where a control lies among the controls of its page (or of the window,
// off the pages): the page and the bounds in its coordinates.
struct Placement {
    const Control* space = nullptr;
    QRect bounds;
};

// Adds up the parents' offsets until it meets a page or the window, whose own position is left
// out. A field at (10, 20) in a panel at (100, 50) on a page gets (110, 70).
Placement placementOf(const Control& c)
{
    Placement p{c.parentControl(), c.bounds()};
    while (p.space && !dynamic_cast<const TTabSheet*>(p.space) && !dynamic_cast<const TForm*>(p.space)) {
        p.bounds.translate(p.space->bounds().topLeft());
        p.space = p.space->parentControl();
    }
    return p;
}

void collect(Control& c, std::vector<Control*>& fields, std::vector<const TGroupBox*>& frames)
{
    for (Control* child : c.childControls()) {
        const desc::KindId kind = child->kindId();
        if (kind == desc::KindId::ComboBox || kind == desc::KindId::Edit || kind == desc::KindId::StringGrid)
            fields.push_back(child);
        else if (auto* frame = isFrame(*child) ? dynamic_cast<const TGroupBox*>(child) : nullptr)
            frames.push_back(frame);
        // Fields and frames are entered too, so frames nested in frames are found.
        collect(*child, fields, frames);
    }
}

void nameFieldsByFrames(TForm& form)
{
    std::vector<Control*> fields;
    std::vector<const TGroupBox*> frames;
    collect(form, fields, frames);
    for (Control* field : fields) {
        QWidget* w = field->widget();
        if (!w || !w->accessibleName().isEmpty())
            continue;
        const Placement at = placementOf(*field);
        const TGroupBox* innermost = nullptr;
        int area = 0;
        for (const TGroupBox* frame : frames) {
            const Placement f = placementOf(*frame);
            const int a = f.bounds.width() * f.bounds.height();
            // Of two frames of 200 x 100 and 80 x 40 that both hold the field, the second wins
            // with 3200 against 20000; at equal areas the first one found stays.
            if (f.space == at.space && f.bounds.contains(at.bounds) && (!innermost || a < area)) {
                innermost = frame;
                area = a;
            }
        }
        // A frame without a caption names nothing; the window names such a field by its purpose.
        if (innermost)
            w->setAccessibleName(shownCaption(innermost->caption()));
    }
}

} // namespace

void nameForAssistiveTechnology(TForm& form, const std::vector<PurposeName>& purposes)
{
    nameFieldsByFrames(form);
    for (const PurposeName& p : purposes)
        if (Control* c = p.control(); c && c->widget())
            c->widget()->setAccessibleName(p.name);
}

} // namespace quelt
