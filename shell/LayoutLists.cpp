#include "LayoutLists.h"

namespace tamrix {

using fw::ByteEnum;
using fw::Enum;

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
    return {
        {"Name", v.Name},           {"Index", kNoControlIndex},
        {"Left", v.Left},           {"Top", v.Top},
        {"Width", v.Width},         {"Height", v.Height},
        {"LockLeft", true},         {"LockTop", true},
        {"LockRight", true},        {"LockBottom", true},
        {"TabIndex", v.TabIndex},   {"TabPanelIndex", 0},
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
    };
}

fw::PropertyRows canvasRows(const CanvasValues &v)
{
    return {
        {"Name", v.Name},
        {"Index", kNoControlIndex},
        {"Left", v.Left},
        {"Top", v.Top},
        {"Width", v.Width},
        {"Height", v.Height},
        {"LockLeft", true},
        {"LockTop", true},
        {"LockRight", v.LockRight},
        {"LockBottom", v.LockBottom},
        {"TabIndex", v.TabIndex},
        {"TabPanelIndex", 0},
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
    };
}

fw::PropertyRows rectangleRows(const RectangleValues &v)
{
    return {
        {"Name", v.Name},
        {"Index", kNoControlIndex},
        {"Left", v.Left},
        {"Top", v.Top},
        {"Width", v.Width},
        {"Height", v.Height},
        {"LockLeft", v.Locks},
        {"LockTop", v.Locks},
        {"LockRight", v.Locks},
        {"LockBottom", v.Locks},
        {"TabIndex", v.TabIndex},
        {"TabPanelIndex", 0},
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
    };
}

fw::PropertyRows textFieldRows(const TextFieldValues &v)
{
    return {
        {"Name", v.Name},
        {"Index", kNoControlIndex},
        {"Left", v.Left},
        {"Top", v.Top},
        {"Width", 60},
        {"Height", 20},
        {"LockLeft", true},
        {"LockTop", true},
        {"LockRight", true},
        {"LockBottom", true},
        {"TabIndex", v.TabIndex},
        {"TabPanelIndex", 0},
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
    };
}

fw::PropertyRows sliderRows(const SliderValues &v)
{
    return {
        {"Name", v.Name},
        {"Index", kNoControlIndex},
        {"Left", v.Left},
        {"Top", v.Top},
        {"Width", v.Width},
        {"Height", 20},
        {"LockLeft", true},
        {"LockTop", true},
        {"LockRight", true},
        {"LockBottom", true},
        {"TabIndex", v.TabIndex},
        {"TabPanelIndex", 0},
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
    };
}

} // namespace tamrix
