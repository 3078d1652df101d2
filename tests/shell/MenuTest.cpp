// The shared menu bar as the user meets it: the tree, captions, shortcuts,
// and the accessors windows reach its items through.

#include "AppFixture.h"

#include "InfoWnd.h"
#include "calculator/ControlWnd.h"
#include "framework/MenuBar.h"
#include "framework/QuitMenuItem.h"
#include "framework/RuntimeException.h"
#include "shared/Menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace {

using tamrix::ControlWnd;
using tamrix::InfoWnd;
using tamrix::Menu;

class MenuTreeTest : public AppFixture
{
};

struct MenuRow
{
    const char *parent; // nullptr: a top menu of the bar
    std::size_t place;
    const char *name;
    bool quits;
    const char *caption;
    bool visible;
    const char *shortcut;
    QKeySequence keys;
};

const MenuRow kMenuRows[] = {
    {nullptr, 0, "FileMenu", false, "File", true, "", {}},
    {"FileMenu", 0, "FileQuit", true, "Quit", true, "Cmd+Q", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    {"FileMenu", 1, "QuitItem", false, "", false, "", {}},
    {nullptr, 1, "EditMenu", false, "Edit", true, "", {}},
    {"EditMenu", 0, "EditUndo", false, "Undo", true, "Cmd+Z", QKeySequence(Qt::CTRL | Qt::Key_Z)},
    {"EditMenu", 1, "UntitledMenu1", false, "-", true, "", {}},
    {"EditMenu", 2, "EditCut", false, "Cut", true, "Cmd+X", QKeySequence(Qt::CTRL | Qt::Key_X)},
    {"EditMenu", 3, "EditCopy", false, "Copy", true, "Cmd+C", QKeySequence(Qt::CTRL | Qt::Key_C)},
    {"EditMenu", 4, "EditPaste", false, "Paste", true, "Cmd+V", QKeySequence(Qt::CTRL | Qt::Key_V)},
    {"EditMenu", 5, "EditClear", false, "", false, "", {}},
    {"EditMenu", 6, "UntitledMenu7", false, "", false, "", {}},
    {nullptr, 2, "WindowMenu", false, "Window", true, "", {}},
    {"WindowMenu", 0, "ControlMenuItem", false, "Control Window", true, "", {}},
    {"WindowMenu", 1, "InfoMenuItem", false, "Information Window", true, "", {}},
};

TEST_F(MenuTreeTest, EveryItemSitsInItsPlaceWithItsCaptionAndShortcut)
{
    auto bar = Menu::instance();
    for (const MenuRow &row : kMenuRows) {
        SCOPED_TRACE(row.name);
        auto parent = row.parent ? bar->Lookup(row.parent) : std::shared_ptr<fw::MenuItem>(bar);
        ASSERT_NE(parent, nullptr);
        auto item = parent->Item(row.place);
        EXPECT_EQ(item->Name(), row.name);
        EXPECT_EQ(bar->Lookup(row.name), item);
        EXPECT_EQ(dynamic_cast<fw::QuitMenuItem *>(item.get()) != nullptr, row.quits);
        EXPECT_EQ(item->Value(), row.caption);
        EXPECT_EQ(item->Visible(), row.visible);
        EXPECT_EQ(item->Shortcut(), row.shortcut);
        EXPECT_EQ(item->isSeparator(), std::string(row.name) == "UntitledMenu1");

        QAction *action = item->action();
        EXPECT_EQ(action->shortcut(), row.keys);
        EXPECT_EQ(action->isVisible(), row.visible);
        EXPECT_EQ(action->isSeparator(), item->isSeparator());
    }
}

TEST_F(MenuTreeTest, IsBuiltOnceAndShared)
{
    auto first = Menu::instance();
    auto second = Menu::instance();
    EXPECT_EQ(first, second);
    // A second build would have appended a second set of menus and items.
    ASSERT_EQ(first->Count(), 3u);
    EXPECT_EQ(first->Item(0)->Count(), 2u);
    EXPECT_EQ(first->Item(1)->Count(), 7u);
    EXPECT_EQ(first->Item(2)->Count(), 2u);
}

TEST_F(MenuTreeTest, WindowsShowTheTopMenusLeftToRight)
{
    auto info = InfoWnd::instance();
    auto control = ControlWnd::instance();
    for (const fw::Window *window : {static_cast<const fw::Window *>(info.get()),
                                     static_cast<const fw::Window *>(control.get())}) {
        SCOPED_TRACE(window->className());
        EXPECT_EQ(window->MenuBar(), Menu::instance());
        QMenuBar *view = window->widget()->menuBarView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisible());
        QStringList captions;
        for (QAction *top : view->actions())
            captions << top->text();
        EXPECT_EQ(captions, QStringList({"File", "Edit", "Window"}));
    }
}

