#pragma once

// Application: the one application object. It carries the version data and
// the application's menu bar, and the menu handlers bound by item name: when
// the user chooses an item, the layer calls the handler bound to its name
// (True: handled); unhandled Edit items do the ordinary edit action.

#include "Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace fw {

class MenuBar;
class MenuItem;

struct VersionData
{
    std::int64_t MajorVersion = 0;
    std::int64_t MinorVersion = 0;
    std::int64_t BugVersion = 0;
    std::int64_t NonReleaseVersion = 0;
    std::int64_t StageCode = 0;
    std::string LongVersion;
    std::string ShortVersion;
    std::string PackageInfo;
    int timesSet = 0;
};

class Application : public Object
{
  public:
    using MenuHandler = std::function<bool()>;

    Application();
    ~Application() override;

    const char *className() const override { return "Application"; }

    // High-resolution display support; on by default in this toolkit, recorded.
    static void SetSupportsHiDPI(bool on);
    static bool SupportsHiDPI();

    void _x_SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug,
                           std::int64_t nonRelease, std::int64_t stage, std::string longVersion,
                           std::string shortVersion, std::string packageInfo);
    const VersionData &versionData() const { return m_version; }

    void setMenuBar(std::shared_ptr<fw::MenuBar> bar);
    std::shared_ptr<fw::MenuBar> MenuBar() const { return m_menuBar; }

    void AddMenuHandler(const std::string &itemName, MenuHandler handler);
    bool hasMenuHandler(const std::string &itemName) const;

    // The user chose the item: runs its handler (guarded); True when handled.
    bool menuItemChosen(const MenuItem &item);

    virtual bool IsEventImplemented(const std::string &) const { return false; }

  private:
    VersionData m_version;
    std::shared_ptr<fw::MenuBar> m_menuBar;
    std::map<std::string, MenuHandler> m_handlers;
};

} // namespace fw
