#include "Startup.h"
#include "framework/Runtime.h"

int main(int argc, char **argv)
{
    fw::RuntimeInit(argc, argv);
    fw::RuntimePerformInitializers(&tamrix::PerformInitializers);
    tamrix::Main();
    fw::RuntimePerformFinalizers();
    return fw::RuntimeExit();
}
