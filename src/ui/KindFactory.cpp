/*
 * Builds the control for one described kind under a given parent, with a switch on the kind's id
 * choosing how it is attached. Windowed kinds become child widgets of the parent's host, while
 * drawn kinds are built without reference to the parent. Pages and menu items are also entered
 * into their parent's own structure before they are returned. The caller owns the result, and the
 * parent must already exist.
 */
#include "ui/KindFactory.h"

#include "ui/Control.h"
#include "ui/TForm.h"
#include "ui/kinds/TBevel.h"
#include "ui/kinds/TBitBtn.h"
#include "ui/kinds/TButton.h"
#include "ui/kinds/TCheckBox.h"
#include "ui/kinds/TComboBox.h"
#include "ui/kinds/TEdit.h"
#include "ui/kinds/TGroupBox.h"
#include "ui/kinds/TLabel.h"
#include "ui/kinds/TMainMenu.h"
#include "ui/kinds/TMenuItem.h"
#include "ui/kinds/TPageControl.h"
#include "ui/kinds/TRadioButton.h"
#include "ui/kinds/TRadioGroup.h"
#include "ui/kinds/TShape.h"
#include "ui/kinds/TStringGrid.h"
#include "ui/kinds/TTabSheet.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quelt {

namespace {

std::unique_ptr<Control> createMenuItem(const desc::KindInfo& kind, Control& parent)
{
    auto item = std::make_unique<TMenuItem>(kind);
    // The parent decides where the action shows: on the bar itself or in the parent item's
    // submenu. Under a parent of another type the item is still returned, but its action is added
    // nowhere.
    if (auto* menu = dynamic_cast<TMainMenu*>(&parent))
        menu->bar()->addAction(item->action());
    else if (auto* owner = dynamic_cast<TMenuItem*>(&parent))
        owner->subMenu(parent.form())->addAction(item->action());
    return item;
}

std::unique_ptr<Control> createPage(const desc::KindInfo& kind, Control& parent)
{
    auto page = std::make_unique<TTabSheet>(kind, nullptr);
    // The cast is unchecked, so the parent must be a page control. It gets a plain pointer;
    // ownership stays with the returned one.
    static_cast<TPageControl&>(parent).addPage(page.get());
    return page;
}

template <class T>
std::unique_ptr<Control> drawn(const desc::KindInfo& kind)
{
    return std::make_unique<T>(kind);
}

// Windowed controls are child widgets of the container that holds them.
template <class T>
std::unique_ptr<Control> windowed(const desc::KindInfo& kind, Control& parent)
{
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
    case K::MainMenu: return std::make_unique<TMainMenu>(kind, parent.widget());
    case K::MenuItem: return createMenuItem(kind, parent);
    case K::Form: return nullptr; // a window is the root, never a child
    }
    // With no default label above, a compiler that checks enum switches can report a kind that was
    // left out.
    return nullptr;
}

} // namespace quelt
