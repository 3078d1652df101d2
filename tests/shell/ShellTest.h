#pragma once

// The shell tests' fixture: AppFixture's clean slate, plus start-up run the
// way Main runs it, up to (not into) the event loop.

#include "AppFixture.h"
#include "Startup.h"
#include "framework/Runtime.h"
#include "framework/Window.h"
#include "framework/detail/WindowWidget.h"

#include <QApplication>
#include <QWidget>

#include <memory>
#include <vector>

class ShellTest : public AppFixture
{
  protected:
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

    // What the user has on screen.
    static std::vector<QWidget *> visibleWindows()
    {
        std::vector<QWidget *> shown;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                shown.push_back(top);
        }
        return shown;
    }

    // What the user sees of a window: its toolkit widget on screen.
    static bool onScreen(const fw::Window &window)
    {
        return window.widget() && window.widget()->isVisible();
    }
};
