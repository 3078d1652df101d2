// The main of the benchmarks that drive the calculator window: the toolkit
// offscreen unless told otherwise, the program's classes known to the runtime,
// and the calculator as the user meets it (after the splash, active and on
// screen) before the benchmarks run.

#include "Startup.h"
#include "calculator/ControlWnd.h"
#include "framework/Runtime.h"
#include "framework/detail/WindowWidget.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QTest>
#include <QtGlobal>

#include <clocale>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "C");
    benchmark::Initialize(&argc, argv);
    fw::RuntimeInit(argc, argv);
    fw::RuntimePerformInitializers(&tamrix::PerformInitializers);

    tamrix::EarlyStartup();
    tamrix::MakeDefaultView();
    auto window = tamrix::ControlWnd::instance();
    window->widget()->activateWindow();
    const bool ready = QTest::qWaitForWindowActive(window->widget()) &&
                       QTest::qWaitForWindowExposed(window->widget());
    window.reset();

    int status = 1;
    if (ready) {
        benchmark::RunSpecifiedBenchmarks();
        status = 0;
    }
    benchmark::Shutdown();
    fw::RuntimePerformFinalizers();
    const int exitStatus = fw::RuntimeExit();
    return status != 0 ? status : exitStatus;
}
