// The suite's main: one toolkit instance for the whole suite, offscreen unless
// told otherwise. The toolkit takes the locale from the environment, as it does
// for the program, so the suite runs in the machine's locale and must hold in
// any; comma_locale_test runs under a decimal comma on purpose.
// Built twice: for the layer's own tests, and (TAMRIX_APP_TESTS) for the
// application's, whose classes are made known to the runtime as start-up does.

#include "framework/Runtime.h"
#ifdef TAMRIX_APP_TESTS
#include "Startup.h"
#endif

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
