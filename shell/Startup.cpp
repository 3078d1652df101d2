#include "Startup.h"

#include "AboutWnd.h"
#include "FileTypes.h"
#include "InfoWnd.h"
#include "Tamrix.h"
#include "calculator/ControlWnd.h"
#include "framework/Application.h"
#include "framework/Runtime.h"
#include "shared/MakersNotice.h"
#include "shared/Menu.h"
#include "shared/Pictures.h"

#include <exception>

namespace tamrix {

void PerformInitializers()
{
    fw::RuntimeRegisterEvents("Tamrix", {});
    AboutWnd::registerClass();
    InfoWnd::registerClass();
    ControlWnd::registerClass();
    FileTypes::reset();
    // What the program keeps for the whole run goes before the toolkit does.
    fw::RuntimeRegisterFinalizer([] {
        detail::resetPictures();
        detail::resetMenu();
        FileTypes::reset();
    });
}

void Main()
{
    try {
        fw::RuntimeSetExceptionHelper(&fw::CallFunctionWithExceptionHandling);
        fw::RuntimeDeclareFrameworkRelease(kFrameworkRelease);
        EarlyStartup();
        fw::RunFrameworkInitialization(&LateStartup);
        fw::RuntimeRun();
    } catch (...) {
        // Any failure: the run still ends through the finalisers and the runtime's exit.
        fw::UnhandledException(std::current_exception());
    }
}

void EarlyStartup()
{
    fw::Application::SetSupportsHiDPI(true);
    fw::RuntimeInitExternalClasses();
    fw::InitPluginEntrypoints();
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
}

void InitFileTypes()
{
    FileTypes::Initialize();
}

void NewAppInstance()
{
    auto app = std::make_shared<Tamrix>();
    app->Constructor();
    app->_x_SetVersionData(3, 0, 0, 0, 3, kMakersNotice, "3.0", "Tamrix");
    app->setMenuBar(Menu::instance());
    fw::RuntimeRegisterAppObject(app);
}

void ApplicationAddMenuHandlers()
{
    struct MenuHandlerRow
    {
        const char *itemName;
        bool (Tamrix::*action)();
    };
    // Bound by item name, "ControlMenuItem" first.
    constexpr MenuHandlerRow kMenuHandlers[] = {
        {"ControlMenuItem", &Tamrix::ControlMenuItem_Action},
        {"InfoMenuItem", &Tamrix::InfoMenuItem_Action},
    };
    for (const MenuHandlerRow &row : kMenuHandlers) {
        auto app = App();
        std::weak_ptr<Tamrix> weak = app;
        app->AddMenuHandler(row.itemName, [weak, action = row.action] {
            auto target = weak.lock();
            return target && ((*target).*action)();
        });
    }
}

void LateStartup()
{
    MakeDefaultView();
}

void MakeDefaultView()
{
    AboutWnd::instance();
}

std::shared_ptr<Tamrix> App()
{
    auto app = std::dynamic_pointer_cast<Tamrix>(fw::GetAppObject());
    if (!app)
        throw fw::IllegalCastException("the application object is not a Tamrix");
    return app;
}

} // namespace tamrix
