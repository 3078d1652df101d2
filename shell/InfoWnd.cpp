#include "InfoWnd.h"

#include "InformationText.h"
#include "common/LayoutLists.h"
#include "common/Menu.h"
#include "framework/PropertyList.h"
#include "framework/Runtime.h"

namespace tamrix {

namespace {

using fw::ByteEnum;
using fw::Enum;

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
    static const std::string list = fw::encodePropertyList({
        {"Name", "EditField1"},
        {"Index", kNoControlIndex},
        {"Left", -1},
        {"Top", -1},
        {"Width", 452},
        {"Height", 375},
        {"LockLeft", true},
        {"LockTop", true},
        {"LockRight", true},
        {"LockBottom", true},
        {"TabIndex", 0},
        {"TabPanelIndex", 0},
        {"TabStop", true},
        {"AllowAutoDeactivate", false},
        {"BackgroundColor", kWhite},
        {"HasBorder", true},
        {"Enabled", true},
        {"Format", ""},
        {"Tooltip", ""},
        {"HideSelection", true},
        {"LineHeight", 0.0},
        {"LineSpacing", 1.0},
        {"Multiline", true},
        {"HasHorizontalScrollbar", false},
        {"HasVerticalScrollbar", true},
        {"AllowStyledText", true},
        {"TextColor", kBlack},
        {"Transparent", true},
        {"AllowFocusRing", false},
        {"Visible", true},
        {"Bold", false},
        {"Italic", false},
        {"FontName", "System"},
        {"FontSize", 0.0f},
        {"FontUnit", ByteEnum{0}},
        {"Underline", false},
        {"Value", std::string(InformationText())},
        {"AllowTabs", false},
        {"TextAlignment", Enum{0}},
        {"AllowSpellChecking", false},
        {"MaximumCharactersAllowed", 0},
        {"ValidationMask", ""},
        {"ReadOnly", false},
        {"DataSource", ""},
        {"DataField", ""},
        {"InitialParent", ""},
    });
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
