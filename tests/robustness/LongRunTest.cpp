// Long runs in one process: the splash timer ticking ten thousand times, and
// the information window opened and closed a thousand times. Throughout there
// is one calculator window and at most one information window, closed windows
// are let go, and resident memory stays flat once warmed up.

#include "AppFixture.h"

#include "AboutWnd.h"
#include "InfoWnd.h"
#include "calculator/ControlWnd.h"
#include "framework/Timer.h"
#include "framework/Window.h"

#include <QApplication>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

// Resident memory says little under AddressSanitizer, which keeps freed memory
// in quarantine and adds shadow memory of its own.
#if defined(__SANITIZE_ADDRESS__)
#define TAMRIX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAMRIX_ASAN 1
#endif
#endif
#ifndef TAMRIX_ASAN
#define TAMRIX_ASAN 0
#endif

namespace {

using tamrix::AboutWnd;
using tamrix::ControlWnd;
using tamrix::InfoWnd;

// Growth allowed after the warm-up: well above the allocator's own slack,
// far below what a window or a picture kept per cycle would add up to.
constexpr long kAllowedGrowthKiB = 5 * 1024;

class LongRunTest : public AppFixture
{
  protected:
    // VmRSS from /proc/self/status, in KiB; -1 when it cannot be read.
    static long residentKiB()
    {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmRSS:", 0) == 0)
                return std::stol(line.substr(6));
        }
        return -1;
    }

    static std::shared_ptr<fw::Window> calculator()
    {
        return fw::Window::GetImplicitWindow(ControlWnd::kQualifiedName);
    }

    // The one calculator on screen, the same object as at the start, the
    // splash hidden but kept, and as many information windows as expected.
    static ::testing::AssertionResult steady(const std::shared_ptr<fw::Window> &first,
                                             int infoWindows)
    {
        const auto calc = windowsTitled("Tamrix");
        const auto info = windowsTitled("Info");
        if (calculator() != first)
            return ::testing::AssertionFailure() << "the calculator window was built anew";
        if (calc.existing != 1 || calc.shown != 1)
            return ::testing::AssertionFailure()
                   << calc.existing << " calculator windows, " << calc.shown << " shown";
        if (info.existing != infoWindows || info.shown != infoWindows)
            return ::testing::AssertionFailure()
                   << info.existing << " information windows, " << info.shown << " shown; "
                   << infoWindows << " expected";
        if (!AboutWnd::instance()->isOpen() || onScreen(*AboutWnd::instance()))
            return ::testing::AssertionFailure() << "the splash is not open and hidden";
        if (programWindows() != 2 + infoWindows)
            return ::testing::AssertionFailure() << programWindows() << " windows held in all";
        return ::testing::AssertionSuccess();
    }

    static void reportMemory(const char *run, long before, long after)
    {
        std::printf("%s: VmRSS %ld KiB before, %ld KiB after (%+ld KiB)%s\n",
                    run,
                    before,
                    after,
                    after - before,
                    TAMRIX_ASAN ? "; not bounded under AddressSanitizer" : "");
        RecordProperty("VmRSSBeforeKiB", static_cast<int>(before));
        RecordProperty("VmRSSAfterKiB", static_cast<int>(after));
        ASSERT_GT(before, 0);
        if (!TAMRIX_ASAN) {
            EXPECT_LT(after - before, kAllowedGrowthKiB);
        }
    }
};

TEST_F(LongRunTest, SplashTimerTicksTenThousandTimes)
{
    startUp();
    auto tick = [] { AboutWnd::instance()->Timer1()->CallAction(); };
    for (int i = 0; i < 200; ++i)
        tick();
    QApplication::processEvents();
    const auto first = calculator();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(steady(first, 0));

    const long before = residentKiB();
    for (int i = 1; i <= 10000; ++i) {
        tick();
        if (i % 100 == 0)
            QApplication::processEvents();
        ASSERT_TRUE(steady(first, 0)) << "after tick " << i;
    }
    QApplication::processEvents();
    const long after = residentKiB();

    EXPECT_FALSE(fw::RuntimeQuitRequested());
    reportMemory("10000 splash timer ticks", before, after);
}

TEST_F(LongRunTest, InformationWindowOpensAndClosesAThousandTimes)
{
    startUp();
    AboutWnd::instance()->Timer1()->CallAction();
    const auto first = calculator();
    ASSERT_NE(first, nullptr);

    auto cycle = [&first](int i) {
        auto info = InfoWnd::instance();
        ASSERT_TRUE(steady(first, 1)) << "open, cycle " << i;
        const std::weak_ptr<InfoWnd> closed = info;
        info->widget()->close();
        info.reset();
        // The layer lets go of a closed window once the current event is over.
        QApplication::processEvents();
        ASSERT_TRUE(closed.expired()) << "cycle " << i;
        ASSERT_EQ(fw::Window::GetImplicitWindow(InfoWnd::kQualifiedName), nullptr);
        ASSERT_TRUE(steady(first, 0)) << "closed, cycle " << i;
    };
    for (int i = -20; i < 0; ++i) { // warm-up
        cycle(i);
        if (HasFatalFailure())
            return;
    }

    const long before = residentKiB();
    for (int i = 1; i <= 1000; ++i) {
        cycle(i);
        if (HasFatalFailure())
            return;
    }
    const long after = residentKiB();

    // Closing it never ends the run while the calculator is on screen.
    EXPECT_FALSE(fw::RuntimeQuitRequested());
    reportMemory("1000 information window cycles", before, after);
}

} // namespace
