#include "core/SampleSize.h"
#include "core/ValueTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace calc {
namespace {

// The worked values are quoted to three decimals, so anything within half a unit in the last
// quoted place agrees with them.
constexpr double kThreeDecimals = 0.0005;

// Alpha coefficients reach the formula from whole-percent slider positions, so the tests build
// them the same way rather than writing 0.7 directly (70 / 100.0 is not the literal 0.7).
Inputs fromSliders(std::int64_t k, std::int64_t rPosition, std::int64_t oPosition, double type1,
                   double type2)
{
    return Inputs{k, alphaAt(rPosition), alphaAt(oPosition), type1, type2};
}

struct WorkedCase
{
    std::int64_t k;
    std::int64_t rPosition;
    std::int64_t oPosition;
    double type1;
    double type2;
    double bound;
    double n;
};

std::ostream &operator<<(std::ostream &os, const WorkedCase &c)
{
    return os << "k=" << c.k << " r=" << c.rPosition << "% o=" << c.oPosition
              << "% Type1=" << c.type1 << " Type2=" << c.type2;
}

class WorkedValues : public testing::TestWithParam<WorkedCase>
{
};

TEST_P(WorkedValues, BoundAndRoundedSizeMatch)
{
    const WorkedCase &c = GetParam();
    const Inputs in = fromSliders(c.k, c.rPosition, c.oPosition, c.type1, c.type2);

    EXPECT_NEAR(sampleSizeBound(in), c.bound, kThreeDecimals);
    EXPECT_EQ(sampleSize(in), c.n);
}

// Covers both ends of k, both orders of r and o, every error-rate and power extreme, the
// smallest N the sliders can give (3) and the largest finite one (945341).
// clang-format off
const WorkedCase kWorkedCases[] = {
    //  k   r%  o%  Type1   Type2  bound        N
    {   2,  70, 80, 1.645,  1.645, 265.357,     266},
    { 100,  20, 80, 1.645,  1.645, 13.378,      14},
    {  10,  70, 80, 1.96,   0.842, 108.125,     109},
    {  10,  80, 70, 1.96,   0.842, 108.125,     109},
    {  20,  80, 90, 1.96,   0.842, 36.403,      37},
    {   3,  60, 70, 2.24,   0.674, 309.804,     310},
    {   5,  50, 60, 2.576,  1.282, 749.301,     750},
    { 100,   1, 99, 1.282,  0.253, 2.225,       3},
    {   2,   1,  2, 3.2905, 1.645, 945340.411,  945341},
};
// clang-format on

std::string workedCaseName(const testing::TestParamInfo<WorkedCase> &info)
{
    const WorkedCase &c = info.param;
    return "k" + std::to_string(c.k) + "_r" + std::to_string(c.rPosition) + "_o" +
           std::to_string(c.oPosition);
}

INSTANTIATE_TEST_SUITE_P(SampleSize, WorkedValues, testing::ValuesIn(kWorkedCases), workedCaseName);

TEST(SampleSize, ItemFactorIsFormedWithoutIntegerDivision)
{
    // Integer division would still get k = 2 and k = 3 right, so the other rows matter. The
    // factor is one correctly rounded division of exact values, so it can be compared exactly.
    const struct
    {
        std::int64_t k;
        double factor;
    } cases[] = {{2, 4.0}, {3, 3.0}, {5, 2.5}, {11, 2.2}, {100, 200.0 / 99.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "k=" << c.k);
        EXPECT_EQ(itemFactor(c.k), c.factor);
    }
}

TEST(SampleSize, BoundScalesWithItemFactor)
{
    // Only k differs, so the parts above the constant 2 are in the ratio of the two factors:
    // 4 for k = 2 against 200/99 for k = 100.
    const double atTwo = sampleSizeBound(fromSliders(2, 70, 80, 1.96, 0.842)) - 2.0;
    const double atHundred = sampleSizeBound(fromSliders(100, 70, 80, 1.96, 0.842)) - 2.0;
    EXPECT_NEAR(atTwo / atHundred, 4.0 / (200.0 / 99.0), 1e-12);
}

TEST(SampleSize, EqualAlphasGivePositiveInfinity)
{
    for (std::int64_t p = kMinAlphaPosition; p <= kMaxAlphaPosition; ++p) {
        for (const std::int64_t k : {kMinItems, kMaxItems}) {
            SCOPED_TRACE(testing::Message() << "position=" << p << " k=" << k);
            const double n = sampleSize(fromSliders(k, p, p, 3.2905, 1.645));
            EXPECT_TRUE(std::isinf(n) && n > 0) << n;
        }
    }
}

// Every slider combination, in one pass: about 46 million evaluations, which take one to two
// seconds even with the sanitizers on. Going through all of them, rather than only the ends of
// k, is what lets this test also confirm that more items never ask for more subjects.
TEST(SampleSize, SweepOverAllSliderPositions)
{
    double smallest = std::numeric_limits<double>::infinity();
    double largestFinite = 0.0;
    std::int64_t asymmetric = 0;
    std::int64_t growsWithK = 0;
    std::int64_t wrongInfinity = 0;
    std::string firstProblem;
    const auto note = [&firstProblem](std::int64_t &counter, const Inputs &in, double n) {
        ++counter;
        if (firstProblem.empty()) {
            firstProblem = "k=" + std::to_string(in.k) + " r=" + std::to_string(in.r) +
                           " o=" + std::to_string(in.o) + " Type1=" + std::to_string(in.Type1) +
                           " Type2=" + std::to_string(in.Type2) + " N=" + std::to_string(n);
        }
    };

    for (const QuantileRow &error : errorRates()) {
        for (const QuantileRow &power : powers()) {
            for (std::int64_t r = kMinAlphaPosition; r <= kMaxAlphaPosition; ++r) {
                for (std::int64_t o = r; o <= kMaxAlphaPosition; ++o) {
                    double previous = std::numeric_limits<double>::infinity();
                    for (std::int64_t k = kMinItems; k <= kMaxItems; ++k) {
                        const Inputs in = fromSliders(k, r, o, error.quantile, power.quantile);
                        const double n = sampleSize(in);
                        if (r == o) {
                            if (!(std::isinf(n) && n > 0)) {
                                note(wrongInfinity, in, n);
                            }
                            continue;
                        }
                        if (!std::isfinite(n)) {
                            note(wrongInfinity, in, n);
                            continue;
                        }
                        const Inputs swapped = fromSliders(k, o, r, error.quantile, power.quantile);
                        if (sampleSize(swapped) != n) {
                            note(asymmetric, in, n);
                        }
                        if (n > previous) {
                            note(growsWithK, in, n);
                        }
                        previous = n;
                        smallest = std::min(smallest, n);
                        largestFinite = std::max(largestFinite, n);
                    }
                }
            }
        }
    }

    SCOPED_TRACE("first problem: " + firstProblem);
    EXPECT_EQ(wrongInfinity, 0) << "N must be infinite exactly when r == o";
    EXPECT_EQ(asymmetric, 0) << "exchanging r and o must not change N";
    EXPECT_EQ(growsWithK, 0) << "N must not rise as k rises";
    EXPECT_EQ(smallest, 3.0);
    EXPECT_EQ(largestFinite, 945341.0);
}

// Every row of both tables, text and quantile, written out: a slip of one digit in a quantile
// moves N by a subject or more at many positions, and nothing else here would notice it. Each
// stored value is the double nearest its decimal, so the comparison is exact.
TEST(ValueTables, EveryRowInSliderOrder)
{
    struct Row
    {
        std::string text;
        double quantile;
    };
    const auto check = [](std::span<const QuantileRow> table, std::span<const Row> rows) {
        ASSERT_EQ(table.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "position " << i + 1 << " " << rows[i].text);
            EXPECT_EQ(table[i].text, rows[i].text);
            EXPECT_EQ(table[i].quantile, rows[i].quantile);
        }
    };

