#include "ControlWnd.h"

#include "core/SampleSize.h"
#include "core/ValueTables.h"
#include "framework/Builtins.h"
#include "framework/Handler.h"
#include "framework/PropertyList.h"
#include "framework/Runtime.h"
#include "shared/LayoutLists.h"
#include "shared/MakersNotice.h"
#include "shared/Menu.h"
#include "shared/Pictures.h"

#include <string>
#include <vector>

namespace tamrix {

namespace {

constexpr fw::Color kPanelGrey{0xE6, 0xE6, 0xE6, 0x00};
constexpr fw::Color kPanelLightEdge{0xB3, 0xB3, 0xB3, 0x00};
constexpr fw::Color kPanelDarkEdge{0x99, 0x99, 0x99, 0x00};

// rEdit's text is read back and kept within these bounds.
constexpr double kHighestAlpha = 0.99999;
constexpr const char *kHighestAlphaText = ".99999";
constexpr const char *kAlphaMask = ".00";

const std::int64_t kErrorRatePositions = static_cast<std::int64_t>(calc::errorRates().size());
const std::int64_t kPowerPositions = static_cast<std::int64_t>(calc::powers().size());

const std::string &windowList()
{
    static const std::string list = fw::encodePropertyList(windowRows({
        .Width = 500,
        .Height = 425,
        .MaximumWidth = 500,
        .MaximumHeight = 500,
        .Type = 0,
        .Title = "Tamrix",
        .HasMinimizeButton = true,
        .HasBackgroundColor = true,
        .BackgroundColor = kWhite,
    }));
    return list;
}

enum class ControlClass
{
    Label,
    Rectangle,
    Canvas,
    TextField,
    Slider
};

// One control: its class, its layout list, and the picture behind a canvas.
struct ControlRow
{
    ControlClass kind;
    fw::PropertyRows list;
    std::shared_ptr<fw::Picture> (*backdrop)() = nullptr;

