#include "Application.h"

#include "MenuItem.h"
#include "Runtime.h"
#include "detail/EditActions.h"
#include "detail/GuiThread.h"

namespace fw {

namespace {
bool supportsHiDPI = true;
}

Application::Application() = default;

Application::~Application() = default;

void Application::SetSupportsHiDPI(bool on)
{
    supportsHiDPI = on;
}

bool Application::SupportsHiDPI()
{
    return supportsHiDPI;
}

void Application::_x_SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug,
                                    std::int64_t nonRelease, std::int64_t stage,
                                    std::string longVersion, std::string shortVersion,
                                    std::string packageInfo)
{
    m_version.MajorVersion = major;
    m_version.MinorVersion = minor;
    m_version.BugVersion = bug;
    m_version.NonReleaseVersion = nonRelease;
    m_version.StageCode = stage;
    m_version.LongVersion = std::move(longVersion);
    m_version.ShortVersion = std::move(shortVersion);
    m_version.PackageInfo = std::move(packageInfo);
    ++m_version.timesSet;
}

void Application::setMenuBar(std::shared_ptr<fw::MenuBar> bar)
{
    detail::requireGuiThread("Application.MenuBar");
    m_menuBar = std::move(bar);
}

void Application::AddMenuHandler(const std::string &itemName, MenuHandler handler)
{
    detail::requireGuiThread("Application.AddMenuHandler");
    m_handlers[itemName] = std::move(handler);
}

bool Application::hasMenuHandler(const std::string &itemName) const
{
    return m_handlers.count(itemName) > 0;
}

bool Application::menuItemChosen(const MenuItem &item)
{
    auto found = m_handlers.find(item.Name());
    if (found != m_handlers.end()) {
        auto keep = shared_from_this();
        bool handled = false;
        const MenuHandler handler = found->second;
        detail::callProgramCode([&] { handled = handler(); });
        if (handled)
            return true;
    }
    if (detail::isEditItem(item.Name())) {
        detail::doEdit(item.Name());
        return true;
    }
    return false;
}

} // namespace fw
