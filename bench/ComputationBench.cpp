#include "core/SampleSize.h"
#include "core/ValueTables.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

namespace {

// A spread of slider settings: a typical one, the largest finite N, the smallest N and the
// r == o case, whose division by zero could in principle take a slower path.
const std::array<calc::Inputs, 4> kInputs{{
    {10, calc::alphaAt(70), calc::alphaAt(80), 1.96, 0.842},
    {2, calc::alphaAt(1), calc::alphaAt(2), 3.2905, 1.645},
    {100, calc::alphaAt(1), calc::alphaAt(99), 1.282, 0.253},
    {20, calc::alphaAt(50), calc::alphaAt(50), 1.96, 0.842},
}};

void BM_SampleSize(benchmark::State &state)
{
    calc::Inputs in = kInputs[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        // Hide the inputs from the optimiser so each iteration really recomputes.
        benchmark::DoNotOptimize(in);
        double n = calc::sampleSize(in);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_SampleSize)->DenseRange(0, static_cast<int>(kInputs.size()) - 1);

} // namespace
