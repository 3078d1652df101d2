#pragma once

#include <cstdint>

namespace calc {

// One set of choices from the window: the number of items k, the two alpha coefficients
// being compared, and the normal quantiles picked for the Type I error rate and the power.
struct Inputs
{
    std::int64_t k;
    double r;
    double o;
    double Type1;
    double Type2;
};

// The item-count factor 2k / (k - 1). Only meaningful for k >= 2; k = 2 gives 4.
double itemFactor(std::int64_t k);

// Bonett (2002), equation 5, before rounding up:
//   x = 2k / (k - 1) * (Type1 + Type2)^2 / ln((1 - o) / (1 - r))^2 + 2
// Equal r and o make the logarithm zero, so the result is +infinity rather than an error.
double sampleSizeBound(const Inputs &in);

// The required sample size N: the smallest whole number not below sampleSizeBound(in).
// Returned as a double so that r == o can report +infinity.
double sampleSize(const Inputs &in);

} // namespace calc
