#pragma once

// The shapes of the program's layout property lists, one per kind of object,
// with the values every object of that kind shares written once. A window or
// control gives only what is its own; the builders return the entries in
// stored order, ready for fw::encodePropertyList.

#include "framework/Color.h"
#include "framework/PropertyList.h"

#include <cstdint>
#include <string>

namespace tamrix {

// Every control's Index: no control belongs to an indexed set.
inline constexpr std::int64_t kNoControlIndex = -2147483648LL;

inline constexpr fw::Color kWhite{0xFF, 0xFF, 0xFF, 0x00};
inline constexpr fw::Color kBlack{0x00, 0x00, 0x00, 0x00};
// The maker's notice on both windows, the calculator's logo ground and its result.
inline constexpr fw::Color kDarkRed{0x00, 0x00, 0xC8, 0x00};

struct WindowValues
{
    std::int64_t Width;
    std::int64_t Height;
    std::int64_t MaximumWidth = 32000;
    std::int64_t MaximumHeight = 32000;
    std::int64_t Type = 0;
    std::string Title{};
    bool HasMaximizeButton = false;
    bool HasMinimizeButton = false;
    bool Resizeable = false;
    bool Composite = false;
    std::int64_t DefaultLocation = 0;
    bool HasBackgroundColor = false;
    fw::Color BackgroundColor = kWhite;
};

struct LabelValues
{
    std::string Name;
    std::int64_t Left;
    std::int64_t Top;
    std::int64_t Width;
    std::int64_t Height = 20;
    std::int64_t TabIndex;
    bool TabStop = false;
    bool Enabled = true;
    fw::Color TextColor = kBlack;
    std::string Value{};
    bool Visible = true;
    bool Bold = true;
    float FontSize = 0.0f;
    std::string InitialParent{};
};

struct CanvasValues
{
    std::string Name;
    std::int64_t Left;
    std::int64_t Top;
    std::int64_t Width;
    std::int64_t Height;
    bool LockRight = true;
    bool LockBottom = true;
    std::int64_t TabIndex;
    bool TabStop = true;
    bool Enabled = true;
    bool AllowFocusRing = true;
    std::string InitialParent{};
};

struct RectangleValues
{
    std::string Name;
    std::int64_t Left;
    std::int64_t Top;
    std::int64_t Width;
    std::int64_t Height;
    bool Locks;
    std::int64_t TabIndex;
    fw::Color BottomRightColor;
    fw::Color FillColor;
    fw::Color TopLeftColor;
    bool Visible;
};

struct TextFieldValues
{
    std::string Name;
    std::int64_t Left;
    std::int64_t Top;
    std::int64_t TabIndex;
};

struct TextAreaValues
{
    std::string Name;
    std::int64_t Left;
    std::int64_t Top;
    std::int64_t Width;
    std::int64_t Height;
    std::int64_t TabIndex;
    std::string Value{};
};

struct SliderValues
{
    std::string Name;
    std::int64_t Left;
    std::int64_t Top;
    std::int64_t Width;
    std::int64_t TabIndex;
    std::int64_t MinimumValue;
    std::int64_t MaximumValue;
};

fw::PropertyRows windowRows(const WindowValues &v);
fw::PropertyRows labelRows(const LabelValues &v);
fw::PropertyRows canvasRows(const CanvasValues &v);
fw::PropertyRows rectangleRows(const RectangleValues &v);
fw::PropertyRows textFieldRows(const TextFieldValues &v);
fw::PropertyRows sliderRows(const SliderValues &v);
fw::PropertyRows textAreaRows(const TextAreaValues &v);

} // namespace tamrix
