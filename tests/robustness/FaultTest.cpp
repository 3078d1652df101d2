// Faults the program lives through: a handler that fails with
// NilObjectException while the event loop runs, and every picture missing.

#include "RunSupport.h"

#include "AboutWnd.h"
#include "InfoWnd.h"
#include "InformationText.h"
#include "calculator/ControlWnd.h"
#include "framework/Canvas.h"
#include "framework/Handler.h"
#include "framework/Label.h"
#include "framework/Picture.h"
#include "framework/PropertyList.h"
#include "framework/Slider.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "framework/Timer.h"
#include "framework/Window.h"

#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

using tamrix::AboutWnd;
using tamrix::ControlWnd;
using tamrix::InfoWnd;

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

class HandlerFaultTest : public RobustnessTest, public ::testing::WithParamInterface<Trigger>
{
  protected:
    void SetUp() override
    {
        RobustnessTest::SetUp();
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

class MissingPicturesTest : public RobustnessTest
{
  protected:
    void SetUp() override
    {
        RobustnessTest::SetUp();
        ASSERT_TRUE(m_empty.isValid());
        fw::Picture::setResourceDirectory(m_empty.path().toStdString());
    }

    QTemporaryDir m_empty;
};

TEST_F(MissingPicturesTest, EveryWindowOpensAndWorks)
{
    startUp();
    auto splash = AboutWnd::instance();
    ASSERT_TRUE(splash->widget()->isVisible());
    EXPECT_EQ(splash->Canvas1()->Backdrop(), nullptr);
    EXPECT_FALSE(splash->widget()->grab().isNull()); // painted without its logo

    splash->Timer1()->CallAction();
    auto calculator = fw::Window::GetImplicitWindow(ControlWnd::kQualifiedName);
    ASSERT_NE(calculator, nullptr);
    auto control = std::static_pointer_cast<ControlWnd>(calculator);
    ASSERT_TRUE(control->widget()->isVisible());
    for (const auto &canvas : {control->Canvas1(), control->Canvas2(), control->Canvas3()})
        EXPECT_EQ(canvas->Backdrop(), nullptr) << canvas->Name();
    EXPECT_FALSE(control->widget()->grab().isNull());

    // Its activation sets the inputs from the sliders.
    ASSERT_TRUE(QTest::qWaitForWindowActive(control->widget()));
    // r from .01 to .02, the other inputs at their lowest (k 2, .01, .20, .60).
    QTest::keyClick(control->rSlider()->widget(), Qt::Key_Right);
    EXPECT_TRUE(control->nText()->Visible());
    EXPECT_EQ(control->rEdit()->Text(), ".02");
    EXPECT_EQ(control->nText()->Text(), "91444");

    // The information button is a picture too; pressing where it should be still opens it.
    QTest::mouseClick(control->Canvas3()->widget(), Qt::LeftButton, {}, QPoint(10, 10));
    auto info = fw::Window::GetImplicitWindow(InfoWnd::kQualifiedName);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->widget()->isVisible());
    EXPECT_EQ(std::static_pointer_cast<InfoWnd>(info)->EditField1()->Text(),
              tamrix::InformationText());
    EXPECT_FALSE(fw::RuntimeQuitRequested());
}

} // namespace
