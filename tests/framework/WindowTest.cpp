#include "framework/Window.h"
#include "GuiTest.h"
#include "RecordingWindow.h"
#include "framework/Handler.h"
#include "framework/MenuBar.h"
#include "framework/MenuItem.h"
#include "framework/PaneChild.h"
#include "framework/Runtime.h"
#include "framework/Slider.h"
#include "framework/TextField.h"
#include "framework/Timer.h"
#include "framework/WeakRef.h"
#include "framework/detail/WindowWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using WindowTest = GuiTest;

class Implicit : public RecordingWindow
{
  public:
    static inline int built = 0;
    const fw::Window *instanceDuringOpen = nullptr;

    Implicit() { ++built; }
    void Event_Open() override
    {
        RecordingWindow::Event_Open();
        // Referring to the class from its own Open must not build a second window.
        instanceDuringOpen = fw::Window::implicitInstance<Implicit>("Test.Implicit").get();
    }
};

class Unrelated : public fw::Window
{
};

TEST_F(WindowTest, ImplicitInstanceLivesFromConstructionUntilClose)
{
    fw::RuntimeRegisterEvents("Test.Implicit", {"Open"});
    Implicit::built = 0;

    auto first = fw::Window::implicitInstance<Implicit>("Test.Implicit");
    EXPECT_EQ(Implicit::built, 1);
    EXPECT_EQ(first->instanceDuringOpen, first.get());
    EXPECT_EQ(first->log, (std::vector<std::string>{"Open"}));

    // Hidden is still open: the same window comes back, and stays hidden.
    first->Hide();
    auto again = fw::Window::implicitInstance<Implicit>("Test.Implicit");
    EXPECT_EQ(again, first);
    EXPECT_FALSE(again->Visible());
    EXPECT_EQ(Implicit::built, 1);
    EXPECT_THROW(fw::Window::implicitInstance<Unrelated>("Test.Implicit"),
                 fw::IllegalCastException);

    first->Close();
    EXPECT_FALSE(first->isOpen());
    EXPECT_EQ(fw::Window::GetImplicitWindow("Test.Implicit"), nullptr);
    auto second = fw::Window::implicitInstance<Implicit>("Test.Implicit");
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isOpen());
    EXPECT_EQ(Implicit::built, 2);
}

class Ordered : public RecordingWindow
{
  public:
    bool shownDuringOpen = false;
    void Event_Open() override
    {
        RecordingWindow::Event_Open();
        shownDuringOpen = widget()->isVisible();
    }
};

TEST_F(WindowTest, ConstructionRaisesOnlyTheRegisteredEventsInOrder)
{
    struct Case
    {
        std::vector<std::string> registered;
        std::vector<std::string> raised;
    };
    const std::vector<Case> cases = {
        {{"Layout", "CreateControls", "Open"}, {"Layout", "CreateControls", "Open"}},
        {{"Open", "CreateControls", "Layout"}, {"Layout", "CreateControls", "Open"}},
        {{"Open"}, {"Open"}},
        {{"CreateControls", "Activate"}, {"CreateControls"}},
        {{}, {}},
    };
    int n = 0;
    for (const auto &c : cases) {
        const std::string name = "Test.Ordered" + std::to_string(++n);
        SCOPED_TRACE(name);
        fw::RuntimeRegisterEvents(name, c.registered);
        auto window = std::make_shared<Ordered>();
        window->setVisible(true);
        window->Constructor(name);
        EXPECT_EQ(window->log, c.raised);
        // Visible in the layout shows the window once it is built, after Open.
        EXPECT_FALSE(window->shownDuringOpen);
        EXPECT_TRUE(window->Visible());
    }
}

TEST_F(WindowTest, ShowBringsTheWindowToTheFrontActiveWhateverItsState)
{
    fw::RuntimeRegisterEvents("Test.ShownA", {"Activate"});
    fw::RuntimeRegisterEvents("Test.ShownB", {"Open"});
    auto a = std::make_shared<RecordingWindow>();
    a->Constructor("Test.ShownA");
    auto b = std::make_shared<RecordingWindow>();
    b->Constructor("Test.ShownB");
    EXPECT_FALSE(a->Visible());

    a->Show();
    EXPECT_TRUE(a->Visible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(a->widget()));
    EXPECT_EQ(a->count("Activate"), 1);

    // Already in front and active: nothing changes, no second Activate.
    a->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(a->count("Activate"), 1);

    b->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b->widget()));
    EXPECT_EQ(b->count("Activate"), 0) << "B does not implement Activate";
    // Show on the visible window behind brings it forward, active.
    a->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(a->widget()));
    EXPECT_EQ(a->count("Activate"), 2);

    // A minimised window comes back.
    a->widget()->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(a->widget()->isMinimized());
    a->Show();
    EXPECT_FALSE(a->widget()->isMinimized());
    EXPECT_TRUE(a->Visible());
}

