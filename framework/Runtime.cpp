#include "Runtime.h"

#include "Application.h"
#include "FileType.h"
#include "Window.h"
#include "detail/GuiThread.h"
#include "detail/OpenWindows.h"

#include <QApplication>
#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <vector>

namespace fw {

namespace {

struct RuntimeState
{
    std::unique_ptr<QApplication> app;
    ExceptionHelper helper = nullptr;
    double release = 0.0;
    std::shared_ptr<Application> appObject;
    std::map<std::string, std::set<std::string>> events;
    std::map<std::string, ImplicitInstanceAccessor> windowClasses;
    std::vector<std::function<void()>> finalizers;
    int exitStatus = 0;
    bool startupFailed = false;
    bool running = false;
    bool quitRequested = false;
};

RuntimeState &state()
{
    static RuntimeState instance;
    return instance;
}

std::string programName = "tamrix";
QtMessageHandler previousHandler = nullptr;

struct HeldMessage
{
    QtMsgType type;
    QString message;
};
std::vector<HeldMessage> heldMessages;

// While the toolkit starts, its messages are held back: when it cannot reach a
// display it aborts after several lines, and the user gets one line instead.
void startupMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, message});
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(stderr,
                 "%s: cannot connect to the display%s%s\n",
                 programName.c_str(),
                 display.isEmpty() ? "" : " ",
                 display.constData());
    std::_Exit(1);
}

void releaseHeldMessages()
{
    for (const auto &held : heldMessages) {
        const QMessageLogContext context;
        if (previousHandler)
            previousHandler(held.type, context, held.message);
        else
            std::fprintf(stderr, "%s\n", held.message.toLocal8Bit().constData());
    }
    heldMessages.clear();
}

bool displayConfigured()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The toolkit ends the process itself when the display goes away (the X
// connection broke, or xkill): it says so in one line and calls exit() from
// inside the event loop. What static destructors would tear down from there
// (windows, widgets, the application object) would go around a toolkit still
// on the call stack with no display behind it. Nothing of the run can be shown
// or kept any more, so the run ends at once, with that one line and status 1.
void endWhenToolkitExitsDuringRun()
{
    if (!state().running)
        return;
    std::fflush(nullptr);
    std::_Exit(1);
}

// Not the layer's kind of failure: nothing can vouch for the program's state.
void endWithFatalError(const std::exception_ptr &exception)
{
    std::string what = "a value that is not an exception was thrown";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception &thrown) {
        what = thrown.what();
    } catch (...) {
    }
    std::fprintf(stderr, "%s: fatal error: %s\n", programName.c_str(), what.c_str());
    Quit(1);
}

void trampoline(void *argument)
{
    (*static_cast<const std::function<void()> *>(argument))();
}

} // namespace

void RuntimeInit(int &argc, char **argv)
{
    if (argc > 0 && argv && argv[0]) {
        std::string path = argv[0];
        programName = path.substr(path.find_last_of('/') + 1);
    }
    if (QApplication::instance())
        return;
    if (!displayConfigured()) {
        std::fprintf(stderr, "%s: no display: set DISPLAY to an X server\n", programName.c_str());
        std::exit(1);
    }
    previousHandler = qInstallMessageHandler(startupMessageHandler);
    state().app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    releaseHeldMessages();
    // Windows are closed by the program's own rules, not by the toolkit's.
    QApplication::setQuitOnLastWindowClosed(false);
    detail::recordGuiThread();
    // Registered once the toolkit and the runtime's state exist: it runs before they go.
    static const bool exitHookRegistered = std::atexit(&endWhenToolkitExitsDuringRun) == 0;
    (void)exitHookRegistered;
}

void RuntimePerformInitializers(const std::function<void()> &initializers)
{
    if (initializers)
        initializers();
}

void RuntimeRegisterFinalizer(std::function<void()> finalizer)
{
    state().finalizers.push_back(std::move(finalizer));
}

void RuntimePerformFinalizers()
{
    detail::closeAllWindows();
    auto finalizers = std::move(state().finalizers);
    state().finalizers.clear();
    for (auto it = finalizers.rbegin(); it != finalizers.rend(); ++it)
        (*it)();
    state().appObject.reset();
}

