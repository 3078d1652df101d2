#include "Tamrix.h"

#include "InfoWnd.h"
#include "calculator/ControlWnd.h"
#include "framework/Runtime.h"

namespace tamrix {

bool Tamrix::ControlMenuItem_Action()
{
    ControlWnd::instance()->Show();
    return true;
}

bool Tamrix::InfoMenuItem_Action()
{
    InfoWnd::instance()->Show();
    return true;
}

void Tamrix::Constructor() {}

bool Tamrix::IsEventImplemented(const std::string &eventName) const
{
    return fw::RuntimeIsEventHandled("Tamrix", eventName, true);
}

} // namespace tamrix
