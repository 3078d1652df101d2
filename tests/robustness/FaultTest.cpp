// Faults the program lives through: a handler that fails with
// NilObjectException while the event loop runs.

#include "AppFixture.h"

#include "framework/Handler.h"
#include "framework/Label.h"
#include "framework/PropertyList.h"
#include "framework/Slider.h"
#include "framework/Timer.h"
#include "framework/Window.h"

#include <gmock/gmock.h>

#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// A window whose handlers fail the first time: each looks up a label that the
// window does not have, which raises NilObjectException.
class FaultyWnd : public fw::Window
{
  public:
    static constexpr const char *kQualifiedName = "FaultyWnd";

    void Layout() override
    {
        fw::SetProperties(*this, fw::encodePropertyList({{"Width", 200}, {"Height", 100}}));
        setVisible(true);
    }

    void CreateControls() override
    {
        AddControl("Ticker", New<fw::Timer>());
        ControlByName<fw::Timer>("Ticker")->onAction(fw::handler(*this, &FaultyWnd::tick));
        AddControl("Dial", New<fw::Slider>());
        fw::SetProperties(
            *ControlByName<fw::Slider>("Dial"),
            fw::encodePropertyList(
                {{"Width", 150}, {"Height", 20}, {"MinimumValue", 0}, {"MaximumValue", 10}}));
        ControlByName<fw::Slider>("Dial")->onValueChanged(fw::handler(*this, &FaultyWnd::moved));
    }

    bool Event_KeyDown(const std::string &) override
    {
        react();
        return true;
    }

    void tick(fw::Timer &) { react(); }
    void moved(fw::Slider &) { react(); }

    int handled = 0;

  private:
    void react()
    {
        if (m_calls++ == 0)
            ControlByName<fw::Label>("NoSuchLabel");
        ++handled;
    }

    int m_calls = 0;
};

struct Trigger
{
    const char *name;
    std::function<void(FaultyWnd &)> fire;
};

void PrintTo(const Trigger &trigger, std::ostream *out)
{
    *out << trigger.name;
}

const Trigger kTriggers[] = {
    {"TimerAction", [](FaultyWnd &w) { w.ControlByName<fw::Timer>("Ticker")->CallAction(); }},
    {"SliderMoved",
     [](FaultyWnd &w) {
         QTest::keyClick(w.ControlByName<fw::Slider>("Dial")->widget(), Qt::Key_Right);
     }},
    {"KeyDown", [](FaultyWnd &w) { QTest::keyClick(w.widget(), Qt::Key_A); }},
};

class HandlerFaultTest : public AppFixture, public ::testing::WithParamInterface<Trigger>
{
  protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        fw::RuntimeRegisterEvents(FaultyWnd::kQualifiedName,
                                  {"Layout", "CreateControls", "KeyDown"});
        // As Main installs it.
        fw::RuntimeSetExceptionHelper(&fw::CallFunctionWithExceptionHandling);
    }
};

TEST_P(HandlerFaultTest, ReportsOneLineAndTheRunGoesOn)
{
    auto window = fw::Window::implicitInstance<FaultyWnd>(FaultyWnd::kQualifiedName);
    ASSERT_TRUE(window->widget()->isVisible());
    QApplication::processEvents();

    // Each step is an event of its own in the running loop.
    const auto fire = GetParam().fire;
    QTimer::singleShot(0, qApp, [&] { fire(*window); });
    QTimer::singleShot(0, qApp, [&] { fire(*window); });
    QTimer::singleShot(0, qApp, [] { fw::Quit(0); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { fw::Quit(2); });
    watchdog.start(20000);

    ::testing::internal::CaptureStderr();
    fw::RuntimeRun();
    const std::string err = ::testing::internal::GetCapturedStderr();
    watchdog.stop();

    EXPECT_THAT(err,
                ::testing::MatchesRegex(
                    "[^\n]*: NilObjectException: the window has no member named 'NoSuchLabel'\n"));
    EXPECT_EQ(window->handled, 1) << "the event after the failing one";
    EXPECT_TRUE(window->isOpen());
    // Reported, not fatal: the run ends as the program ends it.
    EXPECT_EQ(fw::RuntimeExitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Handlers, HandlerFaultTest, ::testing::ValuesIn(kTriggers),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