    std::string name() const { return std::get<std::string>(list.front().value); }
};

// The controls in creation order, which is also the tab order.
const std::vector<ControlRow> &controlRows()
{
    using C = ControlClass;
    // clang-format off
    static const std::vector<ControlRow> rows = {
        {C::Label, labelRows({.Name = "Text5", .Left = 200, .Top = 285, .Width = 67, .TabIndex = 0, .Enabled = false, .Value = "(two-tailed)", .Bold = false, .FontSize = 9.0f})},
        {C::Rectangle, rectangleRows({.Name = "Rectangle1", .Left = 0, .Top = 0, .Width = 105, .Height = 84, .Locks = false, .TabIndex = 1, .BottomRightColor = kBlack, .FillColor = kDarkRed, .TopLeftColor = kBlack, .Visible = true})},
        {C::Canvas, canvasRows({.Name = "Canvas1", .Left = 2, .Top = 2, .Width = 100, .Height = 80, .TabIndex = 0, .AllowFocusRing = false, .InitialParent = "Rectangle1"}), &Tamrix2},
        {C::TextField, textFieldRows({.Name = "rEdit", .Left = 26, .Top = 165, .TabIndex = 2})},
        {C::TextField, textFieldRows({.Name = "kEdit", .Left = 26, .Top = 108, .TabIndex = 3})},
        {C::Rectangle, rectangleRows({.Name = "R3", .Left = 25, .Top = 369, .Width = 300, .Height = 32, .Locks = true, .TabIndex = 4, .BottomRightColor = kPanelDarkEdge, .FillColor = kPanelGrey, .TopLeftColor = kPanelLightEdge, .Visible = false})},
        {C::Label, labelRows({.Name = "SubsFld", .Left = 32, .Top = 374, .Width = 185, .TabIndex = 0, .TabStop = true, .Value = "Number of subject needed = ", .Visible = false, .InitialParent = "R3"})},
        {C::Label, labelRows({.Name = "nText", .Left = 221, .Top = 374, .Width = 95, .TabIndex = 1, .TabStop = true, .TextColor = kDarkRed, .Value = "", .Visible = false, .InitialParent = "R3"})},
        {C::Label, labelRows({.Name = "Text9", .Left = 317, .Top = 33, .Width = 175, .TabIndex = 6, .TextColor = kDarkRed, .Value = kMakersNotice, .FontSize = 9.0f})},
        {C::Slider, sliderRows({.Name = "rSlider", .Left = 25, .Top = 190, .Width = 450, .TabIndex = 7, .MinimumValue = calc::kMinAlphaPosition, .MaximumValue = calc::kMaxAlphaPosition})},
        {C::Slider, sliderRows({.Name = "kSlider", .Left = 25, .Top = 133, .Width = 450, .TabIndex = 8, .MinimumValue = calc::kMinItems, .MaximumValue = calc::kMaxItems})},
        {C::Label, labelRows({.Name = "Text2", .Left = 97, .Top = 165, .Width = 347, .TabIndex = 9, .Value = "Value of coefficient alpha under the null hypothesis"})},
        {C::Label, labelRows({.Name = "Text3", .Left = 96, .Top = 108, .Width = 331, .TabIndex = 10, .Value = "Number of parts/items in test"})},
        {C::TextField, textFieldRows({.Name = "oEdit", .Left = 26, .Top = 225, .TabIndex = 12})},
        {C::Slider, sliderRows({.Name = "oSlider", .Left = 25, .Top = 250, .Width = 450, .TabIndex = 13, .MinimumValue = calc::kMinAlphaPosition, .MaximumValue = calc::kMaxAlphaPosition})},
        {C::Label, labelRows({.Name = "Text8", .Left = 96, .Top = 225, .Width = 380, .TabIndex = 14, .Value = "Likely value of coefficient alpha under alternative hypothesis"})},
        {C::TextField, textFieldRows({.Name = "Type1Fld", .Left = 26, .Top = 285, .TabIndex = 15})},
        {C::Slider, sliderRows({.Name = "Type1Slider", .Left = 25, .Top = 310, .Width = 170, .TabIndex = 16, .MinimumValue = 1, .MaximumValue = kErrorRatePositions})},
        {C::Label, labelRows({.Name = "Text7", .Left = 95, .Top = 285, .Width = 100, .TabIndex = 17, .Value = "Type I error rate"})},
        {C::TextField, textFieldRows({.Name = "Type2Fld", .Left = 306, .Top = 285, .TabIndex = 18})},
        {C::Slider, sliderRows({.Name = "Type2Slider", .Left = 305, .Top = 310, .Width = 170, .TabIndex = 19, .MinimumValue = 1, .MaximumValue = kPowerPositions})},
        {C::Label, labelRows({.Name = "Text1", .Left = 374, .Top = 285, .Width = 50, .TabIndex = 20, .TabStop = true, .Value = "Power"})},
        {C::Canvas, canvasRows({.Name = "Canvas2", .Left = 109, .Top = 20, .Width = 188, .Height = 49, .TabIndex = 21}), &Tamrix48},
        {C::Canvas, canvasRows({.Name = "Canvas3", .Left = 439, .Top = 353, .Width = 39, .Height = 52, .LockRight = false, .LockBottom = false, .TabIndex = 22}), &Quest},
    };
    // clang-format on
    return rows;
}

// The rows' lists in their stored form, made once.
const std::vector<std::string> &encodedLists()
{
    static const std::vector<std::string> lists = [] {
        std::vector<std::string> encoded;
        for (const ControlRow &row : controlRows())
            encoded.push_back(fw::encodePropertyList(row.list));
        return encoded;
    }();
    return lists;
}

// Each binding looks its control up afresh, with the class check.
using Bind = void (*)(ControlWnd &window, const std::string &control);

template <void (ControlWnd::*Method)(fw::TextField &)>
void textChange(ControlWnd &window, const std::string &control)
{
    window.ControlByName<fw::TextField>(control)->onTextChange(fw::handler(window, Method));
}

template <bool (ControlWnd::*Method)(fw::TextField &, const std::string &)>
void keyDown(ControlWnd &window, const std::string &control)
{
    window.ControlByName<fw::TextField>(control)->onKeyDown(fw::handler(window, Method));
}

template <void (ControlWnd::*Method)(fw::Slider &)>
void valueChanged(ControlWnd &window, const std::string &control)
{
    window.ControlByName<fw::Slider>(control)->onValueChanged(fw::handler(window, Method));
}

template <bool (ControlWnd::*Method)(fw::Canvas &, std::int64_t, std::int64_t)>
void mouseDown(ControlWnd &window, const std::string &control)
{
    window.ControlByName<fw::Canvas>(control)->onMouseDown(fw::handler(window, Method));
}

struct BindingRow
{
    const char *control;
    Bind bind;
};

// The handler bindings, in the order they are made.
constexpr BindingRow kBindings[] = {
    {"rEdit", &textChange<&ControlWnd::rEdit_TextChange>},
    {"rEdit", &keyDown<&ControlWnd::rEdit_KeyDown>},
    {"kEdit", &keyDown<&ControlWnd::kEdit_KeyDown>},
    {"rSlider", &valueChanged<&ControlWnd::rSlider_ValueChanged>},
    {"kSlider", &valueChanged<&ControlWnd::kSlider_ValueChanged>},
    {"oEdit", &keyDown<&ControlWnd::oEdit_KeyDown>},
    {"oSlider", &valueChanged<&ControlWnd::oSlider_ValueChanged>},
    {"Type1Fld", &keyDown<&ControlWnd::Type1Fld_KeyDown>},
    {"Type1Slider", &valueChanged<&ControlWnd::Type1Slider_ValueChanged>},
    {"Type2Fld", &keyDown<&ControlWnd::Type2Fld_KeyDown>},
    {"Type2Slider", &valueChanged<&ControlWnd::Type2Slider_ValueChanged>},
    {"Canvas3", &mouseDown<&ControlWnd::Canvas3_MouseDown>},
};

// A caption label's text, as its row sets it.
std::string captionOf(const std::string &label)
{
    for (const ControlRow &row : controlRows()) {
        if (row.name() != label)
            continue;
        for (const fw::PropertyEntry &entry : row.list) {
            if (entry.name == "Value")
                return std::get<std::string>(entry.value);
        }
    }
    return {};
}

// What a screen reader announces for a control whose own text does not say
// what it is: a slider and its field take the caption a sighted user reads
// beside them; the result keeps the number as its name.
struct AccessibleRow
{
    const char *control;
    std::string name;
    std::string description;
};

const std::vector<AccessibleRow> &accessibleRows()
{
    static const std::vector<AccessibleRow> rows = {
        {"Canvas1", "Tamrix logo", ""},
        {"rEdit", captionOf("Text2"), ""},
        {"kEdit", captionOf("Text3"), ""},
        {"nText", "", "Number of subject needed"},
        {"rSlider", captionOf("Text2"), ""},
        {"kSlider", captionOf("Text3"), ""},
        {"oEdit", captionOf("Text8"), ""},
        {"oSlider", captionOf("Text8"), ""},
        {"Type1Fld", captionOf("Text7") + " " + captionOf("Text5"), ""},
        {"Type1Slider", captionOf("Text7") + " " + captionOf("Text5"), ""},
        {"Type2Fld", captionOf("Text1"), ""},
        {"Type2Slider", captionOf("Text1"), ""},
        {"Canvas2", "Tamrix", ""},
        {"Canvas3", "Information", ""},
    };
    return rows;
}

std::shared_ptr<fw::Object> make(ControlWnd &window, ControlClass kind)
{
    switch (kind) {
    case ControlClass::Label:
        return window.New<fw::Label>();
    case ControlClass::Rectangle:
        return window.New<fw::Rectangle>();
    case ControlClass::Canvas:
        return window.New<fw::Canvas>();
    case ControlClass::TextField:
        return window.New<fw::TextField>();
    case ControlClass::Slider:
        return window.New<fw::Slider>();
    }
    return nullptr;
}

std::shared_ptr<fw::Object> lookUp(const ControlWnd &window, ControlClass kind,
                                   const std::string &name)
{
    switch (kind) {
    case ControlClass::Label:
        return window.ControlByName<fw::Label>(name);
    case ControlClass::Rectangle:
        return window.ControlByName<fw::Rectangle>(name);
    case ControlClass::Canvas:
        return window.ControlByName<fw::Canvas>(name);
    case ControlClass::TextField:
        return window.ControlByName<fw::TextField>(name);
    case ControlClass::Slider:
        return window.ControlByName<fw::Slider>(name);
    }
    return nullptr;
}

// Digits, Backspace and Tab always pass; the decimal point where allowed.
// Anything else beeps and is swallowed.
bool refuseKey(const std::string &key, bool decimalPointAllowed)
{
    const std::int64_t c = fw::Asc(key);
    if ((c > 47 && c < 58) || (decimalPointAllowed && c == 46) || c == 8 || c == 9)
        return false;
    fw::Beep();
    return true;
}

} // namespace

std::shared_ptr<ControlWnd> ControlWnd::instance()
{
    return fw::Window::implicitInstance<ControlWnd>(kQualifiedName);
}

void ControlWnd::registerClass()
{
    fw::RuntimeRegisterEvents(kQualifiedName,
                              {"Activate", "Close", "CreateControls", "EnableMenuItems", "Layout"});
    fw::RuntimeRegisterWindowClass(kQualifiedName,
                                   []() -> std::shared_ptr<fw::Window> { return instance(); });
}

std::vector<std::pair<std::string, std::string>> ControlWnd::storedLists()
{
    std::vector<std::pair<std::string, std::string>> lists{{"", windowList()}};
    for (std::size_t i = 0; i < controlRows().size(); ++i)
        lists.emplace_back(controlRows()[i].name(), encodedLists()[i]);
    return lists;
}

void ControlWnd::Layout()
{
    setMenuBar(Menu::instance());
    fw::SetProperties(*this, windowList());
}

void ControlWnd::CreateControls()
{
    CreateControls0();
}

void ControlWnd::CreateControls0()
{
    const auto &rows = controlRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow &row = rows[i];
        const std::string name = row.name();
        AddControl(name, make(*this, row.kind));
        // Each step after registration fetches the control afresh by name;
        // where a step needs nothing of it, the fetch stays for its class
        // check, which raises on a control registered under the wrong class.
        lookUp(*this, row.kind, name);
        if (row.backdrop) {
            ControlByName<fw::Canvas>(name)->setBackdrop(row.backdrop());
            lookUp(*this, row.kind, name);
        }
        fw::SetProperties(*lookUp(*this, row.kind, name), encodedLists()[i]);
        for (const AccessibleRow &accessible : accessibleRows()) {
            if (name != accessible.control)
                continue;
            auto control = ControlByName<fw::Control>(name);
            if (!accessible.name.empty())
                control->setAccessibleName(accessible.name);
            if (!accessible.description.empty())
                control->setAccessibleDescription(accessible.description);
        }
        for (const BindingRow &binding : kBindings) {
            if (name == binding.control)
                binding.bind(*this, name);
        }
    }
}

