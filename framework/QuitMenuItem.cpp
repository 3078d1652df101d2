#include "QuitMenuItem.h"

#include "Runtime.h"

namespace fw {

void QuitMenuItem::choose()
{
    Quit(0);
}

} // namespace fw
