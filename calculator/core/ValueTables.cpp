#include "core/ValueTables.h"

#include <array>
#include <stdexcept>
#include <string>

namespace calc {

namespace {

constexpr std::array<QuantileRow, 6> kErrorRates{{
    {".20", 1.282},
    {".10", 1.645},
    {".05", 1.96},
    {".025", 2.24},
    {".01", 2.576},
    {".001", 3.2905},
}};

constexpr std::array<QuantileRow, 8> kPowers{{
    {".60", 0.253},
    {".65", 0.385},
    {".70", 0.524},
    {".75", 0.674},
    {".80", 0.842},
    {".85", 1.036},
    {".90", 1.282},
    {".95", 1.645},
}};

const QuantileRow &rowAt(std::span<const QuantileRow> table, std::int64_t position,
                         const char *what)
{
    // Compare before converting so that negative or huge positions cannot wrap into range.
    if (position < 1 || position > static_cast<std::int64_t>(table.size())) {
        throw std::out_of_range(std::string(what) + " position " + std::to_string(position) +
                                " is outside 1.." + std::to_string(table.size()));
    }
    return table[static_cast<std::size_t>(position - 1)];
}

} // namespace

std::span<const QuantileRow> errorRates()
{
    return kErrorRates;
}

std::span<const QuantileRow> powers()
{
    return kPowers;
}

const QuantileRow &errorRateAt(std::int64_t position)
{
    return rowAt(kErrorRates, position, "Type I error rate");
}

const QuantileRow &powerAt(std::int64_t position)
{
    return rowAt(kPowers, position, "Power");
}

} // namespace calc
