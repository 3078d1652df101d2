#pragma once

// The fixture of every test that touches windows, menus or the runtime's state:
// each test starts from a clean slate, whatever the previous one left open. It
// also says what the user has on screen, as the toolkit holds it, and drives a
// slider as a user at the keyboard does.

#include "framework/Runtime.h"
#include "framework/Slider.h"
#include "framework/Window.h"
#include "framework/detail/WindowWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <vector>

class GuiTest : public ::testing::Test
{
  protected:
    void TearDown() override { fw::detail::resetRuntime(); }

    // What the user sees of a window: its toolkit widget on screen.
    static bool onScreen(const fw::Window &window)
    {
        return window.widget() && window.widget()->isVisible();
    }

    // Every top-level widget on screen, the program's or not.
    static std::vector<QWidget *> visibleWindows()
    {
        std::vector<QWidget *> shown;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                shown.push_back(top);
        }
        return shown;
    }

    struct WindowCount
    {
        int existing = 0;
        int shown = 0;
    };

    // The program's top-level windows with this title, as the toolkit holds them.
    static WindowCount windowsTitled(const QString &title)
    {
        WindowCount count;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!dynamic_cast<fw::detail::WindowWidget *>(top) || top->windowTitle() != title)
                continue;
            ++count.existing;
            if (top->isVisible())
                ++count.shown;
        }
        return count;
    }

    // All of the program's top-level windows, closed ones not yet let go included.
    static int programWindows()
    {
        int count = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            count += dynamic_cast<fw::detail::WindowWidget *>(top) ? 1 : 0;
        return count;
    }

    // Moves a slider as a user at the keyboard does: Home and End for its
    // ends, arrow keys in between.
    static void slideTo(fw::Slider &slider, std::int64_t target)
    {
        QWidget *handle = slider.widget();
        if (target == slider.MinimumValue()) {
            QTest::keyClick(handle, Qt::Key_Home);
        } else if (target == slider.MaximumValue()) {
            QTest::keyClick(handle, Qt::Key_End);
        } else {
            for (int guard = 0; slider.Value() != target && guard < 200; ++guard)
                QTest::keyClick(handle, slider.Value() < target ? Qt::Key_Right : Qt::Key_Left);
        }
        ASSERT_EQ(slider.Value(), target) << slider.Name();
    }
};
