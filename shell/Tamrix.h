#pragma once

// Tamrix: the application class. The one object carries the version data and
// the shared menu bar (set at start-up) and adds the Window menu's two
// commands, which the layer calls by item name: "Control Window" shows the
// calculator window, "Information Window" the information window.

#include "framework/Application.h"

namespace tamrix {

class Tamrix : public fw::Application
{
  public:
    const char *className() const override { return "Tamrix"; }

    bool ControlMenuItem_Action();
    bool InfoMenuItem_Action();
    void Constructor();

    bool IsEventImplemented(const std::string &eventName) const override;
};

} // namespace tamrix
