// A drag of rSlider across all its 99 positions, one position at a time, as the mouse
// moves it: the slider is held down and its position set, which is what QSlider does
// on each mouse move, so ValueChanged stores r, formats it into rEdit and DoIt sets
// nText. Each iteration is one sweep (1 to 99, then back); the step counter is the
// time per position.
//
// BM_SliderDrag/0: the handlers alone, painting left for later.
// BM_SliderDrag/1: each step also turns the event loop once, so the dirty parts of the
//                  window are painted and flushed to the screen, as while dragging.
//
// It runs on whatever QT_QPA_PLATFORM names (offscreen when unset); scripts/bench.sh
// runs it on the X server, where a repaint also puts the pixels on the screen.

#include "AboutWnd.h"
#include "Startup.h"
#include "calculator/ControlWnd.h"
#include "calculator/core/ValueTables.h"
#include "framework/Runtime.h"
#include "framework/Slider.h"
#include "framework/detail/WindowWidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QSlider>
#include <QTest>
#include <QtGlobal>

#include <clocale>
#include <cstdint>

namespace {

// Counts the paints of one widget, to prove that each step with repaint did paint.
class PaintCounter : public QObject
{
  public:
    long paints = 0;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void BM_SliderDrag(benchmark::State &state)
{
    const bool repaint = state.range(0) != 0;
    auto window = tamrix::ControlWnd::instance();
    auto *slider = static_cast<QSlider *>(window->rSlider()->widget());
    PaintCounter counter;
    slider->installEventFilter(&counter);

    constexpr auto first = static_cast<int>(calc::kMinAlphaPosition);
    constexpr auto last = static_cast<int>(calc::kMaxAlphaPosition);
    slider->setValue(first);
    QCoreApplication::processEvents();
    counter.paints = 0;

    long steps = 0;
    int direction = 1;
    slider->setSliderDown(true);
    for (auto _ : state) {
        const int from = direction > 0 ? first : last;
        const int to = direction > 0 ? last : first;
        for (int position = from + direction; position != to + direction; position += direction) {
            slider->setSliderPosition(position);
            if (repaint)
                QCoreApplication::processEvents();
            ++steps;
        }
        direction = -direction;
    }
    slider->setSliderDown(false);
    slider->removeEventFilter(&counter);

    state.counters["step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["paints_per_step"] =
        static_cast<double>(counter.paints) / static_cast<double>(steps);
    // A step that skipped the handlers, or a repaint that painted nothing, is not the
    // step being measured.
    const double r = window->r;
    if (window->nText()->Text().empty() || r != calc::alphaAt(slider->value()))
        state.SkipWithError("the drag did not reach the calculator");
    else if (repaint && counter.paints < steps)
        state.SkipWithError("a step with repaint did not paint the slider");
}
BENCHMARK(BM_SliderDrag)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
