#pragma once

// Start-up and shutdown: the spine of every run.
//
// main: RuntimeInit, RuntimePerformInitializers (PerformInitializers), Main,
// RuntimePerformFinalizers, RuntimeExit as the exit code.
// Main: install the exception guard, declare the framework release,
// EarlyStartup, RunFrameworkInitialization with LateStartup, RuntimeRun.
// An exception in a step skips the steps after it and goes to
// fw::UnhandledException; the process then exits with status 1.

#include <memory>

namespace tamrix {

class Tamrix;

// The framework release the program is built for.
inline constexpr double kFrameworkRelease = 2019.031;

// The program's static initialisers: its classes' event tables, the file-type
// list, and the finalisers that release what the program keeps for the run.
void PerformInitializers();

void Main();
void EarlyStartup();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void LateStartup();
void MakeDefaultView();

// The registered application object; another class there is a cast error.
std::shared_ptr<Tamrix> App();

} // namespace tamrix