class Sized : public fw::Window
{
  public:
    std::shared_ptr<fw::MenuBar> bar;
    void Layout() override
    {
        if (bar)
            setMenuBar(bar);
    }
    bool IsEventImplemented(const std::string &eventName) const override
    {
        return eventName == "Layout";
    }
};

TEST_F(WindowTest, WidthAndHeightAreTheClientArea)
{
    auto bar = std::make_shared<fw::MenuBar>();
    auto file = std::make_shared<fw::MenuItem>();
    file->setValue("File");
    bar->AddMenu(file);
    auto quit = std::make_shared<fw::MenuItem>();
    quit->setValue("Quit");
    file->AddMenu(quit);

    struct Case
    {
        bool resizeable;
        bool withMenuBar;
    };
    for (const Case c :
         {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(::testing::Message()
                     << "resizeable " << c.resizeable << ", menu bar " << c.withMenuBar);
        auto window = std::make_shared<Sized>();
        if (c.withMenuBar)
            window->bar = bar;
        window->setWidth(420);
        window->setHeight(300);
        window->setResizeable(c.resizeable);
        window->setVisible(true);
        window->Constructor("Test.Sized");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->widget()));
        QCoreApplication::processEvents();

        EXPECT_EQ(window->contentWidget()->size(), QSize(420, 300));
        const QWidget *top = window->widget();
        if (c.withMenuBar) {
            EXPECT_GT(top->height(), 300);
        }
        if (c.resizeable) {
            EXPECT_GT(top->maximumWidth(), top->width());
        } else {
            EXPECT_EQ(top->minimumSize(), top->maximumSize());
        }
        window->Hide();
    }
}

// What the window manager is asked for: a title bar with the buttons the list asks for,
// maximising only for a window that can grow, and no frame at all for a dialog box with no
// title (a splash).
TEST_F(WindowTest, FrameShowsOnlyTheButtonsTheListAsksFor)
{
    struct Case
    {
        std::int64_t type;
        const char *title;
        bool minimize, maximize, resizeable;
        bool frameless, minimizeButton, maximizeButton;
    };
    const Case cases[] = {
        {0, "Plain", true, true, true, false, true, true},
        {0, "Fixed", true, true, false, false, true, false},
        {0, "NoButtons", false, false, true, false, false, false},
        {0, "OnlyMaximize", false, true, true, false, false, true},
        {0, "", true, true, true, false, true, true},
        {2, "Dialog", true, true, true, false, true, true},
        {2, "", true, true, true, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "type " << c.type << " title '" << c.title << "' min " << c.minimize
                     << " max " << c.maximize << " resizeable " << c.resizeable);
        auto window = std::make_shared<Sized>();
        window->setType(c.type);
        window->setTitle(c.title);
        window->setHasMinimizeButton(c.minimize);
        window->setHasMaximizeButton(c.maximize);
        window->setResizeable(c.resizeable);
        window->Constructor("Test.Framed");
        const Qt::WindowFlags flags = window->widget()->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), c.frameless);
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimizeButton);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximizeButton);
        // Decorations that ignore the flags (Qt's own on Wayland, and the compositor's)
        // read a window of one size from equal least and greatest sizes.
        window->Show();
        const QWindow *handle = window->widget()->windowHandle();
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(handle->minimumSize() == handle->maximumSize(), !c.resizeable)
            << "least " << handle->minimumSize().width() << "x" << handle->minimumSize().height()
            << ", greatest " << handle->maximumSize().width() << "x"
            << handle->maximumSize().height();
        window->Close();
    }
}

class Closing : public RecordingWindow
{
};

TEST_F(WindowTest, ClosingTheLastVisibleWindowQuits)
{
    enum Other
    {
        NoOther,
        OtherHidden,
        OtherVisible
    };
    struct Case
    {
        Other other;
        bool quits;
    };
    for (const Case c : {Case{NoOther, true}, Case{OtherHidden, true}, Case{OtherVisible, false}}) {
        SCOPED_TRACE(c.other);
        fw::detail::resetRuntime();
        fw::RuntimeRegisterEvents("Test.Closing", {"Close"});
        auto window = fw::Window::implicitInstance<Closing>("Test.Closing");
        window->Show();
        std::shared_ptr<Closing> other;
        if (c.other != NoOther) {
            other = fw::Window::implicitInstance<Closing>("Test.ClosingOther");
            if (c.other == OtherVisible)
                other->Show();
        }

        // As the close button does it.
        window->widget()->close();
        EXPECT_EQ(window->log, (std::vector<std::string>{"Close"}));
        EXPECT_FALSE(window->isOpen());
        EXPECT_FALSE(window->Visible());
        EXPECT_EQ(fw::Window::GetImplicitWindow("Test.Closing"), nullptr);
        EXPECT_EQ(fw::RuntimeQuitRequested(), c.quits);
        EXPECT_EQ(fw::RuntimeExitStatus(), 0);
        if (other) {
            EXPECT_TRUE(other->isOpen());
        }
    }
}

