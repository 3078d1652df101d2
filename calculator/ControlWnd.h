#pragma once

// ControlWnd: the calculator window, where the user sets the five inputs and
// reads the number of subjects needed.
//
// The road of one input: the user moves a slider; its ValueChanged handler
// stores the input in one of the five fields (k, r, o, Type1, Type2), writes
// its text into the paired read-only field and calls DoIt; DoIt hands the five
// fields to calc::sampleSize, shows the result panel and puts N into nText.
// Every control and menu item is reached through the accessor of its name.
// The splash and information windows are the shell's, a layer above: they are
// reached by class name through the runtime's class table, which start-up fills.

#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/Rectangle.h"
#include "framework/Slider.h"
#include "framework/TextField.h"
#include "framework/Window.h"
#include "shared/MenuItemAccessors.h"
#include "shared/WindowClassNames.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tamrix {

class ControlWnd : public fw::Window, public MenuItemAccessors<ControlWnd>
{
  public:
    static constexpr const char *kQualifiedName = kControlWndClass;

    // The open calculator window, built (and shown) when none is open.
    static std::shared_ptr<ControlWnd> instance();
    static void registerClass();
    // The class's layout lists as stored, by member ("" for the window itself).
    static std::vector<std::pair<std::string, std::string>> storedLists();

    const char *className() const override { return "ControlWnd"; }

    // The inputs of the computation; zero until the first activation.
    double r = 0.0;
    std::int64_t k = 0;
    double o = 0.0;
    double Type1 = 0.0;
    double Type2 = 0.0;

    void Layout() override;
    void CreateControls() override;

    std::shared_ptr<fw::Label> Text5() const;
    std::shared_ptr<fw::Rectangle> Rectangle1() const;
    std::shared_ptr<fw::Canvas> Canvas1() const;
    std::shared_ptr<fw::TextField> rEdit() const;
    std::shared_ptr<fw::TextField> kEdit() const;
    std::shared_ptr<fw::Rectangle> R3() const;
    std::shared_ptr<fw::Label> SubsFld() const;
    std::shared_ptr<fw::Label> nText() const;
    std::shared_ptr<fw::Label> Text9() const;
    std::shared_ptr<fw::Slider> rSlider() const;
    std::shared_ptr<fw::Slider> kSlider() const;
    std::shared_ptr<fw::Label> Text2() const;
    std::shared_ptr<fw::Label> Text3() const;
    std::shared_ptr<fw::TextField> oEdit() const;
    std::shared_ptr<fw::Slider> oSlider() const;
    std::shared_ptr<fw::Label> Text8() const;
    std::shared_ptr<fw::TextField> Type1Fld() const;
    std::shared_ptr<fw::Slider> Type1Slider() const;
    std::shared_ptr<fw::Label> Text7() const;
    std::shared_ptr<fw::TextField> Type2Fld() const;
    std::shared_ptr<fw::Slider> Type2Slider() const;
    std::shared_ptr<fw::Label> Text1() const;
    std::shared_ptr<fw::Canvas> Canvas2() const;
    std::shared_ptr<fw::Canvas> Canvas3() const;

    void rEdit_TextChange(fw::TextField &field);
    bool rEdit_KeyDown(fw::TextField &field, const std::string &key);
    bool kEdit_KeyDown(fw::TextField &field, const std::string &key);
    void rSlider_ValueChanged(fw::Slider &slider);
    void kSlider_ValueChanged(fw::Slider &slider);
    bool oEdit_KeyDown(fw::TextField &field, const std::string &key);
    void oSlider_ValueChanged(fw::Slider &slider);
    bool Type1Fld_KeyDown(fw::TextField &field, const std::string &key);
    void Type1Slider_ValueChanged(fw::Slider &slider);
    bool Type2Fld_KeyDown(fw::TextField &field, const std::string &key);
    void Type2Slider_ValueChanged(fw::Slider &slider);
    bool Canvas3_MouseDown(fw::Canvas &canvas, std::int64_t x, std::int64_t y);

    void Event_Close() override;
    void Event_Activate() override;
    void Event_EnableMenuItems() override;

    // Computes N from the five fields and shows it.
    void DoIt();

    bool IsEventImplemented(const std::string &eventName) const override;

  private:
    void CreateControls0();
};

} // namespace tamrix
