// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/model/KindFactory.h"

#include "kit/kinds/TBevel.h"
#include "kit/kinds/TBitBtn.h"
#include "kit/kinds/TButton.h"
#include "kit/kinds/TCheckBox.h"
#include "kit/kinds/TComboBox.h"
#include "kit/kinds/TEdit.h"
#include "kit/kinds/TGroupBox.h"
#include "kit/kinds/TLabel.h"
#include "kit/kinds/TMainMenu.h"
#include "kit/kinds/TMenuItem.h"
#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TRadioButton.h"
#include "kit/kinds/TRadioGroup.h"
#include "kit/kinds/TShape.h"
#include "kit/kinds/TStringGrid.h"
#include "kit/kinds/TTabSheet.h"
#include "kit/model/Control.h"
#include "kit/model/TForm.h"
#include "kit/workarounds/AppendAction.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quelt {

namespace {

// Hangs the new item's action in the menu its parent stands for: the bar for a main menu, the
// submenu for another item. Under any other parent the item is made but appears in no menu.
std::unique_ptr<Control> createMenuItem(const desc::KindInfo& kind, Control& parent)
{
    auto item = std::make_unique<TMenuItem>(kind);
    QWidget* host = nullptr;
    if (auto* menu = dynamic_cast<TMainMenu*>(&parent))
        host = menu->bar();
    else if (auto* owner = dynamic_cast<TMenuItem*>(&parent))
        host = owner->subMenu(parent.form());
    // Appended at creation, so the menu shows its items in the order in which the description
    // lists them.
    if (host)
        workarounds::appendAction(*host, *item->action());
    return item;
}

// The cast is unchecked: the parent must be a TPageControl, which the caller has to ensure.
std::unique_ptr<Control> createPage(const desc::KindInfo& kind, Control& parent)
{
    // Made without a parent widget, as addPage puts it in place. The unique_ptr still owns it
    // until createChildren lets go.
    auto page = std::make_unique<TTabSheet>(kind, nullptr);
    static_cast<TPageControl&>(parent).addPage(page.get());
    return page;
}

// Drawn controls get no parent widget: their container paints them, and the form keeps the
// objects.
template <class T>
std::unique_ptr<Control> drawn(const desc::KindInfo& kind)
{
    return std::make_unique<T>(kind);
}

// Windowed controls are child widgets of the container that holds them.
template <class T>
std::unique_ptr<Control> windowed(const desc::KindInfo& kind, Control& parent)
{
    // The host can differ from the container's own widget: a form gives its surface, so that its
    // controls scroll with it.
    return std::make_unique<T>(kind, parent.childHost());
}

} // namespace

std::unique_ptr<Control> createControl(const desc::KindInfo& kind, Control& parent)
{
    using K = desc::KindId;
    // One entry per kind; the kind table decides which kinds a description may use.
    switch (kind.id) {
    case K::Shape: return drawn<TShape>(kind);
    case K::Label: return drawn<TLabel>(kind);
    case K::Bevel: return drawn<TBevel>(kind);
    case K::Button: return windowed<TButton>(kind, parent);
    case K::BitBtn: return windowed<TBitBtn>(kind, parent);
    case K::GroupBox: return windowed<TGroupBox>(kind, parent);
    case K::RadioGroup: return windowed<TRadioGroup>(kind, parent);
    case K::RadioButton: return windowed<TRadioButton>(kind, parent);
    case K::CheckBox: return windowed<TCheckBox>(kind, parent);
    case K::ComboBox: return windowed<TComboBox>(kind, parent);
    case K::Edit: return windowed<TEdit>(kind, parent);
    case K::PageControl: return windowed<TPageControl>(kind, parent);
    case K::TabSheet: return createPage(kind, parent);
    case K::StringGrid: return windowed<TStringGrid>(kind, parent);
    // Takes the parent's own widget, not its child host, because the bar belongs to the window's
    // layout and must not scroll with the controls.
    case K::MainMenu: return std::make_unique<TMainMenu>(kind, parent.widget());
    case K::MenuItem: return createMenuItem(kind, parent);
    case K::Form: return nullptr; // a window is the root, never a child
    }
    // Reached only by an id that no case names. The switch has no default, so a compiler can warn
    // when a new kind lacks its entry; createChildren reports a null as a kind that cannot be
    // built.
    return nullptr;
}

} // namespace quelt
