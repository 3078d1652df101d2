#include "LayoutLists.h"

namespace tamrix {

using fw::ByteEnum;
using fw::Enum;

namespace {

struct Placement
{
    const std::string &Name;
    std::int64_t Left;
    std::int64_t Top;
    std::int64_t Width;
    std::int64_t Height;
    bool LockLeft;
    bool LockTop;
    bool LockRight;
    bool LockBottom;
    std::int64_t TabIndex;
};

// The entries every control's list opens with: its name, place and tab index;
// the rest follow in the order of the control's kind.
fw::PropertyRows controlRows(const Placement &p, std::initializer_list<fw::PropertyEntry> rest)
{
    fw::PropertyRows rows{
        {"Name", p.Name},
        {"Index", kNoControlIndex},
        {"Left", p.Left},
        {"Top", p.Top},
        {"Width", p.Width},
        {"Height", p.Height},
        {"LockLeft", p.LockLeft},
        {"LockTop", p.LockTop},
        {"LockRight", p.LockRight},
        {"LockBottom", p.LockBottom},
        {"TabIndex", p.TabIndex},
        {"TabPanelIndex", 0},
    };
    rows.insert(rows.end(), rest);
    return rows;
}

} // namespace

fw::PropertyRows windowRows(const WindowValues &v)
{
    return {
        {"Width", v.Width},
        {"Height", v.Height},
        {"MinimumWidth", 64},
        {"MinimumHeight", 64},
        {"MaximumWidth", v.MaximumWidth},
        {"MaximumHeight", v.MaximumHeight},
        {"Type", Enum{v.Type}},
        {"Title", v.Title},
        {"HasCloseButton", true},
        {"HasMaximizeButton", v.HasMaximizeButton},
        {"HasMinimizeButton", v.HasMinimizeButton},
        {"HasFullScreenButton", false},
        {"Resizeable", v.Resizeable},
        {"Composite", v.Composite},
        {"MacProcID", 0},
        {"FullScreen", false},
        {"DefaultLocation", Enum{v.DefaultLocation}},
        {"Visible", true},
        {"HasBackgroundColor", v.HasBackgroundColor},
        {"BackgroundColor", v.BackgroundColor},
        {"MenuBarVisible", true},
        {"LiveResize", false},
    };
}

fw::PropertyRows labelRows(const LabelValues &v)
{
    return controlRows(
        {v.Name, v.Left, v.Top, v.Width, v.Height, true, true, true, true, v.TabIndex},
        {
            {"TabStop", v.TabStop},     {"AllowAutoDeactivate", true},
            {"Enabled", v.Enabled},     {"Tooltip", ""},
            {"Multiline", false},       {"Selectable", false},
            {"TextAlignment", Enum{0}}, {"TextColor", v.TextColor},
            {"Transparent", true},      {"Value", v.Value},
            {"Visible", v.Visible},     {"Bold", v.Bold},
            {"Italic", false},          {"FontName", "System"},
            {"Underline", false},       {"FontSize", v.FontSize},
            {"FontUnit", ByteEnum{0}},  {"DataSource", ""},
            {"DataField", ""},          {"InitialParent", v.InitialParent},
        });
}

fw::PropertyRows canvasRows(const CanvasValues &v)
{
    return controlRows({v.Name,
                        v.Left,
                        v.Top,
                        v.Width,
                        v.Height,
                        true,
                        true,
                        v.LockRight,
                        v.LockBottom,
                        v.TabIndex},
                       {
                           {"TabStop", v.TabStop},
                           {"AllowAutoDeactivate", true},
                           {"Enabled", v.Enabled},
                           {"Tooltip", ""},
                           {"AllowFocusRing", v.AllowFocusRing},
                           {"Visible", true},
                           {"AllowFocus", false},
                           {"AllowTabs", false},
                           {"Transparent", true},
                           {"DoubleBuffer", false},
                           {"Transparent", true},
                           {"InitialParent", v.InitialParent},
                       });
}

fw::PropertyRows rectangleRows(const RectangleValues &v)
{
    return controlRows(
        {v.Name, v.Left, v.Top, v.Width, v.Height, v.Locks, v.Locks, v.Locks, v.Locks, v.TabIndex},
        {
            {"AllowAutoDeactivate", true},
            {"BorderThickness", 1.0},
            {"BottomRightColor", v.BottomRightColor},
            {"Enabled", true},
            {"FillColor", v.FillColor},
            {"Tooltip", ""},
            {"TopLeftColor", v.TopLeftColor},
            {"Transparent", true},
            {"Visible", v.Visible},
            {"InitialParent", ""},
        });
}

fw::PropertyRows textFieldRows(const TextFieldValues &v)
{
    return controlRows({v.Name, v.Left, v.Top, 60, 20, true, true, true, true, v.TabIndex},
                       {
                           {"TabStop", true},
                           {"AllowAutoDeactivate", true},
                           {"BackgroundColor", kWhite},
                           {"HasBorder", true},
                           {"Enabled", true},
                           {"Format", ""},
                           {"Tooltip", ""},
                           {"Password", false},
                           {"TextColor", kBlack},
                           {"Transparent", true},
                           {"AllowFocusRing", true},
                           {"Visible", true},
                           {"FontName", "System"},
                           {"FontSize", 0.0f},
                           {"FontUnit", ByteEnum{0}},
                           {"Bold", true},
                           {"Italic", false},
                           {"Underline", false},
                           {"Hint", ""},
                           {"Value", ""},
                           {"AllowTabs", false},
                           {"TextAlignment", Enum{0}},
                           {"AllowSpellChecking", false},
                           {"MaximumCharactersAllowed", 0},
                           {"ValidationMask", ""},
                           {"ReadOnly", true},
                           {"DataSource", ""},
                           {"DataField", ""},
                           {"InitialParent", ""},
                       });
}

fw::PropertyRows sliderRows(const SliderValues &v)
{
    return controlRows({v.Name, v.Left, v.Top, v.Width, 20, true, true, true, true, v.TabIndex},
                       {
                           {"TabStop", true},
                           {"AllowAutoDeactivate", true},
                           {"Enabled", true},
                           {"Tooltip", ""},
                           {"Transparent", true},
                           {"Visible", true},
                           // A slider opens at its lowest position.
                           {"Value", v.MinimumValue},
                           {"MinimumValue", v.MinimumValue},
                           {"MaximumValue", v.MaximumValue},
                           {"LineStep", 1},
                           {"AllowLiveScrolling", true},
                           {"PageStep", 1},
                           {"TickMarkStyle", Enum{0}},
                           {"InitialParent", ""},
                       });
}

// A reading area: multi-line, scrolled vertically, in the system font.
fw::PropertyRows textAreaRows(const TextAreaValues &v)
{
    return controlRows(
        {v.Name, v.Left, v.Top, v.Width, v.Height, true, true, true, true, v.TabIndex},
        {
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
            {"Value", v.Value},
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
}

} // namespace tamrix
