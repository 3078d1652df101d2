// Start-up as the user's first second of the program: application object,
// menu handlers and file types before any window, then the splash alone.

#include "AppFixture.h"

#include "AboutWnd.h"
#include "FileTypes.h"
#include "InfoWnd.h"
#include "Tamrix.h"
#include "calculator/ControlWnd.h"
#include "framework/Application.h"
#include "framework/FileType.h"
#include "shared/MakersNotice.h"
#include "shared/Menu.h"
#include "shared/Pictures.h"

#include <gmock/gmock.h>

namespace {

using tamrix::AboutWnd;
using tamrix::ControlWnd;
using tamrix::InfoWnd;

class StartupTest : public AppFixture
{
};

TEST_F(StartupTest, EarlyStepsSetUpTheApplicationBeforeAnyWindow)
{
    tamrix::EarlyStartup();

    for (const char *name :
         {AboutWnd::kQualifiedName, InfoWnd::kQualifiedName, ControlWnd::kQualifiedName})
        EXPECT_EQ(fw::Window::GetImplicitWindow(name), nullptr) << name;
    EXPECT_TRUE(visibleWindows().empty());

    auto app = std::dynamic_pointer_cast<tamrix::Tamrix>(fw::GetAppObject());
    ASSERT_NE(app, nullptr);
    const fw::VersionData &v = app->versionData();
    EXPECT_EQ(v.MajorVersion, 3);
    EXPECT_EQ(v.MinorVersion, 0);
    EXPECT_EQ(v.BugVersion, 0);
    EXPECT_EQ(v.NonReleaseVersion, 0);
    EXPECT_EQ(v.StageCode, 3);
    EXPECT_EQ(v.ShortVersion, "3.0");
    EXPECT_EQ(v.PackageInfo, "Tamrix");
    EXPECT_EQ(v.LongVersion, tamrix::kMakersNotice);
    EXPECT_EQ(v.timesSet, 1);

    EXPECT_EQ(app->MenuBar(), tamrix::Menu::instance());
    EXPECT_TRUE(app->hasMenuHandler("ControlMenuItem"));
    EXPECT_TRUE(app->hasMenuHandler("InfoMenuItem"));

    const auto &registered = fw::FileType::registrations();
    ASSERT_EQ(registered.size(), 2u);
    EXPECT_EQ(registered[0].name, "text");
    EXPECT_EQ(registered[0].macCreator, "R*ch");
    EXPECT_EQ(registered[0].macType, "TEXT");
    EXPECT_EQ(registered[0].extensions, "");
    EXPECT_EQ(registered[1].name, "");
    EXPECT_EQ(registered[1].macCreator, "");
    EXPECT_EQ(registered[1].macType, "");
    EXPECT_EQ(registered[1].extensions, "");
    EXPECT_THAT(
        tamrix::FileTypes::allFileTypes(),
        ::testing::ElementsAre(tamrix::FileTypes::Text(), tamrix::FileTypes::UntitledType()));
    EXPECT_TRUE(tamrix::FileTypes::Text()->isRegistered());
    EXPECT_TRUE(tamrix::FileTypes::UntitledType()->isRegistered());

    EXPECT_FALSE(fw::RuntimeQuitRequested());
    EXPECT_EQ(fw::RuntimeExitStatus(), 0);
}

TEST_F(StartupTest, LateStepShowsTheSplashAsTheOnlyWindow)
{
    startUp();

    auto splash = openWindow<AboutWnd>();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isOpen());
    EXPECT_TRUE(splash->Visible());
    EXPECT_THAT(visibleWindows(), ::testing::ElementsAre(splash->widget()));
    EXPECT_EQ(openWindow<ControlWnd>(), nullptr);
    EXPECT_EQ(openWindow<InfoWnd>(), nullptr);

    // The splash shows the kept logo, the one every later use gets.
    EXPECT_NE(splash->Canvas1()->Backdrop(), nullptr);
    EXPECT_EQ(splash->Canvas1()->Backdrop(), tamrix::TamrixBig2());
    EXPECT_EQ(splash->StaticText5()->Text(), tamrix::kMakersNotice);

    // The version data is not set again by the late step.
    EXPECT_EQ(tamrix::App()->versionData().timesSet, 1);
    EXPECT_EQ(fw::FileType::registrations().size(), 2u);
}

// The application object is the one place early start-up can fail without a
// test hook: one of another class already registered makes the handler step
// throw. The run must then end with status 1 and never show a window.
TEST_F(StartupTest, FailureInEarlyStepsShowsNoWindowAndExitsWithOne)
{
    auto foreign = std::make_shared<fw::Application>();
    fw::RuntimeRegisterAppObject(foreign);

    ::testing::internal::CaptureStderr();
    tamrix::Main();
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_THAT(errors, ::testing::HasSubstr("IllegalCastException"));
    EXPECT_EQ(fw::GetAppObject(), foreign);
    EXPECT_FALSE(fw::RuntimeIsRunning());
    EXPECT_FALSE(fw::RuntimeQuitRequested());
    EXPECT_EQ(fw::RuntimeExitStatus(), 1);
    EXPECT_EQ(fw::RuntimeFrameworkRelease(), tamrix::kFrameworkRelease);
    for (const char *name :
         {AboutWnd::kQualifiedName, InfoWnd::kQualifiedName, ControlWnd::kQualifiedName})
        EXPECT_EQ(fw::Window::GetImplicitWindow(name), nullptr) << name;
    EXPECT_TRUE(visibleWindows().empty());
}

} // namespace
