// The suite's main: one toolkit instance for the whole suite, offscreen unless
// told otherwise, with a pinned locale so that decimal points are predictable.
// Built twice: for the layer's own tests, and (TAMRIX_APP_TESTS) for the
// application's, whose classes are made known to the runtime as start-up does.

#include "framework/Runtime.h"
#ifdef TAMRIX_APP_TESTS
#include "Startup.h"
#endif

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
#ifdef TAMRIX_APP_TESTS
    fw::RuntimePerformInitializers(&tamrix::PerformInitializers);
#endif
    const int result = RUN_ALL_TESTS();
    fw::RuntimePerformFinalizers();
    fw::RuntimeExit();
    return result;
}
