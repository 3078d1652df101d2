#include "core/SampleSize.h"

#include <cmath>

namespace calc {

double itemFactor(std::int64_t k)
{
    // Both operands are formed in integer arithmetic and only then converted, so the factor
    // is the correctly rounded quotient of two exact values.
    const std::int64_t twiceK = 2 * k;
    const std::int64_t kLessOne = k - 1;
    return static_cast<double>(twiceK) / static_cast<double>(kLessOne);
}

double sampleSizeBound(const Inputs &in)
{
    // The steps are kept separate and in this order so that every build rounds the same way
    // and the displayed N never depends on how the compiler chose to regroup the expression.
    const double a = itemFactor(in.k);
    const double s = in.Type1 + in.Type2;
    const double num = a * (s * s);
    const double q = (1.0 - in.o) / (1.0 - in.r);
    const double L = std::log(q);
    const double den = L * L;
    return num / den + 2.0;
}

double sampleSize(const Inputs &in)
{
    return std::ceil(sampleSizeBound(in));
}

} // namespace calc
