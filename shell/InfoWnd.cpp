#include "InfoWnd.h"

#include "InformationText.h"
#include "framework/PropertyList.h"
#include "framework/Runtime.h"
#include "shared/LayoutLists.h"
#include "shared/Menu.h"

namespace tamrix {

namespace {

const std::string &windowList()
{
    static const std::string list = fw::encodePropertyList(windowRows({
        .Width = 450,
        .Height = 375,
        .Type = 0,
        .Title = "Info",
        .Composite = true,
        .DefaultLocation = 2,
    }));
    return list;
}

const std::string &editField1List()
{
    static const std::string list = fw::encodePropertyList(textAreaRows({
        .Name = "EditField1",
        .Left = -1,
        .Top = -1,
        .Width = 452,
        .Height = 375,
        .TabIndex = 0,
        .Value = std::string(InformationText()),
    }));
    return list;
}

} // namespace

std::shared_ptr<InfoWnd> InfoWnd::instance()
{
    return fw::Window::implicitInstance<InfoWnd>(kQualifiedName);
}

void InfoWnd::registerClass()
{
    fw::RuntimeRegisterEvents(kQualifiedName,
                              {"Layout", "CreateControls", "EnableMenuItems", "Open"});
    fw::RuntimeRegisterWindowClass(kQualifiedName,
                                   []() -> std::shared_ptr<fw::Window> { return instance(); });
}

std::vector<std::pair<std::string, std::string>> InfoWnd::storedLists()
{
    return {{"", windowList()}, {"EditField1", editField1List()}};
}

void InfoWnd::Layout()
{
    setMenuBar(Menu::instance());
    fw::SetProperties(*this, windowList());
}

void InfoWnd::CreateControls()
{
    CreateControls0();
}

void InfoWnd::CreateControls0()
{
    AddControl("EditField1", New<fw::TextArea>());
    fw::SetProperties(*ControlByName<fw::TextArea>("EditField1"), editField1List());
}

std::shared_ptr<fw::TextArea> InfoWnd::EditField1() const
{
    return ControlByName<fw::TextArea>("EditField1");
}

void InfoWnd::Event_EnableMenuItems()
{
    enable(ControlMenuItem(), "ControlMenuItem");
    enable(InfoMenuItem(), "InfoMenuItem");
}

void InfoWnd::Event_Open()
{
    // The window opening is already the instance: this shows it, it builds none.
    instance()->Show();
}

bool InfoWnd::IsEventImplemented(const std::string &eventName) const
{
    return fw::RuntimeIsEventHandled(kQualifiedName, eventName, true);
}

} // namespace tamrix
