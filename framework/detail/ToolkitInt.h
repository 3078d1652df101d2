#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fw::detail {

// A list's 64-bit value as the toolkit's int, held at its ends rather than wrapped.
inline int toolkitInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(
        value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// No window system shows a side or a place beyond 32000 pixels (X11
// coordinates are 16-bit). The toolkit keeps geometry in int and adds place and
// size up; held here, neither overflows, and a huge window or control costs
// neither its screen image in memory nor minutes of painting.
inline constexpr std::int64_t kLargestSide = 32000;

// A width or height as the toolkit gets it.
inline int toolkitSide(std::int64_t pixels)
{
    return static_cast<int>(std::clamp<std::int64_t>(pixels, 0, kLargestSide));
}

// A left or top as the toolkit gets it.
inline int toolkitPlace(std::int64_t pixels)
{
    return static_cast<int>(std::clamp<std::int64_t>(pixels, -kLargestSide, kLargestSide));
}

} // namespace fw::detail