// Each accessor by the name of the item it reaches.
template <class W>
std::vector<std::pair<const char *, std::function<std::shared_ptr<fw::MenuItem>(const W &)>>>
accessors()
{
    return {
        {"WindowMenu", [](const W &w) { return w.WindowMenu(); }},
        {"InfoMenuItem", [](const W &w) { return w.InfoMenuItem(); }},
        {"ControlMenuItem", [](const W &w) { return w.ControlMenuItem(); }},
        {"EditMenu", [](const W &w) { return w.EditMenu(); }},
        {"UntitledMenu7", [](const W &w) { return w.UntitledMenu7(); }},
        {"EditClear", [](const W &w) { return w.EditClear(); }},
        {"EditPaste", [](const W &w) { return w.EditPaste(); }},
        {"EditCopy", [](const W &w) { return w.EditCopy(); }},
        {"EditCut", [](const W &w) { return w.EditCut(); }},
        {"UntitledMenu1", [](const W &w) { return w.UntitledMenu1(); }},
        {"EditUndo", [](const W &w) { return w.EditUndo(); }},
        {"FileMenu", [](const W &w) { return w.FileMenu(); }},
        {"QuitItem", [](const W &w) { return w.QuitItem(); }},
        {"FileQuit", [](const W &w) { return w.FileQuit(); }},
    };
}

static_assert(std::is_same_v<decltype(std::declval<InfoWnd &>().FileQuit()),
                             std::shared_ptr<fw::QuitMenuItem>>);
static_assert(std::is_same_v<decltype(std::declval<ControlWnd &>().FileQuit()),
                             std::shared_ptr<fw::QuitMenuItem>>);

template <class W> void checkAccessors(W &window)
{
    const auto table = accessors<W>();
    ASSERT_EQ(table.size(), 14u);

    for (const auto &[name, get] : table)
        EXPECT_EQ(get(window), Menu::instance()->Lookup(name)) << name;
    EXPECT_NE(window.FileQuit(), nullptr);

    // An item the bar lacks is nothing, not an error.
    window.setMenuBar(std::make_shared<fw::MenuBar>());
    for (const auto &[name, get] : table)
        EXPECT_EQ(get(window), nullptr) << name;

    window.setMenuBar(nullptr);
    for (const auto &[name, get] : table)
        EXPECT_THROW(get(window), fw::NilObjectException) << name;

    // FileQuit must be a quit item; a plain item of that name is a cast error.
    auto bar = std::make_shared<fw::MenuBar>();
    auto plain = std::make_shared<fw::MenuItem>();
    plain->setName("FileQuit");
    bar->AddMenu(plain);
    window.setMenuBar(bar);
    EXPECT_THROW(window.FileQuit(), fw::IllegalCastException);
    EXPECT_EQ(window.QuitItem(), nullptr);
}

TEST_F(MenuTreeTest, InfoWindowAccessorsFollowItsMenuBar)
{
    auto info = InfoWnd::instance();
    checkAccessors(*info);
}

TEST_F(MenuTreeTest, ControlWindowAccessorsFollowItsMenuBar)
{
    auto control = ControlWnd::instance();
    checkAccessors(*control);
}

} // namespace
