#pragma once

// One fixture for the application's GUI tests: every test starts from the
// state before start-up (no window, no application object, no menu bar, no
// picture loaded, no file type registered) with the repository's pictures as
// the resources, and leaves no window behind.

#include "FileTypes.h"
#include "framework/Picture.h"
#include "framework/Runtime.h"
#include "shell/shared/Menu.h"
#include "shell/shared/Pictures.h"

#include <gtest/gtest.h>

#include <QApplication>

class AppFixture : public ::testing::Test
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
};
