#pragma once

// AboutWnd: the splash window, the first window on screen. It shows the large
// logo and the maker's notice on a coloured ground, in a box without a title
// bar. A second after it opens its timer, or at once a key or mouse press in
// it, hides it and shows the calculator window; the timer stops there. The
// program never closes it: it stays alive, hidden.

#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "shared/WindowClassNames.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tamrix {

class AboutWnd : public fw::Window
{
  public:
    static constexpr const char *kQualifiedName = kAboutWndClass;

    // The open splash window, built (and shown) when none is open.
    static std::shared_ptr<AboutWnd> instance();
    // Tells the runtime which window events the class implements.
    static void registerClass();
    // The class's layout lists as stored, each under the member it is for
    // ("" for the window itself), in the order they are applied; the fuzz
    // corpus starts from them.
    static std::vector<std::pair<std::string, std::string>> storedLists();

    const char *className() const override { return "AboutWnd"; }

    void Layout() override;
    void CreateControls() override;

    std::shared_ptr<fw::Label> StaticText5() const;
    std::shared_ptr<fw::Canvas> Canvas1() const;
    std::shared_ptr<fw::Timer> Timer1() const;

    void Timer1_Action(fw::Timer &timer);
    bool Event_KeyDown(const std::string &key) override;
    bool Event_MouseDown(std::int64_t x, std::int64_t y) override;

    bool IsEventImplemented(const std::string &eventName) const override;

  private:
    void CreateControls0();
};

} // namespace tamrix