std::shared_ptr<fw::Label> ControlWnd::Text5() const
{
    return ControlByName<fw::Label>("Text5");
}
std::shared_ptr<fw::Rectangle> ControlWnd::Rectangle1() const
{
    return ControlByName<fw::Rectangle>("Rectangle1");
}
std::shared_ptr<fw::Canvas> ControlWnd::Canvas1() const
{
    return ControlByName<fw::Canvas>("Canvas1");
}
std::shared_ptr<fw::TextField> ControlWnd::rEdit() const
{
    return ControlByName<fw::TextField>("rEdit");
}
std::shared_ptr<fw::TextField> ControlWnd::kEdit() const
{
    return ControlByName<fw::TextField>("kEdit");
}
std::shared_ptr<fw::Rectangle> ControlWnd::R3() const
{
    return ControlByName<fw::Rectangle>("R3");
}
std::shared_ptr<fw::Label> ControlWnd::SubsFld() const
{
    return ControlByName<fw::Label>("SubsFld");
}
std::shared_ptr<fw::Label> ControlWnd::nText() const
{
    return ControlByName<fw::Label>("nText");
}
std::shared_ptr<fw::Label> ControlWnd::Text9() const
{
    return ControlByName<fw::Label>("Text9");
}
std::shared_ptr<fw::Slider> ControlWnd::rSlider() const
{
    return ControlByName<fw::Slider>("rSlider");
}
std::shared_ptr<fw::Slider> ControlWnd::kSlider() const
{
    return ControlByName<fw::Slider>("kSlider");
}
std::shared_ptr<fw::Label> ControlWnd::Text2() const
{
    return ControlByName<fw::Label>("Text2");
}
std::shared_ptr<fw::Label> ControlWnd::Text3() const
{
    return ControlByName<fw::Label>("Text3");
}
std::shared_ptr<fw::TextField> ControlWnd::oEdit() const
{
    return ControlByName<fw::TextField>("oEdit");
}
std::shared_ptr<fw::Slider> ControlWnd::oSlider() const
{
    return ControlByName<fw::Slider>("oSlider");
}
std::shared_ptr<fw::Label> ControlWnd::Text8() const
{
    return ControlByName<fw::Label>("Text8");
}
std::shared_ptr<fw::TextField> ControlWnd::Type1Fld() const
{
    return ControlByName<fw::TextField>("Type1Fld");
}
std::shared_ptr<fw::Slider> ControlWnd::Type1Slider() const
{
    return ControlByName<fw::Slider>("Type1Slider");
}
std::shared_ptr<fw::Label> ControlWnd::Text7() const
{
    return ControlByName<fw::Label>("Text7");
}
std::shared_ptr<fw::TextField> ControlWnd::Type2Fld() const
{
    return ControlByName<fw::TextField>("Type2Fld");
}
std::shared_ptr<fw::Slider> ControlWnd::Type2Slider() const
{
    return ControlByName<fw::Slider>("Type2Slider");
}
std::shared_ptr<fw::Label> ControlWnd::Text1() const
{
    return ControlByName<fw::Label>("Text1");
}
std::shared_ptr<fw::Canvas> ControlWnd::Canvas2() const
{
    return ControlByName<fw::Canvas>("Canvas2");
}
std::shared_ptr<fw::Canvas> ControlWnd::Canvas3() const
{
    return ControlByName<fw::Canvas>("Canvas3");
}

