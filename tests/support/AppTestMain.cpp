// The suite's main for the application's own tests: one toolkit instance,
// offscreen unless told otherwise, the program's classes made known to the
// runtime as start-up does, and a pinned locale.

#include "Startup.h"
#include "framework/Runtime.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <clocale>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    fw::RuntimeInit(argc, argv);
    fw::RuntimePerformInitializers(&tamrix::PerformInitializers);
    const int result = RUN_ALL_TESTS();
    fw::RuntimePerformFinalizers();
    fw::RuntimeExit();
    return result;
}
