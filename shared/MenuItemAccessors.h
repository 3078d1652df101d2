#pragma once

// MenuItemAccessors: the members through which a window that shows the shared
// menu bar reaches each of its fourteen items by name. Each call looks the
// item up afresh in the window's MenuBar; a window without a menu bar raises
// NilObjectException, an item not found yields nothing.

#include "framework/MenuBar.h"
#include "framework/QuitMenuItem.h"
#include "framework/RuntimeException.h"

#include <memory>
#include <string>

namespace tamrix {

template <class W> class MenuItemAccessors
{
  public:
    std::shared_ptr<fw::MenuItem> WindowMenu() const { return item("WindowMenu"); }
    std::shared_ptr<fw::MenuItem> InfoMenuItem() const { return item("InfoMenuItem"); }
    std::shared_ptr<fw::MenuItem> ControlMenuItem() const { return item("ControlMenuItem"); }
    std::shared_ptr<fw::MenuItem> EditMenu() const { return item("EditMenu"); }
    std::shared_ptr<fw::MenuItem> UntitledMenu7() const { return item("UntitledMenu7"); }
    std::shared_ptr<fw::MenuItem> EditClear() const { return item("EditClear"); }
    std::shared_ptr<fw::MenuItem> EditPaste() const { return item("EditPaste"); }
    std::shared_ptr<fw::MenuItem> EditCopy() const { return item("EditCopy"); }
    std::shared_ptr<fw::MenuItem> EditCut() const { return item("EditCut"); }
    std::shared_ptr<fw::MenuItem> UntitledMenu1() const { return item("UntitledMenu1"); }
    std::shared_ptr<fw::MenuItem> EditUndo() const { return item("EditUndo"); }
    std::shared_ptr<fw::MenuItem> FileMenu() const { return item("FileMenu"); }
    std::shared_ptr<fw::MenuItem> QuitItem() const { return item("QuitItem"); }
    std::shared_ptr<fw::QuitMenuItem> FileQuit() const
    {
        return item<fw::QuitMenuItem>("FileQuit");
    }

  private:
    template <class T = fw::MenuItem> std::shared_ptr<T> item(const std::string &name) const
    {
        auto bar = static_cast<const W &>(*this).MenuBar();
        if (!bar)
            throw fw::NilObjectException("the window has no menu bar to find '" + name + "' in");
        auto found = bar->Lookup(name);
        if (!found)
            return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(found);
        if (!typed)
            throw fw::IllegalCastException("the menu item '" + name +
                                           "' is not of the class asked for");
        return typed;
    }
};

// Enables an item reached through an accessor; nothing there is a nil object.
inline void enable(const std::shared_ptr<fw::MenuItem> &item, const char *name)
{
    if (!item)
        throw fw::NilObjectException(std::string("no menu item named '") + name + "'");
    item->setEnabled(true);
}

} // namespace tamrix
