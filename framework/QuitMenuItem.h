#pragma once

// QuitMenuItem: a menu item that quits the application with exit code 0 when
// chosen; it is always enabled.

#include "MenuItem.h"

namespace fw {

class QuitMenuItem : public MenuItem
{
  public:
    const char *className() const override { return "QuitMenuItem"; }
    void choose() override;
};

} // namespace fw