class Bound : public fw::Window
{
  public:
    int ticks = 0;
    void tick(fw::Timer &) { ++ticks; }
};

TEST_F(WindowTest, ClosedWindowIsLetGoOnceTheEventIsOver)
{
    auto window = std::make_shared<Bound>();
    window->Constructor("Test.Bound");
    auto timer = std::make_shared<fw::Timer>();
    timer->onAction(fw::handler(*window, &Bound::tick));
    const auto binding = fw::handler(*window, &Bound::tick);
    fw::WeakRef ref(window);

    timer->CallAction();
    EXPECT_EQ(window->ticks, 1);
    Bound *const raw = window.get();
    window.reset();
    EXPECT_EQ(ref.Value().get(), raw) << "an open window is kept by the layer";

    raw->Close();
    // A handler of the window may still be running: it goes only afterwards.
    EXPECT_EQ(ref.Value().get(), raw);
    QCoreApplication::processEvents();
    EXPECT_EQ(ref.Value(), nullptr);
    EXPECT_THROW(binding(*timer), fw::NilObjectException);

    // Through the layer the dead binding is one more unhandled exception, not a crash.
    testing::internal::CaptureStderr();
    timer->CallAction();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("NilObjectException"), std::string::npos);
}

class WindowedTimer : public fw::Timer, public fw::PaneChild
{
  public:
    using fw::Timer::Timer;
    void SetWindow(const std::shared_ptr<fw::Window> &window) override { m_window = window; }
    std::shared_ptr<fw::Window> Window() const override { return m_window.lock(); }
    std::int64_t GetIndex() const override { return m_index; }
    void SetIndex(std::int64_t index) override { m_index = index; }

  private:
    std::weak_ptr<fw::Window> m_window;
    std::int64_t m_index = -1;
};

TEST_F(WindowTest, MembersAreFoundByNameAndClass)
{
    auto window = std::make_shared<RecordingWindow>();
    window->Constructor("Test.Members");
    auto field = window->New<fw::TextField>();
    window->AddControl("Entry", field);
    auto timer = window->New<WindowedTimer>();
    window->AddControl("Ticker", timer);
    auto plainTimer = std::make_shared<fw::Timer>();
    window->AddControl("Plain", plainTimer);

    EXPECT_EQ(window->ControlByName<fw::TextField>("Entry"), field);
    EXPECT_EQ(window->ControlByName<fw::TextControl>("Entry"), field);
    EXPECT_EQ(window->ControlByName<fw::Timer>("Plain"), plainTimer);
    EXPECT_THROW(window->ControlByName<fw::Slider>("Entry"), fw::IllegalCastException);
    EXPECT_THROW(window->ControlByName<fw::Control>("Ticker"), fw::IllegalCastException);
    EXPECT_THROW(window->ControlByName<fw::TextField>("entry"), fw::NilObjectException);
    EXPECT_THROW(window->AddControl("Nothing", nullptr), fw::NilObjectException);

    EXPECT_EQ(timer->Window(), window);
    EXPECT_EQ(window->controls(), (std::vector<std::shared_ptr<fw::Control>>{field}));

    // A name registered again refers to the new member.
    auto replacement = window->New<fw::TextField>();
    window->AddControl("Entry", replacement);
    EXPECT_EQ(window->ControlByName<fw::TextField>("Entry"), replacement);
    EXPECT_EQ(window->controls().size(), 1u);
}

TEST_F(WindowTest, UserInterfaceCallsFromAnotherThreadAreRefused)
{
    auto window = std::make_shared<RecordingWindow>();
    window->Constructor("Test.Threads");
    auto bar = std::make_shared<fw::MenuBar>();
    auto timer = std::make_shared<fw::Timer>();

    const std::vector<std::pair<const char *, std::function<void()>>> calls = {
        {"Window.Show", [&] { window->Show(); }},
        {"Window.Hide", [&] { window->Hide(); }},
        {"Window.AddControl", [&] { window->AddControl("t", timer); }},
        {"MenuItem.Lookup", [&] { bar->Lookup("EditCopy"); }},
        {"MenuItem.AddMenu", [&] { bar->AddMenu(std::make_shared<fw::MenuItem>()); }},
        {"Timer.RunMode", [&] { timer->setRunMode(2); }},
    };
    for (const auto &[what, call] : calls) {
        SCOPED_TRACE(what);
        bool refused = false;
        std::thread([&] {
            try {
                call();
            } catch (const fw::ThreadAccessingUIException &) {
                refused = true;
            }
        }).join();
        EXPECT_TRUE(refused);
    }
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(bar->Count(), 0u);
    EXPECT_FALSE(timer->isActive());
    EXPECT_THROW(window->ControlByName<fw::Timer>("t"), fw::NilObjectException);
}

} // namespace
