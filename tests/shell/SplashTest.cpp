// The splash window: how the user gets from it to the calculator (any key,
// any press, or the timer), and what closing it instead does.

#include "AppFixture.h"

#include "AboutWnd.h"
#include "_wrapper_Timer1.h"
#include "calculator/ControlWnd.h"
#include "framework/Timer.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <functional>
#include <type_traits>
#include <utility>

namespace {

using tamrix::AboutWnd;
using tamrix::ControlWnd;

class SplashTest : public AppFixture
{
};

struct HandOverCase
{
    const char *name;
    std::function<void(AboutWnd &)> trigger;
};

class SplashHandOverTest : public AppFixture, public ::testing::WithParamInterface<HandOverCase>
{
};

const HandOverCase kHandOvers[] = {
    {"KeyPress", [](AboutWnd &s) { QTest::keyClick(s.widget(), Qt::Key_A); }},
    {"ReturnKey", [](AboutWnd &s) { QTest::keyClick(s.widget(), Qt::Key_Return); }},
    {"PressOnGround",
     [](AboutWnd &s) { QTest::mouseClick(s.contentWidget(), Qt::LeftButton, {}, QPoint(5, 5)); }},
    // The logo is disabled, so a press on it reaches the window.
    {"PressOnLogo",
     [](AboutWnd &s) {
         QTest::mouseClick(s.Canvas1()->widget(), Qt::LeftButton, {}, QPoint(10, 10));
     }},
    {"TimerTick", [](AboutWnd &s) { s.Timer1()->CallAction(); }},
    // The splash hands over but takes neither for itself: each is left unaccepted.
    {"KeyLeftUnaccepted",
     [](AboutWnd &s) {
         QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
         QApplication::sendEvent(s.widget(), &press);
         EXPECT_FALSE(press.isAccepted());
     }},
    {"PressLeftUnaccepted",
     [](AboutWnd &s) {
         const QPointF at(5, 5);
         QMouseEvent press(QEvent::MouseButtonPress,
                           at,
                           s.contentWidget()->mapToGlobal(at),
                           Qt::LeftButton,
                           Qt::LeftButton,
                           Qt::NoModifier);
         QApplication::sendEvent(s.contentWidget(), &press);
         EXPECT_FALSE(press.isAccepted());
     }},
};

TEST_P(SplashHandOverTest, HidesTheSplashAndShowsOneCalculatorWindow)
{
    startUp();
    auto splash = openWindow<AboutWnd>();
    ASSERT_NE(splash, nullptr);

    GetParam().trigger(*splash);

    auto control = openWindow<ControlWnd>();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(onScreen(*control));
    EXPECT_FALSE(onScreen(*splash));
    // Hidden, not closed: the program never closes the splash.
    EXPECT_TRUE(splash->isOpen());
    EXPECT_EQ(openWindow<AboutWnd>(), splash);
    // Its work done, the timer stops: no tick pulls the calculator over another window.
    EXPECT_FALSE(splash->Timer1()->isActive());
    EXPECT_THAT(visibleWindows(), ::testing::ElementsAre(control->widget()));

    // The same trigger again, on the hidden splash: still the one calculator.
    GetParam().trigger(*splash);
    EXPECT_EQ(openWindow<ControlWnd>(), control);
    EXPECT_TRUE(onScreen(*control));
    EXPECT_THAT(visibleWindows(), ::testing::ElementsAre(control->widget()));
    EXPECT_FALSE(fw::RuntimeQuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Triggers, SplashHandOverTest, ::testing::ValuesIn(kHandOvers),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SplashTest, RealTimerTickHandsOver)
{
    startUp();
    auto splash = openWindow<AboutWnd>();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(onScreen(*splash));

    // QTRY_* report to QTest's own log, not to the test here: wait, then check.
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            auto control = openWindow<ControlWnd>();
            return control && onScreen(*control);
        },
        20000));
    EXPECT_FALSE(onScreen(*splash));
    EXPECT_TRUE(splash->isOpen());
}

static_assert(
    std::is_same_v<decltype(std::declval<AboutWnd &>().Timer1()), std::shared_ptr<fw::Timer>>);

TEST_F(SplashTest, TimerRunsEverySecondAndRefersToItsWindowWeakly)
{
    startUp();
    auto splash = openWindow<AboutWnd>();
    ASSERT_NE(splash, nullptr);

    auto timer = std::dynamic_pointer_cast<tamrix::_wrapper_Timer1>(splash->Timer1());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->RunMode(), 2);
    EXPECT_EQ(timer->Period(), 1000);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->Window(), splash);

    splash->widget()->close();
    const std::weak_ptr<AboutWnd> gone = splash;
    splash.reset();
    // The layer lets go of a closed window once the current event is over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.expired(); }, 5000));
    EXPECT_EQ(timer->Window(), nullptr);
}

TEST_F(SplashTest, IsACentredBoxWithoutATitleBar)
{
    startUp();
    auto splash = openWindow<AboutWnd>();
    ASSERT_NE(splash, nullptr);
    QWidget *top = splash->widget();
    EXPECT_TRUE(top->windowFlags().testFlag(Qt::FramelessWindowHint));
    const QPoint screenCentre = top->screen()->availableGeometry().center();
    EXPECT_LE((top->geometry().center() - screenCentre).manhattanLength(), 2);
}

TEST_F(SplashTest, QuitShortcutQuitsFromTheSplash)
{
    startUp();
    auto splash = openWindow<AboutWnd>();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(splash->widget()));

    QTest::keyClick(splash->widget(), Qt::Key_Q, Qt::ControlModifier);

    EXPECT_TRUE(fw::RuntimeQuitRequested());
    EXPECT_EQ(fw::RuntimeExitStatus(), 0);
    EXPECT_EQ(openWindow<ControlWnd>(), nullptr) << "Ctrl+Q handed over instead";
}

TEST_F(SplashTest, ClosingTheSplashFirstEndsTheRunWithZero)
{
    startUp();
    auto splash = openWindow<AboutWnd>();
    ASSERT_NE(splash, nullptr);
    ASSERT_FALSE(fw::RuntimeQuitRequested());

    splash->widget()->close();

    EXPECT_TRUE(fw::RuntimeQuitRequested());
    EXPECT_EQ(fw::RuntimeExitStatus(), 0);
    EXPECT_FALSE(splash->isOpen());
    EXPECT_EQ(openWindow<AboutWnd>(), nullptr);
    EXPECT_EQ(openWindow<ControlWnd>(), nullptr);
    EXPECT_TRUE(visibleWindows().empty());
}

} // namespace
