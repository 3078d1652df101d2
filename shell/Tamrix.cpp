#include "Tamrix.h"

#include "framework/Runtime.h"
#include "framework/Window.h"
#include "shared/WindowClassNames.h"

namespace tamrix {

bool Tamrix::ControlMenuItem_Action()
{
    fw::RuntimeImplicitInstance(kControlWndClass)->Show();
    return true;
}

bool Tamrix::InfoMenuItem_Action()
{
    fw::RuntimeImplicitInstance(kInfoWndClass)->Show();
    return true;
}

void Tamrix::Constructor() {}

bool Tamrix::IsEventImplemented(const std::string &eventName) const
{
    return fw::RuntimeIsEventHandled("Tamrix", eventName, true);
}

} // namespace tamrix
