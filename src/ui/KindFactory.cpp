#include "ui/KindFactory.h"

#include "ui/Control.h"
#include "ui/TForm.h"
#include "ui/kinds/TMainMenu.h"
#include "ui/kinds/TMenuItem.h"
#include "ui/kinds/TShape.h"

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

// One entry per kind; the kind table decides which kinds a description may use.
const std::map<std::string_view, Create>& factories()
{
    static const std::map<std::string_view, Create> table{
        {"TShape", [](const desc::KindInfo& k, Control&) { return std::make_unique<TShape>(k); }},
        {"TMainMenu", [](const desc::KindInfo& k, Control& parent) { return std::make_unique<TMainMenu>(k, parent.widget()); }},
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
