#pragma once

// What the robustness tests look at from outside: the process's resident
// memory, and the program's windows as the toolkit holds them.

#include "AppFixture.h"
#include "Startup.h"
#include "framework/Runtime.h"
#include "framework/detail/WindowWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QWidget>

#include <fstream>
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

class RobustnessTest : public AppFixture
{
  protected:
    // Start-up as Main runs it, up to the event loop.
    static void startUp()
    {
        tamrix::EarlyStartup();
        fw::RunFrameworkInitialization(&tamrix::LateStartup);
    }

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
};