    // Type1Slider positions 1..6.
    const Row errorRows[] = {
        {".20", 1.282},
        {".10", 1.645},
        {".05", 1.96},
        {".025", 2.24},
        {".01", 2.576},
        {".001", 3.2905},
    };
    // Type2Slider positions 1..8.
    const Row powerRows[] = {
        {".60", 0.253},
        {".65", 0.385},
        {".70", 0.524},
        {".75", 0.674},
        {".80", 0.842},
        {".85", 1.036},
        {".90", 1.282},
        {".95", 1.645},
    };
    {
        SCOPED_TRACE("Type I error rates");
        check(errorRates(), errorRows);
    }
    {
        SCOPED_TRACE("powers");
        check(powers(), powerRows);
    }
}

TEST(ValueTables, PositionLookupAgreesWithTableOrder)
{
    for (std::size_t i = 0; i < errorRates().size(); ++i) {
        EXPECT_EQ(&errorRateAt(static_cast<std::int64_t>(i) + 1), &errorRates()[i]);
    }
    for (std::size_t i = 0; i < powers().size(); ++i) {
        EXPECT_EQ(&powerAt(static_cast<std::int64_t>(i) + 1), &powers()[i]);
    }
}

// The value a table text spells, read the same in every locale.
double decimal(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

TEST(ValueTables, RowsAreOrderedAsTheSlidersMove)
{
    // Moving either slider to the right demands more certainty, so the quantile must rise;
    // a swapped row would break this even if every value is one of the right ones.
    const auto check = [](std::span<const QuantileRow> table, bool labelsRise) {
        for (std::size_t i = 1; i < table.size(); ++i) {
            SCOPED_TRACE(table[i].text);
            EXPECT_LT(table[i - 1].quantile, table[i].quantile);
            const double before = decimal(table[i - 1].text);
            const double after = decimal(table[i].text);
            EXPECT_EQ(labelsRise, before < after);
        }
    };
    check(errorRates(), false);
    check(powers(), true);
}

TEST(ValueTables, OutOfRangePositionsThrow)
{
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    for (const std::int64_t p :
         {std::int64_t{0}, std::int64_t{7}, std::int64_t{-1}, lowest, highest}) {
        SCOPED_TRACE(testing::Message() << "error rate position " << p);
        EXPECT_THROW(errorRateAt(p), std::out_of_range);
    }
    for (const std::int64_t p :
         {std::int64_t{0}, std::int64_t{9}, std::int64_t{-1}, lowest, highest}) {
        SCOPED_TRACE(testing::Message() << "power position " << p);
        EXPECT_THROW(powerAt(p), std::out_of_range);
    }
}

} // namespace
} // namespace calc
