#pragma once

// MenuBar: the root of a menu tree; its direct children are the top menus.
// One bar can serve several windows: each shows it at the top of its client
// area, and EnableMenuItems is raised on the window before a menu opens.

#include "MenuItem.h"

namespace fw {

class MenuBar : public MenuItem
{
  public:
    const char *className() const override { return "MenuBar"; }

    // Before a menu opens: items that are AutoEnabled are switched off so that
    // the active window's EnableMenuItems decides; Edit items follow the
    // focused text control.
    void prepareForMenus();
};

} // namespace fw
