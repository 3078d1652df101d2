// What one step of a slider costs as the user makes it: ValueChanged stores
// the input, formats its text into the paired field and recomputes N into
// nText. Measured once as the handlers alone would leave it for the next
// paint, and once with the window painted at each step.

#include "AboutWnd.h"
#include "Startup.h"
#include "calculator/ControlWnd.h"
#include "framework/Runtime.h"
#include "framework/Slider.h"
#include "framework/detail/WindowWidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QTest>
#include <QtGlobal>

#include <clocale>
#include <cstdint>
#include <string>

namespace {

// Two neighbouring positions, so that every step is a real change of Value.
constexpr std::int64_t kPositions[2] = {50, 51};

void step(benchmark::State &state, bool paint)
{
    auto window = tamrix::ControlWnd::instance();
    auto slider = window->rSlider();
    auto *top = window->widget();
    std::size_t next = 0;
    for (auto _ : state) {
        slider->setValue(kPositions[next]);
        next ^= 1;
        if (paint)
            top->repaint();
    }
    // A step that skipped the handlers would not be the step being measured.
    if (window->nText()->Text().empty() || window->r != kPositions[next ^ 1] / 100.0)
        state.SkipWithError("the slider step did not reach the calculator");
}

void BM_SliderStep(benchmark::State &state)
{
    step(state, false);
}
BENCHMARK(BM_SliderStep)->Unit(benchmark::kNanosecond);

void BM_SliderStepWithRepaint(benchmark::State &state)
{
    step(state, true);
}
BENCHMARK(BM_SliderStepWithRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
