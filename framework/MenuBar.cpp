#include "MenuBar.h"

#include "Application.h"
#include "QuitMenuItem.h"
#include "Runtime.h"
#include "detail/EditActions.h"

namespace fw {

namespace {

void prepare(MenuItem &item, const Application *app)
{
    for (std::size_t i = 0; i < item.Count(); ++i) {
        auto child = item.Item(i);
        if (dynamic_cast<QuitMenuItem *>(child.get()))
            child->setEnabled(true);
        else if (detail::isEditItem(child->Name()) && !(app && app->hasMenuHandler(child->Name())))
            child->setEnabled(detail::canEdit(child->Name()));
        else if (child->AutoEnabled())
            child->setEnabled(false);
        prepare(*child, app);
    }
}

} // namespace

void MenuBar::prepareForMenus()
{
    auto app = GetAppObject();
    prepare(*this, app.get());
}

} // namespace fw
