#pragma once

// Menu: the program's one menu bar (File, Edit, Window), built on first use
// and shared by the application object and every window that shows a menu
// bar. Items are known everywhere by their names.

#include "framework/MenuBar.h"

#include <memory>

namespace tamrix {

class Menu : public fw::MenuBar
{
  public:
    // The shared instance; the first call builds it. A failed build leaves it
    // unset, so the next call builds the whole bar anew.
    static std::shared_ptr<Menu> instance();

    // Builds the three menus, in order.
    void Constructor();
    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // Window
};

namespace detail {
// Forgets the shared instance (tests only).
void resetMenu();
} // namespace detail

} // namespace tamrix