int RuntimeExitStatus()
{
    const auto &s = state();
    return s.startupFailed && !s.quitRequested ? 1 : s.exitStatus;
}

bool RuntimeQuitRequested()
{
    return state().quitRequested;
}

int RuntimeExit()
{
    const int status = RuntimeExitStatus();
    state().app.reset();
    return status;
}

void RuntimeSetExceptionHelper(ExceptionHelper helper)
{
    state().helper = helper;
}

void RuntimeDeclareFrameworkRelease(double release)
{
    state().release = release;
}

double RuntimeFrameworkRelease()
{
    return state().release;
}

void RuntimeInitExternalClasses() {}

void InitPluginEntrypoints() {}

void RunFrameworkInitialization(void (*lateStartup)())
{
    detail::requireGuiThread("RunFrameworkInitialization");
    if (lateStartup)
        lateStartup();
}

void RuntimeRun()
{
    auto &s = state();
    if (s.quitRequested)
        return;
    struct Running
    {
        bool &running;
        explicit Running(bool &flag) : running(flag) { running = true; }
        ~Running() { running = false; }
    };
    int code = 0;
    {
        const Running during(s.running);
        code = QApplication::exec();
    }
    if (!s.quitRequested)
        s.exitStatus = code;
}

bool RuntimeIsRunning()
{
    return state().running;
}

void UnhandledException(const RuntimeException &exception)
{
    std::cerr << programName << ": " << exception.className() << ": " << exception.Message()
              << std::endl;
    if (!state().running)
        state().startupFailed = true;
}

void UnhandledException(const std::exception_ptr &exception)
{
    if (!exception)
        return;
    try {
        std::rethrow_exception(exception);
    } catch (const RuntimeException &known) {
        UnhandledException(known);
    } catch (...) {
        endWithFatalError(std::current_exception());
    }
}

std::unique_ptr<RuntimeException> CallFunctionWithExceptionHandling(void (*function)(void *),
                                                                    void *argument)
{
    try {
        function(argument);
    } catch (const RuntimeException &exception) {
        return exception.clone();
    }
    return nullptr;
}

void RuntimeRegisterAppObject(std::shared_ptr<Application> app)
{
    if (!state().appObject)
        state().appObject = std::move(app);
}

std::shared_ptr<Application> GetAppObject()
{
    return state().appObject;
}

void RuntimeRegisterEvents(const std::string &qualifiedClassName, std::vector<std::string> events)
{
    auto &known = state().events[qualifiedClassName];
    known.insert(events.begin(), events.end());
}

bool RuntimeIsEventHandled(const std::string &qualifiedClassName, const std::string &eventName,
                           bool ownHandlers)
{
    if (!ownHandlers)
        return false;
    const auto &events = state().events;
    auto found = events.find(qualifiedClassName);
    return found != events.end() && found->second.count(eventName) > 0;
}

void RuntimeRegisterWindowClass(const std::string &qualifiedClassName,
                                ImplicitInstanceAccessor accessor)
{
    state().windowClasses[qualifiedClassName] = accessor;
}

std::shared_ptr<Window> RuntimeImplicitInstance(const std::string &qualifiedClassName)
{
    const auto &classes = state().windowClasses;
    auto found = classes.find(qualifiedClassName);
    if (found == classes.end() || !found->second)
        throw NilObjectException("no window class registered as '" + qualifiedClassName + "'");
    return found->second();
}

void Quit(int code)
{
    auto &s = state();
    s.exitStatus = code;
    s.quitRequested = true;
    if (s.running)
        QApplication::exit(code);
}

namespace detail {

void callProgramCode(const std::function<void()> &code)
{
    const ExceptionHelper guard =
        state().helper ? state().helper : &CallFunctionWithExceptionHandling;
    try {
        auto escaped = guard(&trampoline, const_cast<std::function<void()> *>(&code));
        if (escaped)
            UnhandledException(*escaped);
    } catch (...) {
        endWithFatalError(std::current_exception());
    }
}

void resetRuntime()
{
    closeAllWindows();
    auto &s = state();
    s.helper = nullptr;
    s.release = 0.0;
    s.appObject.reset();
    s.exitStatus = 0;
    s.startupFailed = false;
    s.quitRequested = false;
    FileType::clearRegistrations();
}

} // namespace detail

} // namespace fw
