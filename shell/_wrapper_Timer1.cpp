#include "_wrapper_Timer1.h"

#include "framework/Window.h"

namespace tamrix {

void _wrapper_Timer1::SetWindow(const std::shared_ptr<fw::Window> &window)
{
    ownerWindow = std::make_unique<fw::WeakRef>(window);
}

std::shared_ptr<fw::Window> _wrapper_Timer1::Window() const
{
    if (!ownerWindow)
        return nullptr;
    return std::dynamic_pointer_cast<fw::Window>(ownerWindow->Value());
}

} // namespace tamrix
