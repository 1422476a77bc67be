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

#include <functional>
#include <map>

namespace quelt {

namespace {

using Create = std::function<std::unique_ptr<Control>(const desc::KindInfo&, Control& parent)>;

std::unique_ptr<Control> createMenuItem(const desc::KindInfo& kind, Control& parent)
{
    auto item = std::make_unique<TMenuItem>(kind);
    if (auto* menu = dynamic_cast<TMainMenu*>(&parent))
        menu->bar()->addAction(item->action());
    else if (auto* owner = dynamic_cast<TMenuItem*>(&parent))
        owner->subMenu(parent.form())->addAction(item->action());
    return item;
}

std::unique_ptr<Control> createPage(const desc::KindInfo& kind, Control& parent)
{
    auto page = std::make_unique<TTabSheet>(kind, nullptr);
    static_cast<TPageControl&>(parent).addPage(page.get());
    return page;
}

template <class T>
std::unique_ptr<Control> drawn(const desc::KindInfo& kind, Control&)
{
    return std::make_unique<T>(kind);
}

// Windowed controls are child widgets of the container that holds them.
template <class T>
std::unique_ptr<Control> windowed(const desc::KindInfo& kind, Control& parent)
{
    return std::make_unique<T>(kind, parent.childHost());
}

// One entry per kind; the kind table decides which kinds a description may use.
const std::map<std::string_view, Create>& factories()
{
    static const std::map<std::string_view, Create> table{
        {"TShape", drawn<TShape>},
        {"TLabel", drawn<TLabel>},
        {"TBevel", drawn<TBevel>},
        {"TButton", windowed<TButton>},
        {"TBitBtn", windowed<TBitBtn>},
        {"TGroupBox", windowed<TGroupBox>},
        {"TRadioGroup", windowed<TRadioGroup>},
        {"TRadioButton", windowed<TRadioButton>},
        {"TCheckBox", windowed<TCheckBox>},
        {"TComboBox", windowed<TComboBox>},
        {"TEdit", windowed<TEdit>},
        {"TPageControl", windowed<TPageControl>},
        {"TTabSheet", createPage},
        {"TStringGrid", windowed<TStringGrid>},
        {"TMainMenu",
         [](const desc::KindInfo& k, Control& parent) { return std::make_unique<TMainMenu>(k, parent.widget()); }},
        {"TMenuItem", createMenuItem},
    };
    return table;
}

} // namespace

std::unique_ptr<Control> createControl(const desc::KindInfo& kind, Control& parent)
{
    auto it = factories().find(kind.name);
    if (it == factories().end())
        return nullptr;
    return it->second(kind, parent);
}

} // namespace quelt