void ControlWnd::rEdit_TextChange(fw::TextField &)
{
    r = fw::Val(rEdit()->Text());
    if (r < 0.0 || r > kHighestAlpha) {
        r = kHighestAlpha;
        rEdit()->setText(kHighestAlphaText);
    }
    DoIt();
}

bool ControlWnd::rEdit_KeyDown(fw::TextField &, const std::string &key)
{
    return refuseKey(key, true);
}

bool ControlWnd::kEdit_KeyDown(fw::TextField &, const std::string &key)
{
    return refuseKey(key, false);
}

void ControlWnd::rSlider_ValueChanged(fw::Slider &)
{
    r = calc::alphaAt(rSlider()->Value());
    const std::string text = fw::Format(r, kAlphaMask);
    rEdit()->setText(text);
    DoIt();
}

void ControlWnd::kSlider_ValueChanged(fw::Slider &)
{
    k = kSlider()->Value();
    const std::string text = fw::Str(k);
    kEdit()->setText(text);
    DoIt();
}

bool ControlWnd::oEdit_KeyDown(fw::TextField &, const std::string &key)
{
    return refuseKey(key, true);
}

void ControlWnd::oSlider_ValueChanged(fw::Slider &)
{
    o = calc::alphaAt(oSlider()->Value());
    const std::string text = fw::Format(o, kAlphaMask);
    oEdit()->setText(text);
    DoIt();
}

