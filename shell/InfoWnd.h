#pragma once

// InfoWnd: the information window, one text area holding the help text. It
// shows itself when it opens and enables the Window menu's two items; closing
// it ends nothing but the window.

#include "framework/TextArea.h"
#include "framework/Window.h"
#include "shared/MenuItemAccessors.h"
#include "shared/WindowClassNames.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tamrix {

class InfoWnd : public fw::Window, public MenuItemAccessors<InfoWnd>
{
  public:
    static constexpr const char *kQualifiedName = kInfoWndClass;

    // The open information window, built when none is open.
    static std::shared_ptr<InfoWnd> instance();
    static void registerClass();
    // The class's layout lists as stored, by member ("" for the window itself).
    static std::vector<std::pair<std::string, std::string>> storedLists();

    const char *className() const override { return "InfoWnd"; }

    void Layout() override;
    void CreateControls() override;

    std::shared_ptr<fw::TextArea> EditField1() const;

    void Event_EnableMenuItems() override;
    void Event_Open() override;

    bool IsEventImplemented(const std::string &eventName) const override;

  private:
    void CreateControls0();
};

} // namespace tamrix
