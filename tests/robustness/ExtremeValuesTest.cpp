// Lists may hold any 64-bit integer and any float. Where the toolkit works in
// int, such values reach it held at the ends of its range, never wrapped
// round into small or negative ones, and nothing overflows or hangs.

#include "AppFixture.h"
#include "HostWindow.h"

#include "framework/Label.h"
#include "framework/PropertyList.h"
#include "framework/Slider.h"
#include "framework/TextField.h"
#include "framework/Timer.h"
#include "framework/Window.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t k2To32 = std::int64_t{1} << 32;

// The window the controls under test are put in, each under this one name.
constexpr const char *kHost = "Robustness.ExtremeHost";
constexpr const char *kTarget = "Target";

class ExtremeListValues : public AppFixture
{
};

// No window system shows a side beyond this; controls are held to it too.
constexpr std::int64_t kLargestSide = 32000;

TEST_F(ExtremeListValues, ReachTheToolkitHeldAtItsEnds)
{
    struct Case
    {
        const char *what;
        std::function<std::int64_t(HostWindow &)> applyAndRead;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"window Width 2^32 + 300",
         [](HostWindow &t) {
             fw::SetProperties(*t.window, fw::encodePropertyList({{"Width", k2To32 + 300}}));
             return std::int64_t{t.window->widget()->width()};
         },
         kLargestSide},
        {"control Width 2^32 + 10",
         [](HostWindow &t) {
             return std::int64_t{t.add<fw::Label>(kTarget, {{"Width", k2To32 + 10}, {"Height", 20}})
                                     ->widget()
                                     ->width()};
         },
         kLargestSide},
        {"control Left at the 64-bit end",
         [](HostWindow &t) {
             return std::int64_t{
                 t.add<fw::Label>(kTarget, {{"Left", kInt64Max}, {"Width", 10}})->widget()->x()};
         },
         kLargestSide},
        {"slider MaximumValue 2^32",
         [](HostWindow &t) {
             auto slider = t.add<fw::Slider>(kTarget, {{"MaximumValue", k2To32}});
             return std::int64_t{static_cast<QSlider *>(slider->widget())->maximum()};
         },
         kIntMax},
        {"slider MinimumValue -2^32 - 1",
         [](HostWindow &t) {
             auto slider = t.add<fw::Slider>(kTarget, {{"MinimumValue", -k2To32 - 1}});
             return std::int64_t{static_cast<QSlider *>(slider->widget())->minimum()};
         },
         kIntMin},
        {"text field MaximumCharactersAllowed 2^32",
         [](HostWindow &t) {
             auto field = t.add<fw::TextField>(kTarget, {{"MaximumCharactersAllowed", k2To32}});
             return std::int64_t{static_cast<QLineEdit *>(field->widget())->maxLength()};
         },
         kIntMax},
    };
    for (const Case &c : cases) {
        HostWindow host(kHost);
        EXPECT_EQ(c.applyAndRead(host), c.expected) << c.what;
    }
}

TEST_F(ExtremeListValues, TimerPeriodBeyondTheToolkitsWaitsRatherThanFiringAtOnce)
{
    HostWindow host(kHost);
    auto timer = host.add<fw::Timer>("Ticker");
    int ticks = 0;
    timer->onAction([&ticks](fw::Timer &) { ++ticks; });
    // Wrapped to int, 2^32 + 1 ms would be a period of 1 ms.
    fw::SetProperties(*timer,
                      fw::encodePropertyList({{"Period", k2To32 + 1}, {"RunMode", fw::Enum{2}}}));
    ASSERT_TRUE(timer->isActive());
    QTest::qWait(100);
    EXPECT_EQ(ticks, 0);
}

TEST_F(ExtremeListValues, HugeFontSizeStillFitsALabel)
{
    const std::string text = "(two-tailed)";
    HostWindow host(kHost);
    auto label = host.add<fw::Label>(
        kTarget, {{"Width", 67}, {"Height", 20}, {"Value", text}, {"FontSize", 1e28f}});
    const QFont font = static_cast<QLabel *>(label->widget())->font();
    EXPECT_LE(font.pointSizeF(), 1000.0);
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text)), 66.0);
}

TEST_F(ExtremeListValues, LockedControlAtTheEndOfTheRangeFollowsAGrowingWindow)
{
    HostWindow host(kHost);
    auto &window = host.window;
    fw::SetProperties(*window, fw::encodePropertyList({{"Width", 300}, {"Height", 200}}));
    auto label = host.add<fw::Label>(
        kTarget,
        {{"Width", kInt64Max - 5}, {"Height", 20}, {"LockLeft", true}, {"LockRight", true}});
    window->Show();
    QApplication::processEvents();

    fw::SetProperties(*window, fw::encodePropertyList({{"Width", 340}}));
    QApplication::processEvents();
    ASSERT_EQ(window->contentWidget()->width(), 340);

    EXPECT_EQ(label->Width(), kInt64Max);
    EXPECT_EQ(label->widget()->width(), kLargestSide);
}

} // namespace
