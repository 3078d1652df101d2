// One toolkit instance for the whole suite, offscreen unless told otherwise,
// with a pinned locale so that decimal points are predictable.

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
    const int result = RUN_ALL_TESTS();
    fw::RuntimePerformFinalizers();
    fw::RuntimeExit();
    return result;
}
