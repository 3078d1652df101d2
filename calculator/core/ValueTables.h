#pragma once

#include <cstdint>
#include <span>

namespace calc {

// One slider step: the label shown to the user and the normal quantile used in the formula.
struct QuantileRow
{
    const char *text;
    double quantile;
};

// Slider ranges for the number of items and for the two alpha coefficients. Alpha sliders
// move in whole percent; alphaAt turns a position into the value the formula receives.
inline constexpr std::int64_t kMinItems = 2;
inline constexpr std::int64_t kMaxItems = 100;
inline constexpr std::int64_t kMinAlphaPosition = 1;
inline constexpr std::int64_t kMaxAlphaPosition = 99;

constexpr double alphaAt(std::int64_t position)
{
    return static_cast<double>(position) / 100.0;
}

// Type I error rates from .20 down to .001, in slider order (positions 1..6).
std::span<const QuantileRow> errorRates();

// Power from .60 up to .95, in slider order (positions 1..8).
std::span<const QuantileRow> powers();

// 1-based lookups matching the slider positions; throw std::out_of_range outside the table.
const QuantileRow &errorRateAt(std::int64_t position);
const QuantileRow &powerAt(std::int64_t position);

} // namespace calc
