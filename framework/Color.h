#pragma once

#include <cstdint>

namespace fw {

// A colour as a layout list stores it: four bytes that read as a little-endian
// 32-bit value with alpha on top, so blue, green, red, then alpha (0 is opaque).
struct Color
{
    std::uint8_t byte0 = 0;
    std::uint8_t byte1 = 0;
    std::uint8_t byte2 = 0;
    std::uint8_t byte3 = 0;

    std::uint8_t blue() const { return byte0; }
    std::uint8_t green() const { return byte1; }
    std::uint8_t red() const { return byte2; }
    std::uint8_t alpha() const { return byte3; }

    bool operator==(const Color &) const = default;
};

} // namespace fw
