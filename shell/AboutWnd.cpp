#include "AboutWnd.h"

#include "_wrapper_Timer1.h"
#include "framework/Handler.h"
#include "framework/PropertyList.h"
#include "framework/Runtime.h"
#include "shared/LayoutLists.h"
#include "shared/MakersNotice.h"
#include "shared/Pictures.h"

namespace tamrix {

namespace {

constexpr fw::Color kSplashYellow{0x00, 0xFD, 0xFF, 0x00};

const std::string &windowList()
{
    static const std::string list = fw::encodePropertyList(windowRows({
        .Width = 300,
        .Height = 200,
        .Type = 2,
        .Title = "",
        .HasMaximizeButton = true,
        .HasMinimizeButton = true,
        .Resizeable = true,
        .HasBackgroundColor = true,
        .BackgroundColor = kSplashYellow,
    }));
    return list;
}

const std::string &staticText5List()
{
    static const std::string list = fw::encodePropertyList(labelRows({
        .Name = "StaticText5",
        .Left = 20,
        .Top = 185,
        .Width = 272,
        .Height = 15,
        .TabIndex = 0,
        .TextColor = kDarkRed,
        .Value = kMakersNotice,
        .Bold = false,
        .FontSize = 10.0f,
    }));
    return list;
}

const std::string &canvas1List()
{
    static const std::string list = fw::encodePropertyList(canvasRows({
        .Name = "Canvas1",
        .Left = 75,
        .Top = 41,
        .Width = 150,
        .Height = 118,
        .TabIndex = 1,
        .TabStop = false,
        .Enabled = false,
        .AllowFocusRing = false,
    }));
    return list;
}

const std::string &timer1List()
{
    static const std::string list = fw::encodePropertyList({
        {"RunMode", fw::Enum{2}},
        {"Period", 1000},
    });
    return list;
}

// The hand-over: hide the splash window, then show the calculator window.
void handOver()
{
    auto splash = AboutWnd::instance();
    splash->Hide();
    fw::RuntimeImplicitInstance(kControlWndClass)->Show();
    // Once the calculator is up the timer has nothing left to do: a further tick would only
    // pull the calculator over the window the user is reading. Stopped only now, so that a
    // calculator that failed to build is tried again on the next tick.
    splash->Timer1()->setRunMode(0);
}

} // namespace

std::shared_ptr<AboutWnd> AboutWnd::instance()
{
    return fw::Window::implicitInstance<AboutWnd>(kQualifiedName);
}

void AboutWnd::registerClass()
{
    fw::RuntimeRegisterEvents(kQualifiedName, {"Layout", "CreateControls", "KeyDown", "MouseDown"});
    fw::RuntimeRegisterWindowClass(kQualifiedName,
                                   []() -> std::shared_ptr<fw::Window> { return instance(); });
}

std::vector<std::pair<std::string, std::string>> AboutWnd::storedLists()
{
    return {{"", windowList()},
            {"StaticText5", staticText5List()},
            {"Canvas1", canvas1List()},
            {"Timer1", timer1List()}};
}

void AboutWnd::Layout()
{
    fw::SetProperties(*this, windowList());
}

void AboutWnd::CreateControls()
{
    CreateControls0();
}

void AboutWnd::CreateControls0()
{
    AddControl("StaticText5", New<fw::Label>());
    fw::SetProperties(*ControlByName<fw::Label>("StaticText5"), staticText5List());

    AddControl("Canvas1", New<fw::Canvas>());
    ControlByName<fw::Canvas>("Canvas1")->setBackdrop(TamrixBig2());
    fw::SetProperties(*ControlByName<fw::Canvas>("Canvas1"), canvas1List());

    AddControl("Timer1", New<_wrapper_Timer1>());
    fw::SetProperties(*ControlByName<fw::Timer>("Timer1"), timer1List());
    ControlByName<fw::Timer>("Timer1")->onAction(fw::handler(*this, &AboutWnd::Timer1_Action));
}

std::shared_ptr<fw::Label> AboutWnd::StaticText5() const
{
    return ControlByName<fw::Label>("StaticText5");
}

std::shared_ptr<fw::Canvas> AboutWnd::Canvas1() const
{
    return ControlByName<fw::Canvas>("Canvas1");
}

std::shared_ptr<fw::Timer> AboutWnd::Timer1() const
{
    return ControlByName<fw::Timer>("Timer1");
}

void AboutWnd::Timer1_Action(fw::Timer &)
{
    handOver();
}

bool AboutWnd::Event_KeyDown(const std::string &)
{
    handOver();
    return false;
}

bool AboutWnd::Event_MouseDown(std::int64_t, std::int64_t)
{
    handOver();
    return false;
}

bool AboutWnd::IsEventImplemented(const std::string &eventName) const
{
    return fw::RuntimeIsEventHandled(kQualifiedName, eventName, true);
}

} // namespace tamrix
