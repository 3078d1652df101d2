#include "Menu.h"

#include "framework/QuitMenuItem.h"

#include <optional>
#include <span>

namespace tamrix {

namespace {

enum class ItemClass
{
    MenuItem,
    QuitMenuItem
};

// One item of the bar, in building order. A top menu has no parent.
struct MenuRow
{
    const char *parent;
    const char *Name;
    ItemClass itemClass;
    const char *Value;
    bool AutoEnabled;
    bool Visible;
    std::optional<const char *> Shortcut; // not set at all when empty
};

constexpr MenuRow kFileRows[] = {
    {nullptr, "FileMenu", ItemClass::MenuItem, "File", false, true, ""},
    {"FileMenu", "FileQuit", ItemClass::QuitMenuItem, "Quit", true, true, "Cmd+Q"},
    {"FileMenu", "QuitItem", ItemClass::MenuItem, "", false, false, ""},
};

constexpr MenuRow kEditRows[] = {
    {nullptr, "EditMenu", ItemClass::MenuItem, "Edit", false, true, ""},
    {"EditMenu", "EditUndo", ItemClass::MenuItem, "Undo", false, true, "Cmd+Z"},
    {"EditMenu", "UntitledMenu1", ItemClass::MenuItem, "-", false, true, std::nullopt},
    {"EditMenu", "EditCut", ItemClass::MenuItem, "Cut", false, true, "Cmd+X"},
    {"EditMenu", "EditCopy", ItemClass::MenuItem, "Copy", false, true, "Cmd+C"},
    {"EditMenu", "EditPaste", ItemClass::MenuItem, "Paste", false, true, "Cmd+V"},
    {"EditMenu", "EditClear", ItemClass::MenuItem, "", false, false, ""},
    {"EditMenu", "UntitledMenu7", ItemClass::MenuItem, "", false, false, ""},
};

constexpr MenuRow kWindowRows[] = {
    {nullptr, "WindowMenu", ItemClass::MenuItem, "Window", false, true, ""},
    {"WindowMenu", "ControlMenuItem", ItemClass::MenuItem, "Control Window", true, true, ""},
    {"WindowMenu", "InfoMenuItem", ItemClass::MenuItem, "Information Window", true, true, ""},
};

std::shared_ptr<Menu> &sharedInstance()
{
    static std::shared_ptr<Menu> menu;
    return menu;
}

// Each item is complete before it joins its menu; each top menu is in the bar
// before its first entry is made.
void build(Menu &bar, std::span<const MenuRow> rows)
{
    for (const MenuRow &row : rows) {
        std::shared_ptr<fw::MenuItem> item;
        if (row.itemClass == ItemClass::QuitMenuItem)
            item = std::make_shared<fw::QuitMenuItem>();
        else
            item = std::make_shared<fw::MenuItem>();
        item->setName(row.Name);
        item->setAutoEnabled(row.AutoEnabled);
        item->setValue(row.Value);
        item->setVisible(row.Visible);
        if (row.Shortcut)
            item->setShortcut(*row.Shortcut);
        if (!row.parent)
            bar.AddMenu(item);
        else
            bar.Child(row.parent)->AddMenu(item);
    }
}

} // namespace

std::shared_ptr<Menu> Menu::instance()
{
    auto &shared = sharedInstance();
    if (!shared) {
        auto built = std::make_shared<Menu>();
        built->Constructor();
        shared = std::move(built);
    }
    return shared;
}

void Menu::Constructor()
{
    Untitled0();
    Untitled1();
    Untitled2();
}

void Menu::Untitled0()
{
    build(*this, kFileRows);
}

void Menu::Untitled1()
{
    build(*this, kEditRows);
}

void Menu::Untitled2()
{
    build(*this, kWindowRows);
}

namespace detail {

void resetMenu()
{
    sharedInstance().reset();
}

} // namespace detail

} // namespace tamrix
