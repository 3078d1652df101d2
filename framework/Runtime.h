#pragma once

// The runtime: the process's life from start to exit status, the exception
// guard through which the layer calls every piece of program code, the default
// handling of an exception nothing caught, the registered application object
// and the event registry that tells which events a class implements.
//
// A run: RuntimeInit, RuntimePerformInitializers, then the program's start-up
// driver (exception helper, framework release, early start-up,
// RunFrameworkInitialization with the late start-up callback, RuntimeRun),
// RuntimePerformFinalizers and RuntimeExit, whose result is the exit code.

#include "RuntimeException.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class Application;
class Window;

// The guard's shape: call function(argument); return the RuntimeException it
// raised, or nothing.
using ExceptionHelper = std::unique_ptr<RuntimeException> (*)(void (*function)(void *),
                                                              void *argument);

// Starts the GUI toolkit. Without a display it writes one line to standard
// error and ends the process with status 1.
void RuntimeInit(int &argc, char **argv);
// Runs the program's static initialisers (given by the program).
void RuntimePerformInitializers(const std::function<void()> &initializers);
// Program code to run at the end of the run, before the toolkit goes away
// (releasing what the program keeps for the whole run).
void RuntimeRegisterFinalizer(std::function<void()> finalizer);
// Closes every window without raising events, runs the program's finalizers
// (last registered first) and drops the application object.
void RuntimePerformFinalizers();
// The run's exit status: Quit's code; 1 when start-up failed; 0 otherwise.
int RuntimeExit();
// What RuntimeExit would return, without ending anything; and whether Quit was called.
int RuntimeExitStatus();
bool RuntimeQuitRequested();

void RuntimeSetExceptionHelper(ExceptionHelper helper);
void RuntimeDeclareFrameworkRelease(double release);
double RuntimeFrameworkRelease();
// Readies the layer's built-in classes; nothing is needed beyond C++'s own.
void RuntimeInitExternalClasses();
// There are no plug-ins; kept so that start-up reads as its steps.
void InitPluginEntrypoints();
// Initialises the layer, then calls the late start-up callback.
void RunFrameworkInitialization(void (*lateStartup)());
// Runs the event loop until Quit; returns at once if Quit came first.
void RuntimeRun();
bool RuntimeIsRunning();

// The default handling of an exception that nothing handled: one line on
// standard error naming its class and message; the run goes on. Outside the
// event loop it marks start-up as failed.
void UnhandledException(const RuntimeException &exception);
// Whatever was thrown: a RuntimeException goes as above; anything else, a
// std::exception or not, ends the run with one line and status 1.
void UnhandledException(const std::exception_ptr &exception);

// The guard the program installs: catches a RuntimeException and returns it;
// any other exception passes on.
std::unique_ptr<RuntimeException> CallFunctionWithExceptionHandling(void (*function)(void *),
                                                                    void *argument);

void RuntimeRegisterAppObject(std::shared_ptr<Application> app);
std::shared_ptr<Application> GetAppObject();

// The event registry: a class declares once which events it implements.
void RuntimeRegisterEvents(const std::string &qualifiedClassName, std::vector<std::string> events);
bool RuntimeIsEventHandled(const std::string &qualifiedClassName, const std::string &eventName,
                           bool ownHandlers = true);

// The class table: a window class registers, under its qualified name, the
// accessor of its implicit instance. Code that may not include a class's
// header (a library below it) reaches the class's window by name through it.
using ImplicitInstanceAccessor = std::shared_ptr<Window> (*)();
void RuntimeRegisterWindowClass(const std::string &qualifiedClassName,
                                ImplicitInstanceAccessor accessor);
// The implicit instance of the class registered under the name, built when
// none is open, as the class's own accessor does. A name no class was
// registered under raises NilObjectException.
std::shared_ptr<Window> RuntimeImplicitInstance(const std::string &qualifiedClassName);

// Ends the event loop; the process exits with this code.
void Quit(int code = 0);

namespace detail {
// Calls program code the way the layer calls every handler: through the
// installed guard, with an escaped RuntimeException going to
// UnhandledException. Anything else thrown ends the run with status 1.
void callProgramCode(const std::function<void()> &code);
// Puts the runtime back to its state before start-up (tests only).
void resetRuntime();
} // namespace detail

} // namespace fw
