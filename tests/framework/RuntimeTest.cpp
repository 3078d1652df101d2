#include "framework/Runtime.h"
#include "GuiTest.h"
#include "framework/RuntimeException.h"
#include "framework/Timer.h"

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using RuntimeTest = GuiTest;

template <class E> void raise(void *)
{
    throw E("the message");
}

void returnQuietly(void *argument)
{
    ++*static_cast<int *>(argument);
}

TEST_F(RuntimeTest, GuardReturnsTheRuntimeExceptionWithItsClass)
{
    int calls = 0;
    EXPECT_EQ(fw::CallFunctionWithExceptionHandling(&returnQuietly, &calls), nullptr);
    EXPECT_EQ(calls, 1);

    auto nil = fw::CallFunctionWithExceptionHandling(&raise<fw::NilObjectException>, nullptr);
    ASSERT_NE(nil, nullptr);
    EXPECT_NE(dynamic_cast<fw::NilObjectException *>(nil.get()), nullptr);
    EXPECT_STREQ(nil->className(), "NilObjectException");
    EXPECT_EQ(nil->Message(), "the message");

    auto base = fw::CallFunctionWithExceptionHandling(&raise<fw::RuntimeException>, nullptr);
    ASSERT_NE(base, nullptr);
    EXPECT_STREQ(base->className(), "RuntimeException");

    EXPECT_THROW(fw::CallFunctionWithExceptionHandling(&raise<std::runtime_error>, nullptr),
                 std::runtime_error);
}

TEST_F(RuntimeTest, UnhandledExceptionIsOneLineAndTheRunGoesOn)
{
    bool after = false;
    testing::internal::CaptureStderr();
    fw::detail::callProgramCode([&] {
        throw fw::NilObjectException("Slider1 is gone");
        after = true;
    });
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(after);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << written;
    EXPECT_TRUE(written.ends_with("NilObjectException: Slider1 is gone\n")) << written;
    EXPECT_FALSE(fw::RuntimeQuitRequested());

    // Before the event loop runs, an unhandled exception means start-up failed.
    EXPECT_EQ(fw::RuntimeExitStatus(), 1);
}

TEST_F(RuntimeTest, ForeignExceptionEndsTheRunWithStatusOne)
{
    testing::internal::CaptureStderr();
    fw::detail::callProgramCode([] { throw std::runtime_error("disk on fire"); });
    EXPECT_NE(testing::internal::GetCapturedStderr().find("disk on fire"), std::string::npos);
    EXPECT_TRUE(fw::RuntimeQuitRequested());
    EXPECT_EQ(fw::RuntimeExitStatus(), 1);
}

// A thrown value that is no std::exception used to unwind through the event
// loop into terminate(). Both ways to the top end the run in one line.
TEST_F(RuntimeTest, ThrownNonExceptionEndsTheRunWithOneLineAndStatusOne)
{
    const std::vector<std::pair<const char *, std::function<void()>>> ways = {
        {"handler", [] { fw::detail::callProgramCode([] { throw 42; }); }},
        {"start-up",
         [] {
             try {
                 throw 42;
             } catch (...) {
                 fw::UnhandledException(std::current_exception());
             }
         }},
    };
    for (const auto &[name, raise] : ways) {
        SCOPED_TRACE(name);
        fw::detail::resetRuntime();
        testing::internal::CaptureStderr();
        raise();
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << written;
        EXPECT_NE(written.find("fatal error"), std::string::npos) << written;
        EXPECT_TRUE(fw::RuntimeQuitRequested());
        EXPECT_EQ(fw::RuntimeExitStatus(), 1);
    }
}

int helperCalls = 0;

std::unique_ptr<fw::RuntimeException> countingHelper(void (*function)(void *), void *argument)
{
    ++helperCalls;
    return fw::CallFunctionWithExceptionHandling(function, argument);
}

class TimerTest : public GuiTest
{
  protected:
    std::shared_ptr<fw::Timer> timer = std::make_shared<fw::Timer>();
    int ticks = 0;

    void SetUp() override
    {
        timer->onAction([this](fw::Timer &) { ++ticks; });
    }
    // Waits for ticks to arrive; the limit is only there so that a broken timer fails.
    bool waitForTicks(int count)
    {
        return QTest::qWaitFor([&] { return ticks >= count; }, 10000);
    }
};

TEST_F(TimerTest, RunModeDecidesWhetherAndHowOftenItFires)
{
    timer->setPeriod(5);
    EXPECT_EQ(timer->RunMode(), 0);
    EXPECT_FALSE(timer->isActive());

    timer->setRunMode(1);
    EXPECT_TRUE(timer->isActive());
    ASSERT_TRUE(waitForTicks(1));
    EXPECT_EQ(timer->RunMode(), 0) << "a single shot switches itself off";
    EXPECT_FALSE(timer->isActive());

    timer->setRunMode(2);
    ASSERT_TRUE(waitForTicks(4));
    EXPECT_EQ(timer->RunMode(), 2);
    EXPECT_TRUE(timer->isActive());

    timer->setEnabled(false);
    EXPECT_FALSE(timer->isActive());
    timer->setEnabled(true);
    EXPECT_TRUE(timer->isActive());
    timer->setRunMode(0);
    EXPECT_FALSE(timer->isActive());

    // Period only restarts a running timer.
    timer->setPeriod(20);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->Period(), 20);
}

TEST_F(TimerTest, ActionRunsThroughTheInstalledGuard)
{
    fw::RuntimeSetExceptionHelper(&countingHelper);
    helperCalls = 0;
    timer->CallAction();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(helperCalls, 1);

    // A failing Action is reported and the timer keeps going.
    timer->onAction([this](fw::Timer &) {
        ++ticks;
        throw fw::OutOfBoundsException("tick");
    });
    timer->setPeriod(5);
    timer->setRunMode(2);
    testing::internal::CaptureStderr();
    const bool ticked = waitForTicks(3);
    const std::string written = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ticked);
    EXPECT_NE(written.find("OutOfBoundsException: tick"), std::string::npos);
    EXPECT_GE(helperCalls, 3);
    EXPECT_TRUE(timer->isActive());
}

} // namespace
