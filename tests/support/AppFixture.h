#pragma once

// One fixture for the application's GUI tests: every test starts from the
// state before start-up (no window, no application object, no menu bar, no
// picture loaded, no file type registered) with the repository's pictures as
// the resources, and leaves no window behind. It runs start-up the way Main
// runs it, and opens the calculator as the user first meets it.

#include "FileTypes.h"
#include "GuiTest.h"
#include "Startup.h"
#include "calculator/ControlWnd.h"
#include "framework/Picture.h"
#include "framework/Runtime.h"
#include "framework/Window.h"
#include "shared/Menu.h"
#include "shared/Pictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

class AppFixture : public GuiTest
{
  protected:
    void SetUp() override
    {
        resetAll();
        fw::Picture::setResourceDirectory(TAMRIX_TEST_RESOURCES);
    }

    void TearDown() override
    {
        resetAll();
        QApplication::processEvents();
    }

    static void resetAll()
    {
        fw::detail::resetRuntime();
        tamrix::detail::resetMenu();
        tamrix::detail::resetPictures();
        tamrix::FileTypes::reset();
    }

    // Back to the state before start-up, for a case that needs a fresh window.
    static void restart()
    {
        resetAll();
        QApplication::processEvents();
        fw::Picture::setResourceDirectory(TAMRIX_TEST_RESOURCES);
    }

    // Start-up as Main runs it, up to (not into) the event loop.
    static void startUp()
    {
        tamrix::EarlyStartup();
        fw::RunFrameworkInitialization(&tamrix::LateStartup);
    }

    // The open window of class W, without building one when none is open.
    template <class W> static std::shared_ptr<W> openWindow()
    {
        return std::dynamic_pointer_cast<W>(fw::Window::GetImplicitWindow(W::kQualifiedName));
    }

    // The calculator as start-up builds it; its activation is still queued.
    static std::shared_ptr<tamrix::ControlWnd> buildCalculator()
    {
        tamrix::EarlyStartup();
        return tamrix::ControlWnd::instance();
    }

    // The calculator as the user first meets it: start-up shows the splash,
    // then the calculator becomes the active window. Without the splash the
    // first Activate would build one, and the splash would take the activation.
    static std::shared_ptr<tamrix::ControlWnd> openCalculator()
    {
        tamrix::EarlyStartup();
        tamrix::MakeDefaultView();
        auto window = tamrix::ControlWnd::instance();
        activate(*window);
        return window;
    }

    static void activate(fw::Window &window)
    {
        window.widget()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    }
};
