#pragma once

// What the first byte of a fuzz input chooses: the object the rest of the
// input is applied to as a layout property list. The seed maker and the fuzz
// target share this table, so a seed reaches the object its list was made for.

#include <cstdint>

namespace tamrix::fuzz {

enum class Target : std::uint8_t
{
    WindowBeingBuilt, // from the window's Layout, as every window applies its own list
    OpenWindow,       // after the window is on screen
    Label,
    TextField,
    Slider,
    Canvas,
    Rectangle,
    TextArea,
    Timer,
    Count
};

inline constexpr unsigned kTargetCount = static_cast<unsigned>(Target::Count);

inline Target targetOf(std::uint8_t selector)
{
    return static_cast<Target>(selector % kTargetCount);
}

inline const char *targetName(Target target)
{
    switch (target) {
    case Target::WindowBeingBuilt:
        return "WindowBeingBuilt";
    case Target::OpenWindow:
        return "OpenWindow";
    case Target::Label:
        return "Label";
    case Target::TextField:
        return "TextField";
    case Target::Slider:
        return "Slider";
    case Target::Canvas:
        return "Canvas";
    case Target::Rectangle:
        return "Rectangle";
    case Target::TextArea:
        return "TextArea";
    case Target::Timer:
        return "Timer";
    case Target::Count:
        break;
    }
    return "?";
}

} // namespace tamrix::fuzz