bool ControlWnd::Type1Fld_KeyDown(fw::TextField &, const std::string &key)
{
    return refuseKey(key, true);
}

void ControlWnd::Type1Slider_ValueChanged(fw::Slider &)
{
    const calc::QuantileRow &row = calc::errorRateAt(Type1Slider()->Value());
    Type1 = row.quantile;
    Type1Fld()->setText(row.text);
    DoIt();
}

bool ControlWnd::Type2Fld_KeyDown(fw::TextField &, const std::string &key)
{
    return refuseKey(key, true);
}

void ControlWnd::Type2Slider_ValueChanged(fw::Slider &)
{
    const calc::QuantileRow &row = calc::powerAt(Type2Slider()->Value());
    Type2 = row.quantile;
    Type2Fld()->setText(row.text);
    DoIt();
}

bool ControlWnd::Canvas3_MouseDown(fw::Canvas &, std::int64_t, std::int64_t)
{
    fw::RuntimeImplicitInstance(kInfoWndClass)->Show();
    return false;
}

void ControlWnd::Event_Close()
{
    fw::Quit(0);
}

void ControlWnd::Event_Activate()
{
    fw::RuntimeImplicitInstance(kAboutWndClass)->Hide();
    // The inputs follow the sliders as they stand, exactly as the slider
    // handlers would store them; the first time that is their lowest positions.
    k = kSlider()->Value();
    Type1 = calc::errorRateAt(Type1Slider()->Value()).quantile;
    Type2 = calc::powerAt(Type2Slider()->Value()).quantile;
    r = calc::alphaAt(rSlider()->Value());
    o = calc::alphaAt(oSlider()->Value());
}

void ControlWnd::Event_EnableMenuItems()
{
    enable(ControlMenuItem(), "ControlMenuItem");
    enable(InfoMenuItem(), "InfoMenuItem");
}

void ControlWnd::DoIt()
{
    const double Nd = calc::sampleSize({.k = k, .r = r, .o = o, .Type1 = Type1, .Type2 = Type2});
    R3()->setVisible(true);
    SubsFld()->setVisible(true);
    nText()->setVisible(true);
    nText()->setText(fw::Str(Nd));
}

bool ControlWnd::IsEventImplemented(const std::string &eventName) const
{
    return fw::RuntimeIsEventHandled(kQualifiedName, eventName, true);
}

} // namespace tamrix
